-- Settlements and the cash side's own registers: the fine charged at settlement (docmultab),
-- main account groups (grupo_princ, numbered by seq_gp; one in use by an account group is
-- never deleted, whoever deletes), and the one-row accounts configuration (confconta, row 1).

alter table doc add column if not exists docmultab numeric(15,2);

-- main account groups: the least form landed with the account registers
create sequence if not exists seq_gp;
select setval('seq_gp', (select coalesce(max(gp_id), 0) from grupo_princ) + 1, false);

create or replace function f_grupo_princ_exclusao() returns trigger language plpgsql as $$
begin
    if exists (select 1 from grupo_conta where gc_gp_id = old.gp_id) then
        raise exception 'Exclusão Rejeitada. Grupo Principal está sendo utilizado em Grupo de Contas!';
    end if;
    return old;
end;
$$;
drop trigger if exists grupo_princ_exclusao on grupo_princ;
create trigger grupo_princ_exclusao before delete on grupo_princ for each row execute function f_grupo_princ_exclusao();

-- default accounts and charge types of the automatic postings: one row for the database
create table if not exists confconta (
    confcontacod  integer primary key
);
alter table confconta
    add column if not exists confcontafolhacontacod           integer,
    add column if not exists confcontavalecontacod            integer,
    add column if not exists confcontaestornocheqdev          integer,
    add column if not exists confcontaanteciptittaxa          integer,
    add column if not exists confcontatransfcxcontacod        integer,
    add column if not exists confcontadifcxcontrcontacod      integer,
    add column if not exists cfcfolhasalariocontacod          integer,
    add column if not exists cfcfolhasalariofamcontacod       integer,
    add column if not exists cfcfolhagratificacaocontacod     integer,
    add column if not exists cfcfolhaquinqueniocontacod       integer,
    add column if not exists cfcfolhainsalubridadecontacod    integer,
    add column if not exists cfcfolhainssempregadorcontacod   integer,
    add column if not exists cfcfolhainssfuncionariocontacod  integer,
    add column if not exists cfcfolhavtempregadorcontacod     integer,
    add column if not exists cfcfolhavrempregadorcontacod     integer,
    add column if not exists cfcfolhavaempregadorcontacod     integer,
    add column if not exists cfcfolhafgtscontacod             integer,
    add column if not exists cfcfolhatccod                    integer,
    add column if not exists confcontaboliof                  integer,
    add column if not exists confcontaboljuros                integer,
    add column if not exists confcontaboltaxa                 integer,
    add column if not exists confcontataxacartao              integer,
    add column if not exists confconta_tc_sobra               integer,
    add column if not exists confconta_tc_falta               integer;
do $$
begin
    if not exists (select 1 from pg_constraint where conname = 'confconta_uma_linha') then
        alter table confconta add constraint confconta_uma_linha check (confcontacod = 1);
    end if;
end;
$$;

-- the open documents of a side, as the settlement lists them
create index if not exists doc_empresa_tipo_sta on doc (docempparcod, doctipo, docsta);
