-- The accounting-entries export computes the settlements of a period's titles in two halves,
-- told apart by a hash of the title's code (abs(hashint4(cprcod) % 2)), each on a connection of
-- its own. Without statistics on that expression the planner takes each half for one title in
-- two hundred and joins the documents, boxes and parties row by row, comparing every settlement
-- with every customer. ANALYZE keeps these statistics with the table's own.
create statistics if not exists cpr_parte_titulos on ((abs(hashint4(cprcod) % 2))) from cpr;
