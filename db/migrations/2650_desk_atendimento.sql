-- Support desk: the visits of customers in their least form (the visit management extends
-- them), the comments on a visit, the criteria of the next visit's interval, the operator's
-- discount allowance and the three special actions that give the desk profile.
create table if not exists visitas (
    visitas_cod serial primary key
);
alter table visitas
    add column if not exists visitas_cliparcod             integer not null default 0,
    add column if not exists visitas_data_agendamento      timestamp,
    add column if not exists visitas_data_realizacao       timestamp,
    add column if not exists visitas_cod_vendedor          integer,
    add column if not exists visitas_cod_vendedor_realizou integer,
    add column if not exists visitas_cod_pedido            integer not null default 0,
    add column if not exists visitas_atend                 varchar(1),
    add column if not exists visitas_tipo                  varchar(1) not null default 'N',
    add column if not exists visitas_obs                   text,
    add column if not exists visitas_tentativa             varchar(1) not null default 'N',
    add column if not exists visitas_canal_atendimento     integer,
    add column if not exists visitas_funparcod             integer,
    add column if not exists visitas_dlan                  timestamp not null default now(),
    add column if not exists visitas_nat                   varchar(1);
create index if not exists visitas_cliente on visitas (visitas_cliparcod, visitas_cod);
create index if not exists visitas_pedido on visitas (visitas_cod_pedido, visitas_cod);
create index if not exists visitas_aberta on visitas (visitas_cliparcod) where visitas_data_realizacao is null;

create table if not exists visita_comentario (
    vc_id serial primary key
);
alter table visita_comentario
    add column if not exists vc_visitas_cod  integer not null default 0,
    add column if not exists vc_comentario   text,
    add column if not exists vc_c_usuparcod  integer,
    add column if not exists vc_c_data       timestamp,
    add column if not exists vc_c_lido       varchar(1) not null default 'N',
    add column if not exists vc_resposta     text,
    add column if not exists vc_r_usuparcod  integer,
    add column if not exists vc_r_data       timestamp,
    add column if not exists vc_r_lida       varchar(1) not null default 'N';
create index if not exists visita_comentario_visita on visita_comentario (vc_visitas_cod);

create table if not exists crit_agendamento (
    cra_id serial primary key
);
alter table crit_agendamento
    add column if not exists cra_cva_id integer not null default 0,
    add column if not exists cra_valor1 numeric(15,2) not null default 0,
    add column if not exists cra_valor2 numeric(15,2) not null default 0,
    add column if not exists cra_prazo  integer not null default 0;

alter table usu add column if not exists usu_desconto numeric(9,4) not null default 0;

insert into privacao (privacaodes, privacaodefinicao) values
    ('APOIO_PERFIL_ORCAMENTO', 'Apoio: atendente de orçamento (OR)'),
    ('APOIO_PERFIL_CREDITO', 'Apoio: analista de crédito (AC)'),
    ('APOIO_PERFIL_APROVACAO', 'Apoio: aprovador de pedidos (AP)')
on conflict do nothing;

-- the desk's columns of the order not created before: the service channel of the call, the
-- kind of sale (A customer who bought before, P first purchase) and the line costs of the
-- product when the line was written (cost of replacement, average and average financial)
alter table pv
    add column if not exists pv_canal_atendimento integer not null default 0,
    add column if not exists pv_tipo_venda        varchar(1);
alter table pvi
    add column if not exists pvivcre numeric(15,6) not null default 0,
    add column if not exists pvivcme numeric(15,6) not null default 0,
    add column if not exists pvivcmf numeric(15,6) not null default 0;
