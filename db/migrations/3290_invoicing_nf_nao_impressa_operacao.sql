-- The invoices waiting for their first print, found by company and fiscal operation. The print's
-- selection joins the operations of one nature and, for each of them, looks up that company's
-- unprinted invoices: with the company alone in the index the planner either read every
-- unprinted invoice once per operation or crossed it with the operation's index, which holds
-- every invoice of that operation, printed or not, and grows with the table. With the operation
-- in the key each lookup reads only its own unprinted invoices; the company-only lookups still
-- use its first column, so this index replaces the older one.
create index if not exists nf_nao_impressa_operacao on nf (nfempparcod, nfopnfcod, nfcod)
    where nfsta <> 'IM' and nfsta <> 'EX';
drop index if exists nf_nao_impressa;
