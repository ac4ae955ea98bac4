-- Drivers, promoters, supervisors and suppliers' representatives: each a role of a party,
-- keyed by the party code, with the sales-staff category that classifies the first three;
-- and what the deletes of these roles look up in other registers (invoices, orders,
-- customers, sales representatives, supplier categories, purchase orders). Tables of
-- registers built elsewhere are created here only when missing; their own migrations
-- extend them.

-- sales-staff categories
create sequence if not exists seq_cr;
create table if not exists cr (
    crcod integer primary key
);
alter table cr
    add column if not exists crdes varchar(40) not null default '';

create table if not exists mot (
    motparcod integer primary key references par (parcod)
);
alter table mot
    add column if not exists motcrcod       integer,
    add column if not exists motcnhcat      varchar(2),
    add column if not exists motcnhreg      varchar(30),
    add column if not exists motcnhemissao  date,
    add column if not exists motcnhvalidade date,
    add column if not exists motbloqauto    char(1) not null default 'N';
create index if not exists mot_motcrcod on mot (motcrcod);

create table if not exists prom (
    promparcod integer primary key references par (parcod)
);
alter table prom
    add column if not exists promcrcod integer;

-- The supervisor's party code is kept in two columns: supparcod (the key) and sup_parcod,
-- which shared datasets and report joins read. The trigger keeps them equal for every writer.
alter table supervisor
    add column if not exists supcrcod   integer,
    add column if not exists sup_parcod integer;
update supervisor set sup_parcod = supparcod where sup_parcod is distinct from supparcod;
create or replace function f_supervisor_sup_parcod() returns trigger language plpgsql as $$
begin
    if new.supparcod is null then
        new.supparcod := new.sup_parcod;
    end if;
    new.sup_parcod := new.supparcod;
    return new;
end;
$$;
drop trigger if exists supervisor_sup_parcod on supervisor;
create trigger supervisor_sup_parcod before insert or update on supervisor
    for each row execute function f_supervisor_sup_parcod();

create table if not exists rep (
    repparcod integer primary key references par (parcod)
);

-- what the role deletes look up
alter table nf
    add column if not exists nfmotparcod integer,
    add column if not exists nfsupparcod integer;
create index if not exists nf_nfmotparcod on nf (nfmotparcod);
create index if not exists nf_nfsupparcod on nf (nfsupparcod);

alter table pv
    add column if not exists pvsupparcod integer;
create index if not exists pv_pvsupparcod on pv (pvsupparcod);

alter table cli
    add column if not exists clipromparcod integer;
create index if not exists cli_clipromparcod on cli (clipromparcod);

alter table rca
    add column if not exists rcasupparcod integer;
create index if not exists rca_rcasupparcod on rca (rcasupparcod);

-- supplier categories served by a suppliers' representative, per company
create table if not exists fcr (
    fcrforparcod integer not null,
    fcrempparcod integer not null
);
alter table fcr
    add column if not exists fcrrepparcod integer;
create index if not exists fcr_fcrrepparcod on fcr (fcrrepparcod);
create index if not exists fcr_fcrempparcod on fcr (fcrempparcod);

-- purchase orders: their company, representative and the users who created and changed them
create table if not exists pc (
    pccod integer not null
);
alter table pc
    add column if not exists pcempparcod    integer,
    add column if not exists pcrepparcod    integer,
    add column if not exists pccadusuparcod integer,
    add column if not exists pcaltusuparcod integer;
create index if not exists pc_pcrepparcod on pc (pcrepparcod);
create index if not exists pc_pcempparcod on pc (pcempparcod, pccod);
