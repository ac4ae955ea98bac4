-- The stock rows are the most written rows of the system: every order, counter order,
-- invoice and adjustment of a product rewrites its row, many stations at once. Pages kept
-- half empty let each rewrite stay on its page (no index entry written again) and
-- keep the busy products' rows apart, so saves of different products do not wait on one
-- page. Applies to pages written from now on; the rows move there as they are rewritten.
alter table est set (fillfactor = 50);
