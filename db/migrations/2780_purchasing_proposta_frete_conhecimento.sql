-- Import proposal items carry the freight-bill share of an item (written back as read by every
-- save of the proposal; counted in the item list's unit cost). Production orders written before
-- their sequence existed: the sequence starts after the highest stored code.
alter table pii add column if not exists piivlfreteconhecfrete numeric(15,2);
select setval('op_opcod_seq', greatest(coalesce((select max(opcod) from op), 0), 1),
              coalesce((select max(opcod) from op), 0) > 0);
