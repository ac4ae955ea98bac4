-- The titles of a document, found by its number. The invoice forms, the returns, the
-- cancellation and the receivable lookups read a document's titles by number, series, party
-- and company; with no index on the number the planner read every title of the party (or of
-- the company) and kept the one of that number, so printing a customer's invoices cost more
-- the more titles the customer had. The number leads (it is nearly unique), the company and
-- the party follow for the lookups that name them.
create index if not exists cpr_documento on cpr (cprdocnum, cprempparcod, cprparcod);
