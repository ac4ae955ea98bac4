-- Sales representatives: the representative row beside its party, and the registers it
-- refers to. Amounts, limits and percentages are numeric. Tables of registers built
-- elsewhere are created here only when missing; their own migrations extend them.
alter table rca
    add column if not exists rcapis                  varchar(20),
    add column if not exists rcafili                 varchar(80),
    add column if not exists rcadnasc                date,
    add column if not exists rcabancod               integer,
    add column if not exists rcaag                   varchar(10),
    add column if not exists rca_agdv                varchar(1),
    add column if not exists rcacc                   varchar(10),
    add column if not exists rca_ccdv                varchar(1),
    add column if not exists rcapix                  varchar(60),
    add column if not exists rcacodcont              varchar(20),
    add column if not exists rcacodhistcont          integer,
    add column if not exists rcaseqcont              integer,
    add column if not exists rcaobs1                 varchar(254),
    add column if not exists rcaobs2                 varchar(254),
    add column if not exists rcaobs3                 varchar(254),
    add column if not exists rcausadebcred           char(1) default 'N',
    add column if not exists rcadclimite             numeric(15,2),
    add column if not exists rca_d_debcred           date,
    add column if not exists rca_usa_bonif_troca_dc  char(1) default 'N',
    add column if not exists rca_debcred_perc_bonus  numeric(15,4),
    add column if not exists rcasupparcod            integer,
    add column if not exists rcamargempedido         numeric(15,4),
    add column if not exists rcacrcod                integer,
    add column if not exists rcalpcod                integer,
    add column if not exists rca_fv_empparcod        integer,
    add column if not exists rcaav                   char(1) default 'N',
    add column if not exists rca_usa_roterizacao     char(1) default 'N',
    add column if not exists rcaplat                 integer,
    add column if not exists rca_tipo_comissao       char(1) default 'P',
    add column if not exists rcalim                  numeric(15,2),
    add column if not exists rca_cva_id              integer,
    add column if not exists rca_cv_id               integer,
    add column if not exists rca_debcred             numeric(15,2);

-- the order margin is a percentage of 0 to 100
alter table rca drop constraint if exists rca_margem_pedido_ck;
alter table rca add constraint rca_margem_pedido_ck check (rcamargempedido is null or rcamargempedido between 0 and 100);

create index if not exists rca_rcasupparcod on rca (rcasupparcod);
create index if not exists rca_rca_fv_empparcod on rca (rca_fv_empparcod);

-- Commission categories of representatives (their register extends this table).
create table if not exists cr (crcod integer primary key);
alter table cr add column if not exists crdes varchar(60) not null default '';

-- Banks (their register extends this table).
create table if not exists ban (bancod integer primary key);
alter table ban add column if not exists bandes varchar(40) not null default '';

-- Alternative representatives of a customer (the customer register keeps them).
create table if not exists clirca (
    clircacliparcod integer not null references cli (cliparcod),
    clircarcaparcod integer not null,
    primary key (clircacliparcod, clircarcaparcod)
);
create index if not exists clirca_rca on clirca (clircarcaparcod);

-- What the representative's customer portfolio reads of customers and localities.
alter table cli
    add column if not exists cliloccod integer;
alter table loc
    add column if not exists locdes varchar(40) not null default '';
