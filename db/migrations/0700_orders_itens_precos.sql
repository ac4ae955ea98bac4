-- Item entry of orders: quantity-discount tiers, products a representative may sell, sales
-- restrictions and gifts (the pricing and loadings owners extend these tables later).

create table if not exists descqtde (
    dqcod         integer primary key,
    dqdes         varchar(100),
    dqprocod      integer not null,
    dquvecod      integer not null,
    dqsta         char(1) not null default 'A',
    dqdtini       date not null default current_date,
    dqdtfim       date not null default current_date,
    dqempparcod   integer not null default 0,
    dqloccod      integer not null default 0,
    dqplpgcod     integer not null default 0,
    dqpraccod     integer not null default 0,
    dqlpcod       integer not null default 0,
    dqatepzmedio  integer not null default 0
);
create index if not exists descqtde_produto_ix on descqtde (dqprocod, dquvecod);

create table if not exists descqtdei (
    dqidqcod  integer not null references descqtde (dqcod) on delete cascade,
    dqiqtde   numeric(15,4) not null,
    dqiqtate  numeric(15,4) not null,
    dqitaxa   numeric(15,4) not null default 0,
    dqivl     numeric(15,4) not null default 0,
    primary key (dqidqcod, dqiqtde)
);

create table if not exists rcapro (
    rcaprorcaparcod  integer not null,
    rcaproprocod     integer not null,
    primary key (rcaprorcaparcod, rcaproprocod)
);

create table if not exists restrvenda (
    restrvendaempparcod  integer not null,
    restrvendaprocod     integer not null,
    restrvendauvecod     integer not null,
    restrvendaqtde       numeric(15,4) not null default 0,
    restrvendadias       integer not null default 0,
    primary key (restrvendaempparcod, restrvendaprocod, restrvendauvecod)
);

create table if not exists brinde (
    brindecod     serial primary key,
    brindedes     varchar(100),
    brindedtini   date,
    brindedtfim   date
);
create table if not exists brindei (
    brindeibrindecod  integer not null,
    brindeiprocod     integer not null,
    brindeiqtde       numeric(15,4) not null default 0,
    primary key (brindeibrindecod, brindeiprocod)
);

