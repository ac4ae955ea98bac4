-- The free invoices of a company (in no loading, not excluded) are a small, busy set among
-- millions: the index on them carries every column the loading lists read, so the list never
-- visits the invoices' pages. It replaces the plain index on the same rows.
create index if not exists nf_livres_carregamento_cols on nf (nfempparcod, nfnum)
    include (nfcod, nfserie, nfparcod, nfopnfcod, nfdemi, nfvc, nfpesob, nfvol, nf_car_ordenacao, nfpvcarcod, nfsta)
    where coalesce(nfpvcarcod, 0) = 0 and nfsta <> 'EX';
drop index if exists nf_livres_carregamento;
