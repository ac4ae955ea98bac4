-- The counter product search compares the upper-case description with the typed pattern
-- (words anywhere) and lists by description: a trigram index on the compared expression and
-- a b-tree on the listed one keep a keystroke search from reading every product.
create index if not exists pro_prodes_busca_balcao_ix on pro using gin (upper(cast(cast(prodes as varchar(100)) as varchar(254))) gin_trgm_ops);
create index if not exists pro_prodes_lista_balcao_ix on pro (cast(prodes as varchar(100)));
