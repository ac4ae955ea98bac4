-- The price windows' reads: the stock row open to the price quotation (est.estdisplp, open
-- unless closed), and the price checker's search of a product's code, reference and
-- description anywhere inside, on trigram indexes so a scan costs the same over any catalogue.
alter table est add column if not exists estdisplp char(1) not null default 'S';
create index if not exists pro_procod_texto_trgm_ix on pro using gin (cast(procod as text) gin_trgm_ops);
create index if not exists pro_proref_trgm_ix on pro using gin (proref gin_trgm_ops);
create index if not exists pro_prodes_trgm_ix on pro using gin (prodes gin_trgm_ops);
