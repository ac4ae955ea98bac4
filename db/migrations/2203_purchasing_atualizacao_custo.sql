-- Each cost update of a product (f_atualizar_custo): who asked, when, for which company,
-- product, cost and period, and how many entry items it rewrote.
create sequence if not exists atualizacao_custo_seq;
create table if not exists atualizacao_custo (
    accod           integer primary key default nextval('atualizacao_custo_seq'),
    acempparcod     integer not null,
    acprocod        integer not null,
    acfunparcod     integer,
    accusto         numeric(15,4) not null,
    acdtinicial     date,
    acdtfinal       date,
    acitens         integer not null default 0,
    achorario       timestamp not null default localtimestamp
);
create index if not exists atualizacao_custo_produto on atualizacao_custo (acempparcod, acprocod);
