-- Stock movements keep the stock class in estmvesp ("G", "C", "GC"; 'PEND'/'REPR' for the
-- pending and reprocessing stock) and the caller's movement kind (such as 'NF', 'CANC') in
-- estmvtipo; estmvestqtde is the stock before the movement. Rows written before carried the
-- kind in estmvesp and the stock after it: they are put right.
alter table estmv add column if not exists estmvtipo varchar(10);

update estmv m
   set estmvtipo = m.estmvesp,
       estmvesp = case when (select o.opnfsta from opnf o where o.opnfcod = m.estmvopnfcod) = 'G' then 'G' else 'GC' end,
       estmvestqtde = m.estmvestqtde - case when m.estmvnatcod = 'E' then 1 else -1 end * m.estmvqtde * m.estmvuvemult
 where m.estmvesp is not null and m.estmvesp not in ('G', 'C', 'GC', 'PEND', 'REPR');

-- Stock adjustments: a header with the reason and the stock class, one item per product.
create sequence if not exists ajusteest_ajusteestcod_seq;
create table if not exists ajusteest (
    ajusteestcod          integer primary key,
    ajusteestempparcod    integer not null,
    ajusteestcadusuparcod integer,
    ajusteestcadhorario   timestamp,
    ajusteestesp          varchar(2) not null check (ajusteestesp in ('G', 'GC', 'C')),
    ajusteestmotivo       varchar(254) not null,
    ajusteestacao         text
);
create index if not exists ajusteest_empresa_motivo on ajusteest (ajusteestempparcod, ajusteestmotivo);

create table if not exists ajusteesti (
    ajusteestiajusteestcod integer not null references ajusteest (ajusteestcod) on delete cascade,
    ajusteestiprocod       integer not null,
    ajusteestiuvecod       integer not null,
    ajusteestiuvedes       varchar(60) not null,
    ajusteestiuveun        varchar(10) not null,
    ajusteestiuvemult      numeric(15,4) not null,
    ajusteestinatureza     char(1) not null check (ajusteestinatureza in ('E', 'S')),
    ajusteestiqtde         numeric(15,4) not null check (ajusteestiqtde > 0),
    ajusteesticadusuparcod integer,
    ajusteesticadhorario   timestamp,
    ajusteestiacao         text,
    primary key (ajusteestiajusteestcod, ajusteestiprocod)
);
