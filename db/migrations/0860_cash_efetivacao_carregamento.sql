-- What the effectivation of loadings reads of the invoices, service invoices and CT-e of a
-- loading: the invoice row that carries a service invoice or a CT-e onto the loading, the
-- columns the lists show of service invoices.
-- Their owners (invoicing, electronic documents) extend these tables; only the least is here.

alter table nf
    add column if not exists nfservcod  integer,
    add column if not exists nfctecod   integer;
create index if not exists nf_servico on nf (nfservcod) where nfservcod > 0;

alter table serv
    add column if not exists servnfnum       integer,
    add column if not exists servcadhorario  timestamp,
    add column if not exists servvltotal     numeric(15,2) not null default 0,
    add column if not exists servplpgcod     integer,
    add column if not exists servtccod       integer,
    add column if not exists servopnfcod     integer;

-- The CT-e's columns and its answers row (ctexml) are the electronic documents' migration's.

