-- What the settlement reads of the finance registers, created here and completed by the
-- registers' own windows: the charge-type flags that steer settlement (tc), the cash-movement
-- types found by their sigla (tcxmv, the siglas the system posts with), the account of the
-- change given back (conf.confcontatroco) and the apportionment of titles (rateio_conta).

alter table tc
    add column if not exists tcbaidoc   char(1) not null default 'N',
    add column if not exists tccancdoc  char(1) not null default 'N',
    add column if not exists tclancx    char(1) not null default 'N';

create sequence if not exists seq_tcxmv;
create table if not exists tcxmv (
    tcxmvcod    integer primary key default nextval('seq_tcxmv')
);
alter table tcxmv
    add column if not exists tcxmvdes    varchar(60) not null default '',
    add column if not exists tcxmvsigla  varchar(5) not null default '';
create unique index if not exists tcxmv_sigla on tcxmv (tcxmvsigla);
insert into tcxmv (tcxmvcod, tcxmvdes, tcxmvsigla) values
    (1, 'EFETIVACAO DE TITULOS', 'EF'),
    (2, 'BAIXA DE CONTAS A RECEBER', 'BR'),
    (3, 'BAIXA DE CONTAS A PAGAR', 'BP'),
    (4, 'RENEGOCIACAO', 'RN'),
    (5, 'ANTECIPACAO DE RECEBIVEIS', 'AR'),
    (6, 'JUROS DE ANTECIPACAO DE RECEBIVEIS', 'JAR'),
    (7, 'DESCONTO DE ANTECIPACAO DE RECEBIVEIS', 'DAR'),
    (8, 'CUSTODIA DE RECEBIVEIS', 'CR'),
    (9, 'JUROS DE CUSTODIA DE RECEBIVEIS', 'JCR'),
    (10, 'DESCONTO DE CUSTODIA DE RECEBIVEIS', 'DCR'),
    (11, 'ANTECIPACAO DE BOLETOS', 'ANBO'),
    (12, 'ANTECIPACAO DE CHEQUES', 'ANCH'),
    (13, 'ANTECIPACAO DE CARTOES', 'ANCR'),
    (14, 'ESTORNO', 'EL'),
    (15, 'TRANSFERENCIA ENTRE CAIXAS', 'TR'),
    (16, 'VALE', 'VL'),
    (17, 'CHEQUE DEVOLVIDO', 'CHDV')
on conflict do nothing;
select setval('seq_tcxmv', (select coalesce(max(tcxmvcod), 0) from tcxmv) + 1, false);

alter table conf add column if not exists confcontatroco integer;

create sequence if not exists seq_rateio_conta;
create table if not exists rateio_conta (
    rc_id  integer primary key default nextval('seq_rateio_conta')
);
alter table rateio_conta
    add column if not exists rc_cprcod        integer,
    add column if not exists rc_cprempparcod  integer,
    add column if not exists rc_conta_id      integer,
    add column if not exists rc_cc_id         integer,
    add column if not exists rc_perc          numeric(9,4) not null default 0,
    add column if not exists rc_vl            numeric(15,2) not null default 0,
    add column if not exists rc_obs           varchar(254),
    add column if not exists rc_doccod        integer;
create index if not exists rateio_conta_titulo on rateio_conta (rc_cprempparcod, rc_cprcod);
