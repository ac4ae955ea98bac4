-- Demo data: the future sale (operation 2861) makes its receivable titles when invoiced; the
-- later deliveries (2862) make none, the goods being already charged.
update opnf set opnfcpr = 'S', opnf_conta_id = coalesce(opnf_conta_id, 10), opnf_cc_id = coalesce(opnf_cc_id, 2)
 where opnfcod = 2861 and coalesce(opnfcpr, 'N') = 'N'
   and exists (select 1 from conta where conta_id = 10) and exists (select 1 from centro_custo where cc_id = 2);
update opnf set opnfcpr = 'N' where opnfcod = 2862 and opnfcpr is null;
