-- Stock counts (inventories): the header of an inventory, its items and lot lines, and the
-- counts taken with the barcode collector.

-- One open inventory per company; the two count holds keep the employee and the program run
-- (TBancoDados::sessao()) that took them, a hold of a run that is gone being free.
alter table inventario
    add column if not exists inv_dt                   timestamp not null default localtimestamp,
    add column if not exists inv_usrid                integer,
    add column if not exists inv_ultcont              integer not null default 0,
    add column if not exists inv_usrfinid             integer,
    add column if not exists inv_funparcod_contando_1 integer not null default 0,
    add column if not exists inv_funparcod_contando_2 integer not null default 0,
    add column if not exists inv_sessao_contando_1    integer not null default 0,
    add column if not exists inv_sessao_contando_2    integer not null default 0;
create unique index if not exists inventario_um_aberto_ux on inventario (inv_empparcod) where inv_sta = 'AB';

-- One row per product of an inventory: the two counts, the accounting count, the differences
-- against the stock as shown when they were saved, and the stock snapshot taken at applying.
create table if not exists itens_inventario (
    i_inv_id            integer not null references inventario (inv_id),
    i_proid             integer not null,
    i_estempparcod      integer not null,
    i_qtde1             numeric(15,4),
    i_qtde2             numeric(15,4),
    i_usr1              integer,
    i_usr2              integer,
    i_qtdecont          numeric(15,4),
    i_dif_estoque       numeric(15,4),
    i_dif_estoque_cont  numeric(15,4),
    i_estqtde           numeric(15,4),
    i_estqtderes        numeric(15,4),
    i_estqtdebloq       numeric(15,4),
    i_estqtdepend       numeric(15,4),
    i_estqtdiverg       numeric(15,4),
    i_estqtdecont       numeric(15,4),
    primary key (i_inv_id, i_proid, i_estempparcod)
);

-- One row per lot of a lot product of an inventory.
create table if not exists ilotes_inventario (
    ilinvcod        integer not null references inventario (inv_id),
    ilprocod        integer not null,
    illotecod       integer not null,
    ilestempparcod  integer not null,
    ilqtde1         numeric(15,4),
    ilqtde2         numeric(15,4),
    ilqtdecont      numeric(15,4),
    ilusr1          integer,
    ilusr2          integer,
    ildifestoque    numeric(15,4),
    ilestqtde       numeric(15,4),
    primary key (ilinvcod, ilprocod, illotecod)
);

-- Counts taken with the barcode collector: the count of a user and its confirmed reads.
create sequence if not exists contagem_contagcod_seq;
create table if not exists contagem (
    contagcod         integer not null,
    contagempparcod   integer not null,
    contagusuparcod   integer not null,
    contaginihorario  timestamp not null,
    contagfimhorario  timestamp,
    contagsta         char(2) not null default 'AB',
    primary key (contagcod, contagempparcod)
);
create index if not exists contagem_usuario_ix on contagem (contagusuparcod) where contagsta = 'AB';
create table if not exists contagemi (
    contagicontagcod    integer not null,
    contagicodbar       varchar(60) not null,
    contagiprocod       integer not null,
    contagiqtde         integer not null default 0,
    contagicadhorario   timestamp not null,
    contagiuvecod       integer,
    contagiuvedes       varchar(60),
    contagiuveun        varchar(10),
    contagiuvemult      numeric(15,4)
);
create index if not exists contagemi_contagem_ix on contagemi (contagicontagcod);
