-- The driver's pending-settlement probe starts from what is still open: invoices of a loading
-- not yet stamped as settled, and instalments not settled.
create index if not exists nf_carregamento_aberta on nf (nfcarcod) where nfefetusuparcod is null and nfcarcod is not null;
create index if not exists cprpg_aberta on cprpg (cprpgcprcod, cprpgcprempparcod) where cprpgsta <> 'E';
