-- Charge types as their register keeps them: every flag of the window, the card fee, the
-- classification, the party and cash box attached, and the per-company link to a bank-slip
-- configuration (tbe). A charge type in use is never deleted: the check runs again inside the
-- delete's own transaction (tc_exclusao), whatever window or command deletes it.

create sequence if not exists seq_tc;
select setval('seq_tc', (select coalesce(max(tccod), 0) from tc) + 1, false);

alter table tc
    add column if not exists tcban                    integer,
    add column if not exists tcstaac                  char(1) not null default 'N',
    add column if not exists tcdispcompra             char(1) not null default 'N',
    add column if not exists tcpublica                char(1),
    add column if not exists tctransf                 char(1) not null default 'N',
    add column if not exists tc_per_alt_fat           char(1) not null default 'N',
    add column if not exists tcdisppdv                char(1) not null default 'N',
    add column if not exists tclancvlliquido          char(1),
    add column if not exists tc_usa_cod_operacao      char(1),
    add column if not exists tc_usa_tctaxacartao_doc  char(1),
    add column if not exists tcdispfv                 char(1),
    add column if not exists tctaxacartao             numeric(9,4),
    add column if not exists tctipo                   varchar(40),
    add column if not exists tcantecipavel            char(1),
    add column if not exists tcparcod                 integer,
    add column if not exists tccxcod                  integer,
    add column if not exists tc_boleto_id             integer,
    add column if not exists tcpzmediomin             integer,
    add column if not exists tcpzmediomax             integer;

-- Bank-slip configurations (their own register completes them).
create sequence if not exists seq_boleto;
create table if not exists boleto (
    bolcod  integer primary key default nextval('seq_boleto')
);
alter table boleto
    add column if not exists boldes     varchar(60) not null default '',
    add column if not exists bolcodban  integer;

-- The bank-slip configuration of a charge type, per company (one row per pair).
create table if not exists tbe (
    tbeempparcod  integer not null,
    tbetccod      integer not null,
    tbebolcod     integer,
    primary key (tbeempparcod, tbetccod)
);

-- Purchase-order bonuses that name a charge type and a bonus type (purchasing completes them).
create table if not exists pctbon (
    pctbonpccod    integer not null
);
alter table pctbon
    add column if not exists pctbontccod    integer,
    add column if not exists pctbontboncod  integer;
create index if not exists pctbon_tc on pctbon (pctbontccod);
create table if not exists pcib (
    pcibpctbonpccod  integer not null
);
alter table pcib add column if not exists pcibpctbontccod integer;
create index if not exists pcib_tc on pcib (pcibpctbontccod);

create or replace function f_tc_exclusao() returns trigger language plpgsql as $$
begin
    if exists (select 1 from pcib where pcibpctbontccod = old.tccod) then
        raise exception 'Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Itens Bonificados!';
    end if;
    if exists (select 1 from pctbon where pctbontccod = old.tccod) then
        raise exception 'Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Bônus de Pedidos de Compra!';
    end if;
    if exists (select 1 from cprpg where cprpgtccod = old.tccod) then
        raise exception 'Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Parcelas da Nota Fiscal!';
    end if;
    delete from tbe where tbetccod = old.tccod;
    return old;
end;
$$;
drop trigger if exists tc_exclusao on tc;
create trigger tc_exclusao before delete on tc for each row execute function f_tc_exclusao();
