-- The invoices still waiting for their first print, found without reading the printed ones:
-- a header reads "IM" only together with its "IM" history row, so an invoice not printed is
-- one whose status is neither "IM" nor "EX".
create index if not exists nf_nao_impressa on nf (nfempparcod, nfcod) where nfsta <> 'IM' and nfsta <> 'EX';
