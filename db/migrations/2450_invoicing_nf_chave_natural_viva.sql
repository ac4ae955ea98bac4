-- One live invoice per natural key (company, party, number, series): a deleted ("EX") invoice
-- no longer holds its key, so the same supplier invoice may be typed again after its
-- deletion. The invoice history (nfs) is keyed by the same four values.
drop index if exists nf_chave_natural_un;
create unique index if not exists nf_chave_natural_un on nf (nfempparcod, nfparcod, nfnum, nfserie)
    where nfnum > 0 and nfsta is distinct from 'EX';

-- The unit cost parts of an entry item, as its save took them (goods entry).
alter table nfi
    add column if not exists nfivlfretecusto          numeric(15,4),
    add column if not exists nfivlipicusto            numeric(15,4),
    add column if not exists nfivlicmsstcusto         numeric(15,4),
    add column if not exists nfivloutrasdespcusto     numeric(15,4),
    add column if not exists nfivloutrasdespforncusto numeric(15,4);
