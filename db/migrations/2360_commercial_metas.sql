-- Goals of the sales force: goals by group level and item dimension (meta, metai, also the
-- wholesale goals and campaigns), standing goals per customer, representative and support
-- seller, monthly goals per representative and business with their daily split, and sales
-- quotas. Amounts are numeric: goals and premiums to four places where a rate may be kept,
-- the monthly and daily goals to cents.
create sequence if not exists meta_metacod_seq;

create table if not exists meta (
    metacod        integer primary key,
    metausuparcod  integer,
    metahorario    timestamp,
    metades        varchar(254) not null,
    metasta        char(1) not null default 'A',
    metadtini      date,
    metadtfim      date,
    metanumdia     integer,
    metagrupo      varchar(60),
    metaitem       varchar(60),
    metatipopremio char(1),
    metavlpremio   numeric(14,4),
    constraint meta_periodo_ck check (metadtfim is null or metadtini is null or metadtfim >= metadtini)
);
create index if not exists meta_tipos on meta (metagrupo, metaitem);
create index if not exists meta_vigencia on meta (metadtini, metadtfim);

create table if not exists metai (
    metaimetacod          integer not null references meta (metacod) on delete cascade,
    metaigrupocod         integer not null,
    metaiitemcod          integer not null,
    metaiobjvl            numeric(14,4),
    metaiobjqt            numeric(14,4),
    metaiobjpeso          numeric(14,4),
    metaiobjlitro         numeric(14,4),
    metaiobjvltipo        char(1),
    metaiobjvlpremio      numeric(14,4),
    metaiobjposprotipo    char(1),
    metaiobjpospro        numeric(14,4),
    metaiobjpospropremio  numeric(14,4),
    metaiobjposclitipo    char(1),
    metaiobjposcli        numeric(14,4),
    metaiobjposclipremio  numeric(14,4),
    constraint pk_metai primary key (metaimetacod, metaigrupocod, metaiitemcod)
);
create index if not exists metai_item on metai (metaiitemcod);

create table if not exists meta_cliente (
    mc_cliparcod    integer primary key,
    mc_valor        numeric(14,2) not null default 0,
    mc_mix          integer not null default 0,
    mc_bonus_valor  numeric(14,2) not null default 0,
    mc_bonus_mix    numeric(14,2) not null default 0
);

create table if not exists meta_rca (
    mr_rcaparcod    integer primary key,
    mr_valor        numeric(14,2) not null default 0,
    mr_mix          integer not null default 0,
    mr_bonus_valor  numeric(14,2) not null default 0,
    mr_bonus_mix    numeric(14,2) not null default 0
);

create table if not exists meta_vendedor_apoio (
    mva_rcaparcod            integer primary key,
    mva_valor_ativo          numeric(14,2) not null default 0,
    mva_valor_passivo        numeric(14,2) not null default 0,
    mva_mix_ativo            integer not null default 0,
    mva_mix_passivo          integer not null default 0,
    mva_bonus_valor_ativo    numeric(14,2) not null default 0,
    mva_bonus_valor_passivo  numeric(14,2) not null default 0,
    mva_bonus_mix_ativo      numeric(14,2) not null default 0,
    mva_bonus_mix_passivo    numeric(14,2) not null default 0
);

create table if not exists metarcadistri (
    mrd_rcaparcod        integer not null,
    mrd_mestre_cod       integer not null,
    mrd_tipo_meta        integer not null,
    mrd_mes              integer not null check (mrd_mes between 1 and 12),
    mrd_ano              integer not null,
    mrd_qtde_diasuteis   integer not null default 0,
    mrd_fat_valor        numeric(14,2) not null default 0,
    mrd_fat_tipo_premio  varchar(1) not null default '',
    mrd_fat_premio       numeric(14,2) not null default 0,
    mrd_mix_valor        numeric(14,2) not null default 0,
    mrd_mix_tipo_premio  varchar(1) not null default '',
    mrd_mix_premio       numeric(14,2) not null default 0,
    primary key (mrd_rcaparcod, mrd_mestre_cod, mrd_tipo_meta, mrd_mes, mrd_ano)
);

create table if not exists meta_dia (
    md_rcaparcod        integer not null,
    md_mestre_cod       integer not null,
    md_tipo_meta        integer not null,
    md_data             date not null,
    md_fat_valor        numeric(14,2) not null default 0,
    md_fat_tipo_premio  varchar(1) not null default '',
    md_fat_premio       numeric(14,2) not null default 0,
    md_mix_valor        numeric(14,2) not null default 0,
    md_mix_tipo_premio  varchar(1) not null default '',
    md_mix_premio       numeric(14,2) not null default 0,
    primary key (md_rcaparcod, md_mestre_cod, md_tipo_meta, md_data)
);

create table if not exists cota_venda (
    cv_ven_id  integer not null,
    cv_pro_id  integer not null,
    cv_qtde    integer not null default 0,
    primary key (cv_ven_id, cv_pro_id)
);
create index if not exists cota_venda_produto on cota_venda (cv_pro_id, cv_ven_id);

