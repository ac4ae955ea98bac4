-- Search dialogs over the parties: the lookups list "par" by name, and a typed search
-- becomes "UPPER(cast(pardes as varchar(254))) like '%WORD%WORD%'" ordered by the name.
-- The name index gives the first page of a listing in name order without reading the table;
-- the trigram index finds the rows of a search with words anywhere in the name.
create extension if not exists pg_trgm;

create index if not exists par_pardes_ix on par (pardes);
create index if not exists par_pardes_busca_ix on par using gin (upper(cast(pardes as varchar(254))) gin_trgm_ops);
