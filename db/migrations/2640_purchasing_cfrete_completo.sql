-- Freight bills received and issued: the register completes the table its least forms began
-- (2350, 2411), adds the planned instalments, the utility-bill columns of the service
-- invoices, and the keys that keep one bill per number and one bill per access key.
alter table cfrete
    alter column cfrete_serie type varchar(5),
    alter column cfrete_subserie type varchar(5),
    alter column cfrete_cfop type varchar(10),
    add column if not exists cfrete_tipo                  char(1),
    add column if not exists cfrete_chave                 varchar(254),
    add column if not exists cfrete_formulario            varchar(40),
    add column if not exists cfrete_obs                   varchar(254),
    add column if not exists cfrete_destinatario_cod      integer,
    add column if not exists cfrete_consignatario_des     varchar(80),
    add column if not exists cfrete_consignatario_end     varchar(80),
    add column if not exists cfrete_consignatario_cid     varchar(80),
    add column if not exists cfrete_consignatario_uf      varchar(2),
    add column if not exists cfrete_consignatario_cep     varchar(20),
    add column if not exists cfrete_consignatario_inscr   varchar(20),
    add column if not exists cfrete_consignatario_cnpjcpf varchar(20),
    add column if not exists cfrete_redespacho            varchar(80),
    add column if not exists cfrete_redespacho_end        varchar(80),
    add column if not exists cfrete_redespacho_cid        varchar(40),
    add column if not exists cfrete_redespacho_cep        char(10),
    add column if not exists cfrete_redespacho_uf         char(2),
    add column if not exists cfrete_veimarca              varchar(20),
    add column if not exists cfrete_veiplaca              varchar(8),
    add column if not exists cfrete_veilocal              varchar(40),
    add column if not exists cfrete_veiuf                 char(2),
    add column if not exists cfrete_peso                  numeric(15,4) not null default 0,
    add column if not exists cfrete_pesoaferido           numeric(15,4) not null default 0,
    add column if not exists cfrete_cubagem               varchar(80),
    add column if not exists cfrete_valornotas            numeric(15,2) not null default 0,
    add column if not exists cfrete_volumes               numeric(15,4) not null default 0,
    add column if not exists cfrete_especie               varchar(10),
    add column if not exists cfrete_idetiqueta            varchar(80),
    add column if not exists cfrete_previagem             varchar(80),
    add column if not exists cfrete_usuario               varchar(80),
    add column if not exists cfrete_frota                 varchar(80),
    add column if not exists cfrete_rota                  varchar(80),
    add column if not exists cfrete_dt_agendamento        date,
    add column if not exists cfrete_comp_peso             numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_tas              numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_gris             numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_fvalor           numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_cat              numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_desp             numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_itr              numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_pedagio          numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_suframa          numeric(15,2) not null default 0,
    add column if not exists cfrete_comp_subtotal         numeric(15,2) not null default 0,
    add column if not exists cfrete_cstpiscofinscod       varchar(2),
    add column if not exists cfrete_vl_bc_pis             numeric(15,2) not null default 0,
    add column if not exists cfrete_aliq_pis              numeric(7,4),
    add column if not exists cfrete_vl_pis                numeric(15,2) not null default 0,
    add column if not exists cfrete_vl_bc_cofins          numeric(15,2) not null default 0,
    add column if not exists cfrete_aliq_cofins           numeric(7,4) not null default 0,
    add column if not exists cfrete_vl_cofins             numeric(15,2) not null default 0;

-- one bill per company, number, series and carrier; one bill per company and access key
create unique index if not exists cfrete_numero_un
    on cfrete (cfrete_empparcod, cfrete_conhecimento, coalesce(cfrete_serie, ''), cfrete_fornecedor_cod);
create unique index if not exists cfrete_chave_un
    on cfrete (cfrete_empparcod, cfrete_chave) where coalesce(cfrete_chave, '') <> '';
create index if not exists cfrete_tipo_empresa on cfrete (cfrete_tipo, cfrete_empparcod);

create table if not exists cfpg (
    cfpg_cfrete_id integer not null references cfrete (cfrete_id) on delete cascade,
    cfpgcod        integer not null check (cfpgcod > 0),
    cfpgv          numeric(15,2) not null default 0,
    cfpgdvenc      date,
    cfpgtccod      integer,
    primary key (cfpg_cfrete_id, cfpgcod)
);

-- the item's share of the bill, kept to 6 places as it is worked out
alter table nfi alter column nfivlfreteconhecfrete type numeric(15,6);
create index if not exists nf_conhecimento_frete on nf (nfconhecfretecod) where nfconhecfretecod is not null;
