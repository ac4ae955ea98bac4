-- Customers: the customer row beside its party, the rows that hang on a customer, the change
-- log of its managerial data, and what the customer register reads of other registers.
-- Amounts, limits and percentages are numeric. Tables of registers built elsewhere are
-- created here only when missing; their own migrations extend them.

alter table cli alter column cli_ie_ent type varchar(254);
alter table cli
    add column if not exists clista                        char(1) not null default 'M',
    add column if not exists cliparcodm                    integer,
    add column if not exists clicontato                    varchar(40),
    add column if not exists cliruaent                     varchar(60),
    add column if not exists clinroent                     varchar(10),
    add column if not exists clibaient                     varchar(60),
    add column if not exists clicepent                     varchar(10),
    add column if not exists clifoneent                    varchar(15),
    add column if not exists clifaxent                     varchar(15),
    add column if not exists clicontent                    varchar(40),
    add column if not exists clilatitude                   varchar(30),
    add column if not exists clilongitude                  varchar(30),
    add column if not exists clihoraent                    varchar(40),
    add column if not exists clientsab                     char(1),
    add column if not exists cliruacob                     varchar(60),
    add column if not exists clinrocob                     varchar(10),
    add column if not exists clibaicob                     varchar(60),
    add column if not exists climuncodcob                  integer,
    add column if not exists clicepcob                     varchar(10),
    add column if not exists clifonecob                    varchar(15),
    add column if not exists clifaxcob                     varchar(15),
    add column if not exists cliemailcob                   varchar(254),
    add column if not exists clicontcob                    varchar(40),
    add column if not exists clicopiaendereco              char(1),
    add column if not exists clidnasc                      date,
    add column if not exists cliracod                      integer,
    add column if not exists cli_outra_atividade           varchar(254),
    add column if not exists clisuframa                    varchar(10),
    add column if not exists cli_simplesnacional           char(1),
    add column if not exists clicontricms                  char(1),
    add column if not exists clicodcliimpor                integer,
    add column if not exists cli_cabecas_gado              integer,
    add column if not exists clirespabas                   integer,
    add column if not exists clirespabasfunparcod          integer,
    add column if not exists cliobsnf                      varchar(254),
    add column if not exists cliloccod                     integer,
    add column if not exists cli_av_codigo                 integer,
    add column if not exists clipromparcod                 integer,
    add column if not exists clilpcod                      integer,
    add column if not exists cli_ate_seg                   char(1),
    add column if not exists cli_ate_ter                   char(1),
    add column if not exists cli_ate_qua                   char(1),
    add column if not exists cli_ate_qui                   char(1),
    add column if not exists cli_ate_sex                   char(1),
    add column if not exists cli_ate_sab                   char(1),
    add column if not exists cli_ate_dom                   char(1),
    add column if not exists cli_tipo_visita               integer,
    add column if not exists clibloqauto                   char(1),
    add column if not exists clibloqd                      date,
    add column if not exists clinegociacao                 char(1),
    add column if not exists clidtnegociacao               date,
    add column if not exists clilimdvenc                   date,
    add column if not exists clipz                         integer,
    add column if not exists clibenefcod                   integer,
    add column if not exists cliclicartcod                 integer,
    add column if not exists cliopnfcod                    integer,
    add column if not exists cli_perc_fin                  numeric(15,4),
    add column if not exists cli_tipo_perc_fin             char(1),
    add column if not exists cli_pv_desc                   numeric(15,4),
    add column if not exists cli_pv_juros                  numeric(15,4),
    add column if not exists cli_usa_juros_desc            char(1),
    add column if not exists cli_perc_bon_troca_pv         numeric(15,4),
    add column if not exists clidespbol                    numeric(15,2),
    add column if not exists cli_perc_desc_pontual_bol     numeric(15,4),
    add column if not exists cliodesp                      numeric(15,2),
    add column if not exists cli_valorminbol               numeric(15,2),
    add column if not exists cli_valorminped               numeric(15,2),
    add column if not exists cli_usa_multa_remessa         char(1),
    add column if not exists clicalcdebcred                char(1),
    add column if not exists cliimprimeparcelasdanfe       char(1),
    add column if not exists cliimprimedatahorasaidadanfe  char(1),
    add column if not exists clidiavenc                    integer,
    add column if not exists cliqtdelicencas               integer,
    add column if not exists cliqtdercas                   integer,
    add column if not exists clicodcont                    varchar(30),
    add column if not exists clicodhistcont                integer,
    add column if not exists cliseqcont                    integer,
    add column if not exists clicred                       numeric(15,2),
    add column if not exists clidpcomp                     date,
    add column if not exists cli_fun_cad                   integer,
    add column if not exists cli_dt_cad                    timestamp,
    add column if not exists cli_fun_alt                   integer,
    add column if not exists cli_dt_alt                    timestamp,
    add column if not exists cliemidup                     char(1),
    add column if not exists clitccod                      integer,
    add column if not exists cliavalparcod                 integer,
    add column if not exists cli_aceita_visita             char(1),
    add column if not exists cli_satisfacao                integer,
    add column if not exists cliultpvcod                   integer,
    add column if not exists cliultnfnum                   integer,
    add column if not exists cliultnfserie                 varchar(5),
    add column if not exists cli_id_ult_visita             integer,
    add column if not exists clibeneficio                  varchar(254),
    add column if not exists clirefent                     text,
    add column if not exists clirefcob                     text,
    add column if not exists clibloqobs                    text,
    add column if not exists cliobs                        text;
create index if not exists cli_cliparcodm on cli (cliparcodm);
create index if not exists cli_cliloccod on cli (cliloccod);

-- Registers the customer refers to (their own registers extend them).
create table if not exists ra (racod integer primary key);
alter table ra add column if not exists rades varchar(40) not null default '';
create sequence if not exists seq_ra;

alter table loc
    add column if not exists locdes     varchar(40) not null default '',
    add column if not exists locpraccod integer,
    add column if not exists locrotacod integer,
    add column if not exists loclpcod   integer,
    add column if not exists locseq     integer,
    add column if not exists locdist    integer;
create sequence if not exists seq_loc;

create table if not exists area_venda (av_codigo integer primary key);
alter table area_venda add column if not exists av_descricao varchar(80) not null default '';
create sequence if not exists seq_area_venda;

create table if not exists prom (promparcod integer primary key references par (parcod));
create table if not exists mot (motparcod integer primary key references par (parcod));

create table if not exists benef (benefcod integer primary key);
alter table benef add column if not exists benefdes varchar(60) not null default '';

create table if not exists clicart (clicartcod integer primary key);
alter table clicart add column if not exists clicartdes varchar(60) not null default '';

create table if not exists pcred (pcredcod integer primary key);
alter table pcred
    add column if not exists pcreddes varchar(40) not null default '',
    add column if not exists pcredorg varchar(2);
create sequence if not exists seq_pcred;

create table if not exists ban (bancod integer primary key);
alter table ban add column if not exists bandes varchar(40) not null default '';

alter table tc add column if not exists tccom char(1) not null default 'S';
alter table lp add column if not exists lpempparcod integer;
alter table plpg
    add column if not exists plpgdisp    char(1) not null default 'S',
    add column if not exists plpgtipo    char(1) not null default 'N',
    add column if not exists plpgpzmedio integer not null default 0;

-- invoice operations offered per company layout
create table if not exists eol (
    eolempparcod integer not null,
    eolopnfcod   integer not null,
    primary key (eolempparcod, eolopnfcod)
);

-- receivable and payable titles: a customer with titles cannot be deleted
create sequence if not exists seq_cpr;
create table if not exists cpr (cprcod integer primary key default nextval('seq_cpr'));
alter table cpr
    add column if not exists cprempparcod integer,
    add column if not exists cprparcod    integer;
create index if not exists cpr_cprparcod on cpr (cprparcod);
create index if not exists pv_pvcliparcod on pv (pvcliparcod);

-- Rows that hang on a customer.
create table if not exists clir (
    clircliparcod integer not null references cli (cliparcod),
    clircod       integer not null,
    primary key (clircliparcod, clircod)
);
alter table clir
    add column if not exists clirtipo            char(1),
    add column if not exists clircontato         varchar(40),
    add column if not exists clirfone            varchar(15),
    add column if not exists clircel             varchar(15),
    add column if not exists cliremail           varchar(50),
    add column if not exists clirlocal           varchar(254),
    add column if not exists clir_cli_desde      date,
    add column if not exists clir_maior_compra   numeric(15,2),
    add column if not exists clir_ult_compra     date,
    add column if not exists clir_forma_pag      varchar(254),
    add column if not exists clir_limite_credito numeric(15,2),
    add column if not exists clir_media_atraso   numeric(15,2),
    add column if not exists clir_obs            varchar(254);

create sequence if not exists seq_cliban;
create table if not exists cliban (clibanid integer primary key default nextval('seq_cliban'));
alter table cliban
    add column if not exists clibancliparcod integer references cli (cliparcod),
    add column if not exists clibanbancod    integer,
    add column if not exists clibanag        varchar(10),
    add column if not exists clibancc        varchar(10),
    add column if not exists clibanfone      varchar(15),
    add column if not exists clibancontato   varchar(40),
    add column if not exists clibanobs       text;
create index if not exists cliban_cliente on cliban (clibancliparcod);

create table if not exists clipcred (
    clipcredcliparcod integer not null references cli (cliparcod),
    clipcredpcredcod  integer not null,
    primary key (clipcredcliparcod, clipcredpcredcod)
);
alter table clipcred add column if not exists clipcredobs varchar(254);

create table if not exists clisoc (
    clisoccliparcod integer not null references cli (cliparcod),
    clisoccpf       varchar(11) not null,
    primary key (clisoccliparcod, clisoccpf)
);
alter table clisoc
    add column if not exists clisocdes   varchar(40),
    add column if not exists clisocdnasc date;

create table if not exists clirca (
    clircacliparcod integer not null references cli (cliparcod),
    clircarcaparcod integer not null,
    primary key (clircacliparcod, clircarcaparcod)
);

create table if not exists cliplpg (
    cliplpgcliparcod integer not null references cli (cliparcod),
    cliplpgplpgcod   integer not null,
    primary key (cliplpgcliparcod, cliplpgplpgcod)
);
alter table cliplpg
    add column if not exists cliplpgcadusuparcod integer,
    add column if not exists cliplpgcadhorario   timestamp,
    add column if not exists cliplpgaltusuparcod integer,
    add column if not exists cliplpgalthorario   timestamp,
    add column if not exists cliplpgacao         text;

create table if not exists clilp (
    clilpcliparcod integer not null references cli (cliparcod),
    clilpempparcod integer not null,
    primary key (clilpcliparcod, clilpempparcod)
);
alter table clilp
    add column if not exists clilplpcod        integer,
    add column if not exists clilpcadusuparcod integer,
    add column if not exists clilpcadhorario   timestamp,
    add column if not exists clilpacao         varchar(254);

create sequence if not exists seq_cliend;
create table if not exists cliend (cliendcod integer primary key default nextval('seq_cliend'));
alter table cliend
    add column if not exists cliendseq         integer,
    add column if not exists cliendcliparcod   integer references cli (cliparcod),
    add column if not exists cliendtipo        char(1),
    add column if not exists cliendrua         varchar(60),
    add column if not exists cliendnro         varchar(10),
    add column if not exists cliendbai         varchar(40),
    add column if not exists cliendmuncod      integer,
    add column if not exists cliendcep         varchar(10),
    add column if not exists cliendfone        varchar(15),
    add column if not exists cliendloccod      integer,
    add column if not exists cliendinstituicao varchar(120),
    add column if not exists cliendinvestidor  varchar(120);
create index if not exists cliend_cliente on cliend (cliendcliparcod);

-- Change log of a customer's managerial data: eleven values in this order.
create table if not exists clidglog (
    clidglogempparcod     integer not null,
    clidglogcliparcod     integer not null,
    clidgloghorario       timestamp not null,
    clidglogfunparcod     integer,
    clidgloglim           numeric(15,0),
    clidglogbloq          char(1),
    clidglognegociacao    char(1),
    clidglogplpgcod       integer,
    clidglogtc            char(1),
    clidglogpvdesc        numeric(15,4),
    clidglogpercbontroca  numeric(15,4)
);
create index if not exists clidglog_cliente on clidglog (clidglogcliparcod);
