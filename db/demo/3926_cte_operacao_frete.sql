-- Demo data: the freight operation 5353 is the CT-e's (type "CT"): the loading effectivation
-- demo made it first as a plain freight operation, so the CT-e register's operation list
-- found none. It now carries the CT-e's tax groups and makes the CT-e's receivable titles.
update opnf set opnftopnfcod = 'CT', opnfcpr = 'S', opnfgt = 'S', opnfgtcode = 880, opnfgtcodi = 881,
                opnf_conta_id = coalesce(opnf_conta_id, 10), opnf_cc_id = coalesce(opnf_cc_id, 2)
 where opnfcod = 5353 and opnftopnfcod = 'FR'
   and exists (select 1 from gt where gtcod = 880) and exists (select 1 from gt where gtcod = 881)
   and exists (select 1 from conta where conta_id = 10) and exists (select 1 from centro_custo where cc_id = 2);
