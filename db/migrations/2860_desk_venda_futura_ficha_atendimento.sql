-- Future-sale deliveries: a delivery invoice names the sale it delivers (its code, number and
-- series); what is still to be delivered is counted from the deliveries not cancelled, found
-- through the index on the sale's code.
alter table nf
    add column if not exists nfvendfutnfcod  integer,
    add column if not exists nfvendfutnum    integer,
    add column if not exists nfvendfutserie  varchar(5);
create index if not exists nf_nfvendfutnfcod_idx on nf (nfvendfutnfcod) where nfvendfutnfcod is not null;

-- Service tickets of customers' complaints about defective products, and their products.
create sequence if not exists seq_fa;
create table if not exists fa (
    facod               integer primary key,
    faempparcod         integer not null,
    facadusuparcod      integer,
    faprotocolo         varchar(40) not null default '',
    fadtlanc            date,
    fadtfech            date,
    facliparcod         integer not null,
    facfparcod          integer not null,
    fanfcod             integer,
    fanfnum             integer not null,
    fanfserie           varchar(3) not null default '',
    favl                numeric(15,2) not null default 0,
    facanal             varchar(20) not null default '',
    fadtencaminhamento  date,
    fadepecod           integer,
    fareclamante        varchar(120) not null default '',
    fafinalizado        char(1) not null default 'N',
    fasta               char(2) not null default 'AA',
    faurl               varchar(254) not null default ''
);
create index if not exists fa_faprotocolo_idx on fa (faprotocolo);
-- a ticket's products go with it
create table if not exists fai (
    faifacod    integer not null references fa (facod) on delete cascade,
    faiprocod   integer not null,
    faiprovl    numeric(15,2) not null default 0,
    faidefeito  varchar(254) not null default '',
    faiobs      varchar(254) not null default '',
    primary key (faifacod, faiprocod)
);
