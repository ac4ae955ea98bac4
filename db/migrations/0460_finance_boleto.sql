-- Bank-slip configurations as their register keeps them: bank, beneficiary, slip defaults,
-- instruction lines, remittance, web-service, return and e-mail settings. The web-service
-- client secret and the mail password are peer passwords: only the bank or mail client reads
-- them. Return occurrences belong to a bank and are shared by all its configurations.

create sequence if not exists seq_boleto;
alter table boleto alter column boldes type varchar(80);
alter table boleto
    add column if not exists boldesban                    varchar(40),
    add column if not exists boldiretorio                 varchar(200),
    add column if not exists boldesced                    varchar(80),
    add column if not exists bolagced                     varchar(10),
    add column if not exists bolccced                     varchar(10),
    add column if not exists bolagcedcorr                 varchar(10),
    add column if not exists bolcccedcorr                 varchar(10),
    add column if not exists boldvag                      varchar(1),
    add column if not exists boldvcc                      varchar(1),
    add column if not exists bolagceddes                  varchar(254),
    add column if not exists boldatacontrato              date,
    add column if not exists bolnumcontrato               varchar(254),
    add column if not exists bolcedcnpjcpf                varchar(18),
    add column if not exists bolcedmuncod                 integer,
    add column if not exists bolcedcep                    varchar(10),
    add column if not exists bolcedrua                    varchar(80),
    add column if not exists bolcedbai                    varchar(40),
    add column if not exists boljuros                     numeric(9,4),
    add column if not exists bolmulta                     numeric(9,4),
    add column if not exists boldiasprot                  integer,
    add column if not exists bolconv                      varchar(20),
    add column if not exists boldbase                     date,
    add column if not exists bolsacaval                   varchar(80),
    add column if not exists bollocalpag                  varchar(80),
    add column if not exists bolnn                        bigint,
    add column if not exists bolnumarq                    integer,
    add column if not exists bolcart                      varchar(4),
    add column if not exists bolcodigoempresa             varchar(20),
    add column if not exists bol_arq_logo                 varchar(254),
    add column if not exists bol_esp_doc                  varchar(4),
    add column if not exists bolsacnomeavalista           varchar(120),
    add column if not exists bolsaccnpjcpf                varchar(18),
    add column if not exists bolsacmuncod                 integer,
    add column if not exists bolsaccep                    varchar(10),
    add column if not exists bolsacrua                    varchar(80),
    add column if not exists bolsacbai                    varchar(40),
    add column if not exists bollin1                      varchar(80),
    add column if not exists bollin2                      varchar(80),
    add column if not exists bollin3                      varchar(80),
    add column if not exists bollin4                      varchar(80),
    add column if not exists bollin5                      varchar(80),
    add column if not exists bollin6                      varchar(80),
    add column if not exists bol_exibe_mens_padrao        char(1) not null default 'N',
    add column if not exists bol_cnab_modalidade          varchar(2),
    add column if not exists bol_cnab_cadas_titulo_banco  varchar(2),
    add column if not exists bol_cnab_ocorrencia          varchar(2),
    add column if not exists bol_cnab_instrucao_1         varchar(2),
    add column if not exists bol_cnab_instrucao_2         varchar(2),
    add column if not exists bolclientid                  varchar(254),
    add column if not exists bolclientsecret              varchar(255),
    add column if not exists bolscope                     varchar(254),
    add column if not exists bolkeyuser                   varchar(254),
    add column if not exists boldir                       varchar(120),
    add column if not exists boldircertificadoapi         varchar(200),
    add column if not exists boldirchaveprivadaapi        varchar(200),
    add column if not exists bolchavepix                  varchar(120),
    add column if not exists bolindicadorpix              char(1) not null default 'N',
    add column if not exists bolambiente                  char(1) not null default 'H',
    add column if not exists bolusaws                     char(1) not null default 'N',
    add column if not exists boldiasbaixa                 integer,
    add column if not exists bolusaocor09                 char(1) not null default 'N',
    add column if not exists bollancajuros                char(1) not null default 'N',
    add column if not exists bollancvlliq                 char(1) not null default 'N',
    add column if not exists bollancaiof                  char(1) not null default 'N',
    add column if not exists bol_email_smtp               varchar(120),
    add column if not exists bol_email_porta_smtp         integer,
    add column if not exists bol_email_usuario            varchar(120),
    add column if not exists bol_email_nome               varchar(120),
    add column if not exists bol_email_senha              varchar(120),
    add column if not exists bol_email_usa_ssl            char(1) not null default 'N',
    add column if not exists bol_email_usa_aut            char(1) not null default 'N',
    add column if not exists bol_email_titulo             varchar(120),
    add column if not exists bol_email_text               text,
    add column if not exists bolaceite                    varchar(3),
    add column if not exists bolrespnome                  varchar(254),
    add column if not exists bolrespprofissao             varchar(254),
    add column if not exists bolrespestcivil              varchar(254),
    add column if not exists bolrespreside                varchar(254),
    add column if not exists bolrespidentidade            varchar(254),
    add column if not exists bolresporgemissor            varchar(254),
    add column if not exists bolrespcpf                   varchar(254),
    add column if not exists bol_usa_rateio_boleto        varchar(1);
select setval('seq_boleto', (select coalesce(max(bolcod), 0) from boleto) + 1, false);

-- One row per bank, return code and bank portfolio.
create table if not exists boleto_ocorrencia (
    bo_ban_codigo  integer not null,
    bo_ocorrencia  varchar(2) not null,
    bo_carteira    varchar(2) not null,
    primary key (bo_ban_codigo, bo_ocorrencia, bo_carteira)
);
alter table boleto_ocorrencia
    add column if not exists bo_descricao   varchar(250),
    add column if not exists bo_carttalvik  integer,
    add column if not exists bo_baixa       char(1) not null default 'N',
    add column if not exists bo_sta         varchar(2),
    add column if not exists bo_lanc_caixa  char(1) not null default 'N';
alter table boleto_ocorrencia drop constraint if exists boleto_ocorrencia_baixa;
alter table boleto_ocorrencia add constraint boleto_ocorrencia_baixa check (bo_baixa <> 'S' or bo_sta = 'BA');

-- The statement of management accounts reads settled movements by reconciliation date.
create index if not exists cxmv_conciliados on cxmv (cxmv_d_conc, cxmv_conta_id) where cxmvsta = 'B';
create index if not exists cxmv_conta_gerencial on cxmv (cxmv_conta_id);
