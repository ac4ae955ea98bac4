-- The demo's production orders are typed with their codes: the order sequence follows them, so
-- a stock conversion of the demo gets the next code.
select setval('op_opcod_seq', greatest(coalesce((select max(opcod) from op), 0), 1),
              coalesce((select max(opcod) from op), 0) > 0);
