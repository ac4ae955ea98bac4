-- Demo data: the counter's default operation (the sale of goods the order windows start with,
-- for the first customer) makes receivables, so that a newcomer's counter sale reaches the
-- settlement of its instalments in the cashier; its titles get the account and cost centre of
-- the company's sales.
update opnf set opnfcpr = 'S',
                opnf_conta_id = coalesce(opnf_conta_id, 10),
                opnf_cc_id = coalesce(opnf_cc_id, 2)
 where opnfcod = (select conf_opnf_pvvarejo from conf where confempparcod = 1)
   and opnfnat = 'S' and coalesce(opnfcpr, 'N') = 'N'
   and exists (select 1 from conta where conta_id = 10);
