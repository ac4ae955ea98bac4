-- Demo data: the customer-return operation 1202 names its CFOP for a customer who is not an
-- ICMS contributor too (the state's return CFOP), so a return of a sale to a final consumer is
-- not refused for want of it.
update opnf set opnfcfopcodincontricms = 1202
 where opnfcod = 1202 and opnfcfopcodincontricms is null and exists (select 1 from cfop where cfopcod = 1202);
