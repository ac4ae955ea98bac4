-- Suppliers: the supplier row (purchase, charge, accounting, bank-slip and bank data) beside
-- its party row (columns of par: migration 0160), the supplier types, and the registers its
-- lookups read.

-- Supplier types.
create table if not exists tforn (
    tforcod varchar(2) primary key
);
alter table tforn
    add column if not exists tfordes varchar(40) not null default '';
insert into tforn (tforcod, tfordes) values
    ('TR', 'TRANSPORTADORA'), ('RE', 'REVENDA'), ('SE', 'SERVICO'), ('CO', 'CONSUMO')
on conflict (tforcod) do nothing;

-- Registers the supplier points at (their own registers extend them).
create table if not exists distri (
    distri_cod integer primary key
);
alter table distri
    add column if not exists distri_des varchar(60) not null default '';

alter table tc
    add column if not exists tcdispcompra char(1) not null default 'N';

create table if not exists ban (
    bancod integer primary key
);
alter table ban
    add column if not exists bandes varchar(60) not null default '';

create table if not exists conta (
    conta_id integer primary key
);
alter table conta
    add column if not exists conta_descricao varchar(254) not null default '';

create table if not exists centro_custo (
    cc_id integer primary key
);
alter table centro_custo
    add column if not exists cc_descricao varchar(254) not null default '',
    add column if not exists cc_codigo    varchar(30) not null default '',
    add column if not exists cc_nivel     integer not null default 1;

-- The supplier row.
alter table forn
    add column if not exists forpze               integer,
    add column if not exists formargsegest        integer,
    add column if not exists forcpg               varchar(40),
    add column if not exists fornvlminpedcompra   numeric(15,2),
    add column if not exists fortccod             integer,
    add column if not exists for_freq_compra      integer,
    add column if not exists fortf                char(1),
    add column if not exists fortforcod           varchar(2) references tforn (tforcod),
    add column if not exists forn_mod_cob_armaz   integer,
    add column if not exists forncodfornimpor     integer,
    add column if not exists forn_distri_cod      integer,
    add column if not exists forn_simplesnacional char(1),
    add column if not exists forcn                text,
    add column if not exists forcodcont           varchar(20),
    add column if not exists forcodhistcont       integer,
    add column if not exists forseqcont           integer,
    add column if not exists forconta_id          integer,
    add column if not exists forcc_id             integer,
    add column if not exists forbolccced          varchar(10),
    add column if not exists forboldvcc           integer,
    add column if not exists forbolagced          varchar(10),
    add column if not exists forboldvag           integer,
    add column if not exists forboldesced         varchar(80),
    add column if not exists fornbolagceddes      varchar(254),
    add column if not exists forbollocalpag       varchar(80),
    add column if not exists fortitularconta      varchar(120),
    add column if not exists forbancod            integer,
    add column if not exists foragencia           varchar(10),
    add column if not exists forcontacorrente     varchar(20),
    add column if not exists foroperacao          varchar(10),
    add column if not exists fornpix              varchar(50),
    add column if not exists forperccom           numeric(15,2),
    add column if not exists forvcom              numeric(15,2);
create index if not exists forn_fortforcod on forn (fortforcod);

-- Documents that refer to a supplier, read before a supplier is deleted (their own modules
-- extend them).
create table if not exists fpe (
    fpeempparcod integer not null,
    fpeprocod    integer not null,
    primary key (fpeempparcod, fpeprocod)
);
alter table fpe
    add column if not exists fpeforparcod integer;
create index if not exists fpe_forn on fpe (fpeforparcod, fpeempparcod);

create table if not exists fae (
    faeempparcod integer not null,
    faeprocod    integer not null,
    faeforparcod integer not null,
    primary key (faeempparcod, faeprocod, faeforparcod)
);
create index if not exists fae_forn on fae (faeforparcod, faeempparcod);

create table if not exists pc (
    pccod integer primary key
);
alter table pc
    add column if not exists pcforparcod integer;
create index if not exists pc_forn on pc (pcforparcod);

create index if not exists nf_nfparcod on nf (nfparcod);

create table if not exists nfod (
    nfodnfnum integer not null
);
alter table nfod
    add column if not exists nfodforparcod integer;
create index if not exists nfod_forn on nfod (nfodforparcod);

create table if not exists cpr (
    cprcod integer primary key
);
alter table cpr
    add column if not exists cprparcod integer;
create index if not exists cpr_par on cpr (cprparcod);
