-- The fiscal files select a period's invoices by the day of their registration
-- (nfcadhorario::date). Without statistics on that expression the planner takes a month of
-- invoices for a handful and reads their items one invoice at a time, through nested loops
-- that grow worse than the month. ANALYZE keeps these statistics with the table's own.
create statistics if not exists nf_dia_cadastro on ((nfcadhorario::date)) from nf;
