-- Loadings built from issued invoices: the company's free invoices (in no loading, not
-- excluded) are listed often among millions of invoices.
create index if not exists nf_livres_carregamento on nf (nfempparcod, nfnum)
    where coalesce(nfpvcarcod, 0) = 0 and nfsta <> 'EX';

-- The drawn invoice form 42 names an item's former packaging (0 or empty: never changed).
alter table nfi add column if not exists nfi_orig_uvessegcod integer;
