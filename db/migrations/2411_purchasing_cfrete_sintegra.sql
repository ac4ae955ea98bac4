-- Freight bills: the columns the fiscal files read (Sintegra record 70), created here in their
-- least form when the freight-bill register has not yet made them.
alter table cfrete
    add column if not exists cfrete_remetente_cod   integer,
    add column if not exists cfrete_dlan            date,
    add column if not exists cfrete_demi            date,
    add column if not exists cfrete_opnfcod         integer,
    add column if not exists cfrete_modelo          varchar(2),
    add column if not exists cfrete_serie           varchar(3),
    add column if not exists cfrete_subserie        varchar(2),
    add column if not exists cfrete_cst             varchar(3),
    add column if not exists cfrete_cfop            varchar(4),
    add column if not exists cfrete_frete           char(1),
    add column if not exists cfrete_comp_totalserv  numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_bcicms     numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_aliqicms   numeric(7,2) not null default 0,
    add column if not exists cfrete_comp_vicms      numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_isento     numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_outros     numeric(15,2) not null default 0,
    add column if not exists cfrete_situacao        char(1);
create index if not exists cfrete_empresa_lancamento on cfrete (cfrete_empparcod, cfrete_dlan);
