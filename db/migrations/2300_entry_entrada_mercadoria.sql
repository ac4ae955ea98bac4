-- Goods entry: the columns the typed entry of a purchase or other entry invoice fills on the
-- invoice, its items and its NF-e record, and the other documents of an entry (freight bills,
-- insurance and service invoices that belong to it).

alter table nf
    add column if not exists nfconhecfretecod  integer;

-- the rates as typed, the entry rule's IVA and the effective ICMS of an entered item
alter table nfi
    add column if not exists nfialiqicmsentr    numeric(15,4) not null default 0,
    add column if not exists nfialiqicmsstentr  numeric(15,4) not null default 0,
    add column if not exists nfiivaentr         numeric(15,4) not null default 0,
    add column if not exists nfialiqicmsefet    numeric(15,4) not null default 0,
    add column if not exists nfibasedebcred     numeric(15,6) not null default 0;

alter table nfe
    add column if not exists nfecadhorario     timestamp,
    add column if not exists nfecadusuparcod   integer,
    add column if not exists nfesituacao       varchar(30);

-- other documents of an entry: one row per supplier's document, named by the entry's number,
-- series, party and company and by its code
alter table nfod
    add column if not exists nfodnum         integer not null default 0,
    add column if not exists nfodserie       varchar(4) not null default '',
    add column if not exists nfodnfcod       integer,
    add column if not exists nfoddemi        date,
    add column if not exists nfoddsai        date,
    add column if not exists nfoddlan        timestamp,
    add column if not exists nfoddvenc       date,
    add column if not exists nfodbcicms      numeric(15,2) not null default 0,
    add column if not exists nfodvicms       numeric(15,2) not null default 0,
    add column if not exists nfodtccod       integer,
    add column if not exists nfodobs         text;
create index if not exists nfod_documento_ix on nfod (nfodnum, nfodserie, nfodforparcod, nfodnfempparcod);
create index if not exists nfod_nfodnfcod_ix on nfod (nfodnfcod);

