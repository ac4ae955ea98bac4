-- Sales orders: the header and item columns of both generations, the status history, the
-- negotiated instalments, the log of removed items, the special-discount requests and the
-- discount rules. Columns other modules created stay as they are.
alter table pv
    add column if not exists pvcadhorario          timestamp,
    add column if not exists pvnumped              varchar(20),
    add column if not exists pvcanal               varchar(2) not null default '',
    add column if not exists pvcol                 integer not null default 0,
    add column if not exists pvtccod               integer,
    add column if not exists pvvltotalate          numeric(15,2) not null default 0,
    add column if not exists pvvldesc              numeric(15,2) not null default 0,
    add column if not exists pvvlfrete             numeric(15,2) not null default 0,
    add column if not exists pvvlseguro            numeric(15,2) not null default 0,
    add column if not exists pvindice              numeric(15,6) not null default 0,
    add column if not exists pvrcaauxparcod        integer,
    add column if not exists pvsupparcod           integer,
    add column if not exists pvpedcli              varchar(15),
    add column if not exists pvdtprog              date,
    add column if not exists pvnomecliente         varchar(80),
    add column if not exists pvecfnumserie         varchar(40),
    add column if not exists pvecfcpf              varchar(14),
    add column if not exists pvfvcodrem            varchar(40),
    add column if not exists pvtmecod              integer,
    add column if not exists pvdescpvcod           integer,
    add column if not exists pvbloq                varchar(1) not null default 'N',
    add column if not exists pvbloqobs             text,
    add column if not exists pvtipofrete           varchar(1) not null default '0',
    add column if not exists pvcliendcod           integer,
    add column if not exists pvsit                 varchar(20) not null default '',
    add column if not exists pvpropcod             integer,
    add column if not exists pvmetrocubico         numeric(15,6) not null default 0,
    add column if not exists pvrefnfcod            integer,
    add column if not exists pvobsped              varchar(254),
    add column if not exists pvobsmapa             varchar(254),
    add column if not exists pvobsnf               varchar(254),
    add column if not exists pvfvresposta          text,
    add column if not exists pvfvenvio             text,
    add column if not exists pvacao                text,
    add column if not exists pvcbopcod             integer,
    -- the older generation
    add column if not exists pvca                  varchar(2),
    add column if not exists pvparcod              integer,
    add column if not exists pvppcod               integer,
    add column if not exists pvclpcod              integer,
    add column if not exists pvclpcodate           integer,
    add column if not exists pvvt                  numeric(15,2) not null default 0,
    add column if not exists pvvtate               numeric(15,2) not null default 0,
    add column if not exists pvvtatecar            numeric(15,2) not null default 0,
    add column if not exists pvqtdetitens          numeric(15,4) not null default 0,
    add column if not exists pvqtdetitensate       numeric(15,4) not null default 0,
    add column if not exists pvdlanc               timestamp,
    add column if not exists pvdprog               date,
    add column if not exists pvobs                 text,
    add column if not exists pvobspv               text,
    add column if not exists pvobsmap              text,
    add column if not exists pvdadoscob            text,
    add column if not exists pvretornofv           text,
    add column if not exists pvreceberfv           text,
    add column if not exists pvcodrem              varchar(10),
    add column if not exists pvdesc                numeric(15,2) not null default 0,
    add column if not exists pvfrete               numeric(15,2) not null default 0,
    add column if not exists pv_seguro             numeric(15,2) not null default 0,
    add column if not exists pvufmf                varchar(2),
    add column if not exists pvavalparcod          integer,
    add column if not exists pvrcaaltparcod        integer,
    add column if not exists pvpesob               numeric(15,4) not null default 0;
alter table pv alter column pvsta set default 'AA';
create index if not exists pv_digitando on pv (pvempparcod, pvcadusuparcod) where pvsit = 'DIGITANDO';

alter table pvi
    add column if not exists pviuvedes         varchar(60),
    add column if not exists pvivltab          numeric(15,6) not null default 0,
    add column if not exists pvivltotal        numeric(15,2) not null default 0,
    add column if not exists pvicustocompra    numeric(15,6) not null default 0,
    add column if not exists pvicustoreal      numeric(15,6) not null default 0,
    add column if not exists pvipromcod        integer,
    add column if not exists pvidescqtdecod    integer,
    add column if not exists pvivlst           numeric(15,2) not null default 0,
    add column if not exists pvivlipi          numeric(15,2) not null default 0,
    add column if not exists pvibasedebcred    numeric(15,2) not null default 0,
    add column if not exists pvidescflex       numeric(9,4) not null default 0,
    add column if not exists pviinfadprod      varchar(254),
    add column if not exists pvipedcli         integer,
    add column if not exists pvimetrocubico    numeric(15,6) not null default 0,
    add column if not exists pvicanal          varchar(2),
    add column if not exists pvicadusuparcod   integer,
    add column if not exists pvicadhorario     timestamp,
    add column if not exists pvialtusuparcod   integer,
    add column if not exists pvialthorario     timestamp,
    -- the older generation
    add column if not exists pviuvessegcod     integer,
    add column if not exists pvivv             numeric(15,6) not null default 0,
    add column if not exists pvivvate          numeric(15,2) not null default 0,
    add column if not exists pvi_val_vendido   numeric(15,2) not null default 0;

-- Pairs of columns of the two generations naming one fact are kept equal here, whichever
-- generation a writer uses: channel, representative, plan (plpg code), unit value and
-- packaging. When a writer changes one of a pair, that one wins.
create or replace function f_pv_pares() returns trigger language plpgsql as $$
begin
    if tg_op = 'INSERT' then
        new.pvcanal := coalesce(nullif(new.pvcanal, ''), new.pvca, '');
        new.pvca := new.pvcanal;
        new.pvrcaparcod := coalesce(new.pvrcaparcod, new.pvparcod);
        new.pvparcod := new.pvrcaparcod;
        new.pvplpgcod := coalesce(new.pvplpgcod, new.pvppcod);
        new.pvppcod := new.pvplpgcod;
    else
        if new.pvca is distinct from old.pvca and new.pvcanal is not distinct from old.pvcanal then
            new.pvcanal := coalesce(new.pvca, '');
        end if;
        new.pvca := new.pvcanal;
        if new.pvparcod is distinct from old.pvparcod and new.pvrcaparcod is not distinct from old.pvrcaparcod then
            new.pvrcaparcod := new.pvparcod;
        end if;
        new.pvparcod := new.pvrcaparcod;
        if new.pvppcod is distinct from old.pvppcod and new.pvplpgcod is not distinct from old.pvplpgcod then
            new.pvplpgcod := new.pvppcod;
        end if;
        new.pvppcod := new.pvplpgcod;
    end if;
    return new;
end $$;
drop trigger if exists pv_pares on pv;
create trigger pv_pares before insert or update on pv for each row execute function f_pv_pares();

create or replace function f_pvi_pares() returns trigger language plpgsql as $$
begin
    if tg_op = 'INSERT' then
        if new.pvivlven = 0 and new.pvivv <> 0 then new.pvivlven := new.pvivv; end if;
        new.pvivv := new.pvivlven;
        new.pviuvessegcod := coalesce(new.pviuvessegcod, new.pviuvecod);
        new.pviuvecod := coalesce(new.pviuvecod, new.pviuvessegcod);
    else
        if new.pvivv is distinct from old.pvivv and new.pvivlven is not distinct from old.pvivlven then
            new.pvivlven := new.pvivv;
        end if;
        new.pvivv := new.pvivlven;
        if new.pviuvessegcod is distinct from old.pviuvessegcod and new.pviuvecod is not distinct from old.pviuvecod then
            new.pviuvecod := new.pviuvessegcod;
        end if;
        new.pviuvessegcod := new.pviuvecod;
    end if;
    return new;
end $$;
drop trigger if exists pvi_pares on pvi;
create trigger pvi_pares before insert or update on pvi for each row execute function f_pvi_pares();
update pv set pvca = pvcanal where pvca is distinct from pvcanal;
update pvi set pviuvessegcod = pviuvecod where pviuvessegcod is distinct from pviuvecod;

-- Status history.
create table if not exists pvs (
    pvspvempparcod integer not null,
    pvspvcod       integer not null,
    pvsparcod      integer,
    pvspvsta       varchar(2) not null,
    pvsdhi         timestamp not null default now(),
    pvsdhf         timestamp,
    pvsobs         varchar(254),
    pvspvtccod     integer,
    pvspvppcod     integer
);
create index if not exists pvs_pedido on pvs (pvspvcod, pvspvempparcod);

-- Negotiated instalments.
create table if not exists pvplpg (
    pvplpgpvcod  integer not null references pv (pvcod) on delete cascade,
    pvplpgparc   integer not null,
    pvplpgtccod  integer,
    pvplpgdtvenc date,
    pvplpgv      numeric(15,2) not null default 0,
    primary key (pvplpgpvcod, pvplpgparc)
);

-- Items removed while an order was edited (inserted positionally).
create table if not exists pvix (
    pvixpvempparcod integer,
    pvixpvcod       integer,
    pvixprocod      integer,
    pvixuvessegcod  integer,
    pvixqtde        numeric(15,4),
    pvixvv          numeric(15,6),
    pvixfunparcod   integer,
    pvdxedx         timestamp
);

-- Diagnostic log of the reservation of new orders.
create table if not exists aux_info_est (
    aux_info text
);

-- Older plan table: one row per plpg plan, kept by the trigger below.
create table if not exists pp (
    ppcod       integer primary key,
    ppdes       varchar(254) not null default '',
    pp_pz_medio integer not null default 0,
    ppclpcod    integer
);
-- (the price functions may have made the table first)
alter table pp
    add column if not exists pp_pz_medio integer not null default 0,
    add column if not exists ppclpcod    integer;
alter table pp alter column ppdes type varchar(254);
create or replace function f_plpg_pp() returns trigger language plpgsql as $$
begin
    if tg_op = 'DELETE' then
        delete from pp where ppcod = old.plpgcod;
        return old;
    end if;
    insert into pp (ppcod, ppdes, pp_pz_medio, ppclpcod)
    values (new.plpgcod, new.plpgdes, new.plpgpzmedio, new.plpgcol)
    on conflict (ppcod) do update set ppdes = excluded.ppdes, pp_pz_medio = excluded.pp_pz_medio, ppclpcod = excluded.ppclpcod;
    return new;
end $$;
drop trigger if exists plpg_pp on plpg;
create trigger plpg_pp after insert or update or delete on plpg for each row execute function f_plpg_pp();
insert into pp (ppcod, ppdes, pp_pz_medio, ppclpcod)
select plpgcod, plpgdes, plpgpzmedio, plpgcol from plpg on conflict (ppcod) do nothing;

-- Special plans of a customer and the rep's commission by charge type.
create table if not exists clipp (
    clippcliparcod    integer not null,
    clippppcod        integer not null,
    clippclpcod       integer,
    clipp_pp_pz_medio integer not null default 0,
    primary key (clippcliparcod, clippppcod)
);
alter table clipp
    add column if not exists clippclpcod       integer,
    add column if not exists clipp_pp_pz_medio integer not null default 0;
create table if not exists crtc (
    crtccrcod     integer not null,
    crtctccod     integer not null,
    crtcempparcod integer not null,
    crtcperccom   numeric(9,4) not null default 0,
    primary key (crtccrcod, crtctccod, crtcempparcod)
);

-- Special-discount requests: at most one open whole-order request per order and one open
-- request per item line.
create sequence if not exists descpv_descpvcod_seq;
create table if not exists descpv (
    descpvcod              integer primary key,
    descpvcadusuparcod     integer,
    descpvcadhorario       timestamp,
    descpvacao             text,
    descpvtipo             varchar(1) not null,
    descpvpvcod            integer not null,
    descpvpviprocod        integer not null default 0,
    descpvpviseq           integer not null default 0,
    descpvdesctab          numeric(9,4) not null default 0,
    descpvdescsolicitado   numeric(9,4) not null default 0,
    descpvvlmin            numeric(15,2) not null default 0,
    descpvvlminsolicitado  numeric(15,2) not null default 0,
    descpvparecerusuparcod integer default 0,
    descpvparecerhorario   timestamp,
    descpvparecer          varchar(1),
    descpvparecerobs       text,
    constraint descpv_tipo check (descpvtipo in ('P', 'I'))
);
create index if not exists descpv_pedido on descpv (descpvpvcod);
create unique index if not exists descpv_aberta_pedido on descpv (descpvpvcod)
    where descpvtipo = 'P' and (coalesce(descpvparecerusuparcod, 0) = 0 or descpvparecer = 'N');
create unique index if not exists descpv_aberta_item on descpv (descpvpvcod, descpvpviprocod, descpvpviseq)
    where descpvtipo = 'I' and (coalesce(descpvparecerusuparcod, 0) = 0 or descpvparecer = 'N');

-- Discount rules for orders.
create sequence if not exists descontopv_descpvcod_seq;
create table if not exists descontopv (
    descpvcod          integer primary key,
    descpvcadusuparcod integer,
    descpvcadhorario   timestamp,
    descpvaltusuparcod integer,
    descpvalthorario   timestamp,
    descpvacao         text,
    descpvsta          varchar(1) not null default 'D',
    descpvrcaparcod    integer,
    descpvcliparcod    integer,
    descpvplpgcod      integer,
    descpvperc         numeric(9,4) not null,
    constraint descontopv_sta check (descpvsta in ('D', 'U')),
    constraint descontopv_perc check (descpvperc > 0)
);
