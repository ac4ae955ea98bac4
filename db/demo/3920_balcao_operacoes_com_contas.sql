-- Demo data: the counter's sale operations (draft invoice, NF-e, fiscal coupon) make
-- receivable titles, so a counter sale invoiced at the cashier ("Caixa Balcão") lists its
-- instalments under "Notas com Contas" and reaches a cash box. Their account and cost centre
-- are those of the other sale operations.
update opnf set opnfcpr = 'S', opnf_conta_id = coalesce(opnf_conta_id, 10), opnf_cc_id = coalesce(opnf_cc_id, 2)
 where opnfcod in (211, 213, 214) and coalesce(opnfcpr, 'N') = 'N'
   and exists (select 1 from conta where conta_id = 10) and exists (select 1 from centro_custo where cc_id = 2);
