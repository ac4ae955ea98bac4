-- Cost centres as a tree: each centre's superior (cc_pai_id), its level computed on save, its
-- active flag, and a code unique among all centres (blank codes of older rows aside), which the
-- database keeps even when two users save the same new code at once. A centre in use, or with
-- a child, is never deleted: the database checks it again inside the delete's transaction.

create sequence if not exists seq_cc;
select setval('seq_cc', (select coalesce(max(cc_id), 0) from centro_custo) + 1, false);

alter table centro_custo
    add column if not exists cc_codigo  varchar(30) not null default '',
    add column if not exists cc_pai_id  integer,
    add column if not exists cc_ativo   char(1) not null default 'S';
create unique index if not exists centro_custo_codigo on centro_custo (cc_codigo) where cc_codigo <> '';
create index if not exists centro_custo_pai on centro_custo (cc_pai_id);

create or replace function f_centro_custo_exclusao() returns trigger language plpgsql as $$
declare
    v_filho varchar;
begin
    if exists (select 1 from cxmv where cxmv_cc_id = old.cc_id) then
        raise exception 'Exclusão Rejeitada. Centro de Custo está sendo utilizado em Movimentação de caixa!';
    end if;
    if exists (select 1 from cpr where cpr_cc_id = old.cc_id) then
        raise exception 'Exclusão Rejeitada. Centro de Custo está sendo utilizado em Contas a Pagar/Receber (CPR)!';
    end if;
    if exists (select 1 from doc where doc_cc_id = old.cc_id) then
        raise exception 'Exclusão Rejeitada. Centro de Custo está sendo utilizado em Contas a Pagar/Receber (DOC)!';
    end if;
    select cc_descricao into v_filho from centro_custo where cc_pai_id = old.cc_id limit 1;
    if found then
        raise exception 'Exclusão Rejeitada. Centro de Custo já é SUPERIOR do Centro de Custo %!', v_filho;
    end if;
    if exists (select 1 from opnf where opnf_cc_id = old.cc_id) then
        raise exception 'Exclusão Rejeitada. Centro de Custo está sendo utilizada em Operações da Nota Fiscal!';
    end if;
    return old;
end;
$$;
drop trigger if exists centro_custo_exclusao on centro_custo;
create trigger centro_custo_exclusao before delete on centro_custo for each row execute function f_centro_custo_exclusao();

-- Portfolios of receivable documents (the portfolio transfer completes them).
create sequence if not exists seq_carteiras;
create table if not exists carteiras (
    cartcod  integer primary key default nextval('seq_carteiras')
);
alter table carteiras add column if not exists cartdes varchar(60) not null default '';
