-- Companies of the group: the company row beside its party (status, head office, tax regime
-- and benefit, accountant, SPED and PIS/COFINS indicators, pricing percentages), the tax
-- regimes and benefits it refers to, what a company delete looks up, and each company's own
-- number series for purchase orders ("seq_pc"), titles ("seq_cpr") and sales orders
-- ("seq_pv"), each followed by the company code. Amounts and percentages are numeric.

create table if not exists regtrib (
    regtribcod integer primary key
);
alter table regtrib
    add column if not exists regtribdes  varchar(60) not null default '',
    add column if not exists regtribtipo varchar(20) not null default '';

create table if not exists benef (
    benefcod integer primary key
);
alter table benef
    add column if not exists benefdes              varchar(60) not null default '',
    add column if not exists benefredaliqentrada   numeric(15,4),
    add column if not exists benefredaliqsaida     numeric(15,4);

alter table emp
    add column if not exists empmatrizempparcod        integer,
    add column if not exists empregtribcod             integer,
    add column if not exists empbenefcod               integer,
    add column if not exists empcontdes                varchar(40),
    add column if not exists empcontcrc                varchar(30),
    add column if not exists empconttel                varchar(15),
    add column if not exists emp_cont_nome             varchar(60),
    add column if not exists emp_cont_cnpj             varchar(18),
    add column if not exists emp_cont_cpf              varchar(14),
    add column if not exists emp_cont_crc              varchar(30),
    add column if not exists emp_cont_ie               varchar(30),
    add column if not exists emp_cont_rua              varchar(60),
    add column if not exists emp_cont_bairro           varchar(40),
    add column if not exists emp_cont_cep              varchar(10),
    add column if not exists emp_cont_uf               varchar(2),
    add column if not exists emp_cont_muncod           integer,
    add column if not exists emp_cont_fone             varchar(15),
    add column if not exists emp_cont_fax              varchar(15),
    add column if not exists emp_cont_email            varchar(50),
    add column if not exists emp_sped_ramo             integer,
    add column if not exists emp_sped_perfil           char(1),
    add column if not exists emp_tipobeneffiscal       char(1),
    add column if not exists emp_ind_apur_contr_cred   integer,
    add column if not exists emp_cod_inc_trib          integer,
    add column if not exists emp_cod_tipo_cont         integer,
    add column if not exists emp_ind_apro_cred         integer,
    add column if not exists empspedtipoativid         integer,
    add column if not exists emp_crt                   integer,
    add column if not exists empdestacaripistdevolforn char(1),
    add column if not exists emppercdespfixa           numeric(15,4),
    add column if not exists emppercirpj               numeric(15,4),
    add column if not exists empperccsll               numeric(15,4),
    add column if not exists empaprovcredpiscofins     char(1),
    add column if not exists empvlcustofixomensal      numeric(15,2),
    add column if not exists empvlnimb                 numeric(15,2),
    add column if not exists empvlfattrimestral        numeric(15,2),
    add column if not exists empvlnimbmax              numeric(15,2),
    add column if not exists empvlestproxtrimestre     numeric(15,2);

-- what a company delete looks up besides employees and supplier categories
create table if not exists fpe (
    fpeforparcod integer not null,
    fpeempparcod integer not null,
    fpeprocod    integer not null,
    primary key (fpeforparcod, fpeempparcod, fpeprocod)
);
create table if not exists fae (
    faeforparcod integer not null,
    faeempparcod integer not null,
    faeprocod    integer not null,
    primary key (faeforparcod, faeempparcod, faeprocod)
);
create index if not exists fpe_fpeempparcod on fpe (fpeempparcod);
create index if not exists fae_faeempparcod on fae (faeempparcod);

-- Titles: the company and number a title series refers to.
create table if not exists cpr (
    cprcod integer not null
);
alter table cpr
    add column if not exists cprempparcod integer;

-- A company's number series. The names are made only of the fixed prefixes and the integer
-- company code. A series created for a company that already has numbers (a database that
-- had them before, or a company role given back to a party) continues after its highest
-- number, so no number is handed out twice; a new company starts at 1.
create or replace function f_criar_sequencias_empresa(p_empresa integer) returns void
language plpgsql as $$
declare
    s record;
    v_nome text;
    v_maior bigint;
begin
    if p_empresa is null or p_empresa <= 0 then
        raise exception 'Código de empresa inválido: %', p_empresa;
    end if;
    for s in select * from (values ('seq_pc',  'pc',  'pccod',  'pcempparcod'),
                                   ('seq_cpr', 'cpr', 'cprcod', 'cprempparcod'),
                                   ('seq_pv',  'pv',  'pvcod',  'pvempparcod')) as t (prefixo, tabela, numero, empresa)
    loop
        v_nome := s.prefixo || p_empresa::text;
        if to_regclass(v_nome) is null then
            execute format('create sequence %I start 1', v_nome);
            if (select count(*) from information_schema.columns
                 where table_schema = current_schema() and table_name = s.tabela
                   and column_name in (s.numero, s.empresa)) = 2 then
                execute format('select max(%I) from %I where %I = $1', s.numero, s.tabela, s.empresa)
                   into v_maior using p_empresa;
                if v_maior is not null and v_maior > 0 then
                    perform setval(v_nome::regclass, v_maior);
                end if;
            end if;
        end if;
    end loop;
end;
$$;

-- Every company gets its series with its row, in the same transaction, whoever inserts it.
create or replace function f_emp_criar_sequencias() returns trigger language plpgsql as $$
begin
    perform f_criar_sequencias_empresa(new.empparcod);
    return new;
end;
$$;
drop trigger if exists emp_criar_sequencias on emp;
create trigger emp_criar_sequencias after insert on emp
    for each row execute function f_emp_criar_sequencias();

select f_criar_sequencias_empresa(empparcod) from emp where empparcod > 0;
