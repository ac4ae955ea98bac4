-- The print manager's layouts: one operation per print key ("ROMANEIO", "MAPA_SEP_CAR" ...,
-- compared letter case included) and the layouts offered for it, a report-server or drawn
-- page ("J") or a built-in dot-matrix text layout ("M"), one of them the default ("S").
-- Every key a module prints through today gets one default layout, so its callers keep
-- printing once the manager asks which layout to use.

create sequence if not exists operacaogerimpr_opgerimprcodigo_seq;

create table if not exists operacaogerimpr (
    opgerimprcodigo     integer primary key default nextval('operacaogerimpr_opgerimprcodigo_seq'),
    opgerimprdescricao  varchar(120) not null default '',
    opgerimprsigla      varchar(120) not null
);
alter sequence operacaogerimpr_opgerimprcodigo_seq owned by operacaogerimpr.opgerimprcodigo;
create unique index if not exists operacaogerimpr_sigla_uk on operacaogerimpr (opgerimprsigla);

create sequence if not exists gerimpr_gerimprcodigo_seq;

create table if not exists gerimpr (
    gerimprcodigo           integer primary key default nextval('gerimpr_gerimprcodigo_seq'),
    gerimpropgerimprcodigo  integer not null references operacaogerimpr (opgerimprcodigo),
    gerimprrelatorio        varchar(120) not null,
    gerimprarquivo          varchar(120) not null,
    gerimprtipo             char(1) not null default 'J' check (gerimprtipo in ('J', 'M')),
    gerimprpadrao           char(1) not null default 'N' check (gerimprpadrao in ('S', 'N'))
);
alter sequence gerimpr_gerimprcodigo_seq owned by gerimpr.gerimprcodigo;
create index if not exists gerimpr_operacao_idx on gerimpr (gerimpropgerimprcodigo, gerimprcodigo);

-- the keys printed today, each with its default layout: the drawn pages of the modules and
-- the built-in text maps
insert into operacaogerimpr (opgerimprdescricao, opgerimprsigla)
select d.descricao, d.sigla
  from (values ('ROMANEIO DE ENTREGA', 'ROMANEIO'),
               ('ETIQUETAS DE VOLUME', 'ETIQUETA_VOLUME'),
               ('NOTA DE DEVOLUCAO DE CLIENTE', 'NF_DEVOLUCAO_CLI'),
               ('PEDIDO DO BALCAO', 'PEDIDO_BALCAO'),
               ('RASCUNHO DE NOTA FISCAL', 'RASCUNHO_NF'),
               ('DEMONSTRATIVO DO CAIXA BALCAO', 'CAIXA_BALCAO'),
               ('RELATORIO DE EFETIVACAO', 'EFETIVACAO'),
               ('MAPA DE SEPARACAO DO CARREGAMENTO', 'MAPA_SEP_CAR'),
               ('MAPA DE SEPARACAO DE PEDIDOS', 'MAPA_SEP_PED'))
       as d (descricao, sigla)
 where not exists (select 1 from operacaogerimpr o where o.opgerimprsigla = d.sigla);

insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)
select o.opgerimprcodigo, d.relatorio, d.arquivo, d.tipo, 'S'
  from (values ('ROMANEIO', 'ROMANEIO DE ENTREGA', 'ROMANEIO', 'J'),
               ('ETIQUETA_VOLUME', 'ETIQUETAS DE VOLUME', 'ETIQUETA_VOLUME', 'J'),
               ('NF_DEVOLUCAO_CLI', 'NOTA DE DEVOLUCAO', 'NF_DEVOLUCAO_CLI', 'J'),
               ('PEDIDO_BALCAO', 'PEDIDO DE VENDA', 'PEDIDO_BALCAO', 'J'),
               ('RASCUNHO_NF', 'RASCUNHO DE NOTA FISCAL', 'RascunhoNF', 'J'),
               ('CAIXA_BALCAO', 'DEMONSTRATIVO DE DESDOBRAMENTO', 'CaixaBalcao', 'J'),
               ('EFETIVACAO', 'RELATORIO DE EFETIVACAO', 'RelEfetivacao', 'J'),
               ('MAPA_SEP_CAR', 'MAPA DE SEPARACAO', 'zb_mapa_sep_car', 'M'),
               ('MAPA_SEP_PED', 'MAPA DE SEPARACAO', 'zb_mapa_sep_ped_lay01', 'M'))
       as d (sigla, relatorio, arquivo, tipo)
  join operacaogerimpr o on o.opgerimprsigla = d.sigla
 where not exists (select 1 from gerimpr g where g.gerimpropgerimprcodigo = o.opgerimprcodigo);
