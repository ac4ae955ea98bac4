-- Management accounts and their groups as their registers keep them, the read-only management
-- balance accounts and main groups, the system accounts of reversals, and the small code
-- tables of settlement, bonus and cheque-return types. Accounts, groups and bonus types in use
-- are never deleted, and the system accounts are neither deleted nor renamed: the database
-- checks it again inside the delete's own transaction, whoever deletes.

create sequence if not exists seq_conta;
create sequence if not exists seq_gc;

create table if not exists grupo_princ (
    gp_id  integer primary key
);
alter table grupo_princ
    add column if not exists gp_descricao  varchar(60) not null default '',
    add column if not exists gp_codigo     varchar(10) not null default '';

create table if not exists contabalgerenc (
    contabalgerenccod  integer primary key
);
alter table contabalgerenc
    add column if not exists contabalgerencdescricao  varchar(100) not null default '',
    add column if not exists contabalgerencgrupo      varchar(60);

alter table grupo_conta
    add column if not exists gc_codigo  varchar(10),
    add column if not exists gc_gp_id   integer;

alter table conta
    add column if not exists conta_tipo_conta              char(1),
    add column if not exists conta_conta_contabil          varchar(50),
    add column if not exists conta_orcado_mes              numeric(15,2),
    add column if not exists conta_showtela_opnf           char(1) not null default 'S',
    add column if not exists conta_showtela_cpr            char(1) not null default 'S',
    add column if not exists conta_showtela_cxmv           char(1) not null default 'S',
    add column if not exists conta_showtela_estorno        char(1) not null default 'S',
    add column if not exists conta_showtela_antecipacao    char(1) not null default 'S',
    add column if not exists conta_showtela_renegociacao   char(1) not null default 'S',
    add column if not exists contaapresentafluxocaixa      char(1) not null default 'S',
    add column if not exists contamostradre                char(1),
    add column if not exists contaclassif                  varchar(40),
    add column if not exists contanatureza                 varchar(10),
    add column if not exists conta_contabalgerenccod       integer;

-- The system accounts (and their group), found by name and kind by the reversals.
insert into grupo_conta (gc_id, gc_descricao, gc_codigo)
select 0, 'SISTEMA', '0' where not exists (select 1 from grupo_conta where gc_id = 0);
insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)
select coalesce((select max(conta_id) from conta), 0) + n, s.nome, s.codigo, s.tipo, 'V', 'A', 0
from (values (1, 'ESTORNO BAIXA', 'S', '0.01'), (2, 'ESTORNO BAIXA', 'E', '0.02'),
             (3, 'ESTORNO DE CUSTODIA DE CHEQUE', 'S', '0.03'), (4, 'ESTORNO DE CUSTODIA DE CHEQUE', 'E', '0.04')) as s (n, nome, tipo, codigo)
where not exists (select 1 from conta c where c.conta_descricao = s.nome and c.conta_tipo = s.tipo);
select setval('seq_conta', (select coalesce(max(conta_id), 0) from conta) + 1, false);
select setval('seq_gc', (select coalesce(max(gc_id), 0) from grupo_conta) + 1, false);

-- Settlement, bonus and cheque-return types.
create sequence if not exists seq_tb;
create table if not exists tb (
    tbcod  integer primary key
);
alter table tb add column if not exists tbdes varchar(40) not null default '';

create sequence if not exists seq_tbon;
create table if not exists tbon (
    tboncod  integer primary key
);
alter table tbon
    add column if not exists tbondes        varchar(40) not null default '',
    add column if not exists tbonpp         char(1) not null default 'N',
    add column if not exists tbon_conta_id  integer;

create sequence if not exists seq_tdvch;
create table if not exists tdvch (
    tdvchcod  integer primary key
);
alter table tdvch
    add column if not exists tdvchdes     varchar(40) not null default '',
    add column if not exists tdvchalinea  integer,
    add column if not exists tdvchsigla   char(2),
    add column if not exists tdvchmotivo  varchar(60);

create or replace function f_conta_exclusao() returns trigger language plpgsql as $$
begin
    if old.conta_descricao = 'ESTORNO BAIXA' then
        raise exception 'Essa conta não pode ser excluida';
    end if;
    if exists (select 1 from tbon where tbon_conta_id = old.conta_id) then
        raise exception 'Exclusão Rejeitada. Esta Conta está sendo utilizada em Tipos de Bônus!';
    end if;
    if exists (select 1 from opnf where opnf_conta_id = old.conta_id) then
        raise exception 'Exclusão Rejeitada. Esta Conta está sendo utilizada em Operações da Nota Fiscal!';
    end if;
    if exists (select 1 from cpr where cpr_conta_id = old.conta_id) then
        raise exception 'Exclusão Rejeitada. Esta Conta está sendo utilizada em Contas!';
    end if;
    if exists (select 1 from cxmv where cxmv_conta_id = old.conta_id) then
        raise exception 'Exclusão Rejeitada. Esta Conta está sendo utilizada em Movimentos!';
    end if;
    return old;
end;
$$;
drop trigger if exists conta_exclusao on conta;
create trigger conta_exclusao before delete on conta for each row execute function f_conta_exclusao();

create or replace function f_conta_sistema() returns trigger language plpgsql as $$
begin
    if old.conta_descricao = 'ESTORNO BAIXA' and new is distinct from old then
        raise exception 'Essa conta não pode ser alterada';
    end if;
    return new;
end;
$$;
drop trigger if exists conta_sistema on conta;
create trigger conta_sistema before update on conta for each row execute function f_conta_sistema();

create or replace function f_grupo_conta_exclusao() returns trigger language plpgsql as $$
begin
    if exists (select 1 from conta where conta_gc_id = old.gc_id) then
        raise exception 'Exclusão rejeitada: este grupo possui contas vinculadas!';
    end if;
    return old;
end;
$$;
drop trigger if exists grupo_conta_exclusao on grupo_conta;
create trigger grupo_conta_exclusao before delete on grupo_conta for each row execute function f_grupo_conta_exclusao();

create or replace function f_tbon_exclusao() returns trigger language plpgsql as $$
begin
    if exists (select 1 from pctbon where pctbontboncod = old.tboncod) then
        raise exception 'Exclusão Rejeitada. Tipo de Bonificação está sendo utilizado em Bônus!';
    end if;
    return old;
end;
$$;
drop trigger if exists tbon_exclusao on tbon;
create trigger tbon_exclusao before delete on tbon for each row execute function f_tbon_exclusao();

-- Movement types are never deleted (the posting code finds them by sigla).
create or replace function f_tcxmv_exclusao() returns trigger language plpgsql as $$
begin
    raise exception 'Os tipos de movimentação do caixa não podem ser excluídos.';
end;
$$;
drop trigger if exists tcxmv_exclusao on tcxmv;
create trigger tcxmv_exclusao before delete on tcxmv for each row execute function f_tcxmv_exclusao();
