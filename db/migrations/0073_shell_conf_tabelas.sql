-- The settings tables that go with a company's conf row: printers, the printer of each
-- printing service, the defaults for new customers, the collection-rule steps, and the
-- counter point-of-sale settings and registered points of sale.

-- Charge types and price books: read here, registered by their own modules.
create table if not exists tc (
    tccod   integer primary key,
    tcdes   varchar(60) not null default '',
    tctdoc  varchar(3) not null default ''
);
create table if not exists lp (
    lpcod   integer primary key,
    lpdes   varchar(60) not null default '',
    lpuf    char(2) not null default ''
);

create sequence if not exists impressora_impr_id_seq;
create table if not exists impressora (
    impr_id    integer primary key default nextval('impressora_impr_id_seq'),
    impr_nome  varchar(254) not null default '',
    impr_porta varchar(254) not null default ''
);
alter sequence impressora_impr_id_seq owned by impressora.impr_id;

create table if not exists esi (
    esiempparcod integer not null references emp (empparcod),
    esiserv      char(2) not null,
    esilay       integer not null default 0,
    esiimp       varchar(60) not null default '',
    primary key (esiempparcod, esiserv, esilay)
);

create sequence if not exists confclipadrao_ccpcod_seq;
create table if not exists confclipadrao (
    ccpcod         integer primary key default nextval('confclipadrao_ccpcod_seq'),
    ccpvllim       numeric(14,4) not null default 0,
    ccpdiasvenclim integer not null default 0,
    ccpplpgcod     integer not null default 0,
    ccppzmax       integer not null default 0,
    ccpbloq        char(1) not null default 'N',
    ccpbloqobs     text not null default '',
    ccpnegociacao  char(1) not null default 'N',
    ccpvlminped    numeric(14,4) not null default 0,
    ccpvlminbol    numeric(14,4) not null default 0,
    ccpdespbol     numeric(14,4) not null default 0
);
alter sequence confclipadrao_ccpcod_seq owned by confclipadrao.ccpcod;

create table if not exists confclipadraolp (
    ccplpempparcod integer primary key references emp (empparcod),
    ccplplpcod     integer not null default 0,
    ccplpuf        char(2) not null default ''
);

create table if not exists confclipadraotc (
    ccptctccod integer primary key references tc (tccod),
    ccptcseq   integer not null default 0
);

create sequence if not exists confreguacob_confreguacob_cod_seq;
create table if not exists confreguacob (
    confreguacob_cod       integer primary key default nextval('confreguacob_confreguacob_cod_seq'),
    confreguacob_empparcod integer not null references emp (empparcod),
    confreguacob_dias      integer not null default 0,
    confreguacob_mensagem  text not null default '',
    confreguacob_sms       varchar(140) not null default '',
    unique (confreguacob_empparcod, confreguacob_dias)
);
alter sequence confreguacob_confreguacob_cod_seq owned by confreguacob.confreguacob_cod;

create schema if not exists pdv;

create sequence if not exists pdv.conf_conf_id_seq;
create table if not exists pdv.conf (
    conf_id                    integer primary key default nextval('pdv.conf_conf_id_seq'),
    conf_pdvempparcod          integer not null unique references emp (empparcod),
    conf_pdvusagaveta          char(1) not null default 'N',
    conf_pdvusabalanca         char(1) not null default 'N',
    conf_pdvusaconcentrador    char(1) not null default 'N',
    conf_pdvusatef             char(1) not null default 'N',
    conf_pdvpreviewdanfe       char(1) not null default 'N',
    conf_pdvusarca             char(1) not null default 'N',
    conf_pdvusaclientecart     char(1) not null default 'N',
    conf_pdvimprimeped         char(1) not null default 'N',
    conf_pdvpermitefecharcaixa char(1) not null default 'N',
    conf_pdvusabuscaproduto    char(1) not null default 'N',
    conf_pdvusasincronismo     char(1) not null default 'N',
    conf_pdvenvcont            char(1) not null default 'N',
    conf_pdvambientedesc       char(1) not null default 'C',
    conf_pdvopnfnf             integer not null default 0,
    conf_pdvopnfdoc            integer not null default 0,
    conf_pdvnfessltype         varchar(80) not null default '',
    conf_pdvnfesslcryptlib     varchar(80) not null default '',
    conf_pdvnfesslhttplib      varchar(80) not null default '',
    conf_pdvnfessllib          varchar(80) not null default '',
    conf_pdvnfesslxmlsignlib   varchar(80) not null default ''
);
alter sequence pdv.conf_conf_id_seq owned by pdv.conf.conf_id;

-- pdvpass is the password of the point of sale's own database: kept for that peer only,
-- never shown unmasked nor logged by the program.
create sequence if not exists pdv.pdv_pdvcod_seq;
create table if not exists pdv.pdv (
    pdvcod       integer primary key default nextval('pdv.pdv_pdvcod_seq'),
    pdvdes       varchar(60) not null default '',
    pdvnum       char(4) not null default '',
    pdvcxcod     integer not null default 0,
    pdvclipadrao integer not null default 0,
    pdvip        varchar(60) not null default '',
    pdvdb        varchar(60) not null default '',
    pdvporta     varchar(8) not null default '',
    pdvlojacod   integer not null references emp (empparcod),
    pdvusu       varchar(60) not null default '',
    pdvpass      text not null default ''
);
alter sequence pdv.pdv_pdvcod_seq owned by pdv.pdv.pdvcod;
