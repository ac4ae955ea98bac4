-- Status history of invoices: at most one open row (nfsdhf null) per invoice.
create sequence if not exists seq_nfs;
create table if not exists nfs (
    nfscod          integer primary key default nextval('seq_nfs'),
    nfsnfempparcod  integer not null,
    nfsnfparcod     integer not null,
    nfsnfnum        integer not null,
    nfsnfserie      varchar(5) not null default '',
    nfsnfsta        varchar(2) not null,
    nfsdhi          timestamp not null,
    nfsdhf          timestamp,
    nfsobs          text not null default '',
    nfsparcod       integer
);
create unique index if not exists nfs_aberto on nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie)
    where nfsdhf is null;
