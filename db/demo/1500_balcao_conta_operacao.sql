-- Demo data of the counter invoicing: the counter's operations (211 "G", 213 "NF", 214 "CF")
-- carry the sales revenue account and the commercial cost centre, so the titles they invoice
-- (and the documents typed at the cash desk) have both.
update opnf set opnf_conta_id = 10
 where opnfcod in (211, 213, 214) and coalesce(opnf_conta_id, 0) = 0 and exists (select 1 from conta where conta_id = 10);
update opnf set opnf_cc_id = 2
 where opnfcod in (211, 213, 214) and coalesce(opnf_cc_id, 0) = 0 and exists (select 1 from centro_custo where cc_id = 2);
