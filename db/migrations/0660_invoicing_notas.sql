-- Invoices: the header, items, batches and history columns that invoicing writes, under both
-- generations of names. The current names are the real facts; every older name that carries
-- the same value is kept equal to it by one trigger per table (f_nf_gemeas, f_nfi_gemeas,
-- f_nfilote_gemeas). Columns other modules created stay as they are.

-- Header, current names.
alter table nf
    add column if not exists nfalthorario            timestamp,
    add column if not exists nfhrsai                 time,
    add column if not exists nfespecie               varchar(4),
    add column if not exists nfmodelo                varchar(10),
    add column if not exists nfvlpro                 numeric(15,2) not null default 0,
    add column if not exists nfbcicms                numeric(15,2) not null default 0,
    add column if not exists nfvlicms                numeric(15,2) not null default 0,
    add column if not exists nfbcicmsst              numeric(15,2) not null default 0,
    add column if not exists nfvlicmsst              numeric(15,2) not null default 0,
    add column if not exists nfvldesc                numeric(15,2) not null default 0,
    add column if not exists nfvloutrasdesp          numeric(15,2) not null default 0,
    add column if not exists nfvlipi                 numeric(15,2) not null default 0,
    add column if not exists nfvlisento              numeric(15,2) not null default 0,
    add column if not exists nfvloutros              numeric(15,2) not null default 0,
    add column if not exists nftipofrete             char(1),
    add column if not exists nfpesobruto             numeric(15,4) not null default 0,
    add column if not exists nfpesoliq               numeric(15,4) not null default 0,
    add column if not exists nfvol                   numeric(15,4),
    add column if not exists nfnumvol                numeric(15,4),
    add column if not exists nfespecievolume         varchar(60),
    add column if not exists nfnumeracaovolume       varchar(60),
    add column if not exists nfobs                   text,
    add column if not exists nfplpgcod               integer,
    add column if not exists nftccod                 integer,
    add column if not exists nfrcaauxparcod          integer,
    add column if not exists nfcarcodorig            integer,
    add column if not exists nfordcar                integer,
    add column if not exists nfveicod                integer,
    add column if not exists nfdevolnum              integer,
    add column if not exists nfdevolserie            varchar(4),
    add column if not exists nfdevolnfcod            integer,
    add column if not exists nfmotivdevolnfcod       integer,
    add column if not exists nf_car_ordenacao        integer,
    add column if not exists nf_trocacar             char(1),
    -- the older names
    add column if not exists nfdemi                  date,
    add column if not exists nfdsai                  date,
    add column if not exists nfhsai                  time,
    add column if not exists nfdlan                  date,
    add column if not exists nfhlan                  time,
    add column if not exists nffunparcod             integer,
    add column if not exists nfvc                    numeric(15,2),
    add column if not exists nfvp                    numeric(15,2),
    add column if not exists nfvf                    numeric(15,2),
    add column if not exists nfvs                    numeric(15,2),
    add column if not exists nfvodesp                numeric(15,2),
    add column if not exists nfvodesc                numeric(15,2),
    add column if not exists nfvicms                 numeric(15,2),
    add column if not exists nfbcicmssub             numeric(15,2),
    add column if not exists nfvicmssub              numeric(15,2),
    add column if not exists nfvipi                  numeric(15,2),
    add column if not exists nfvisento               numeric(15,2),
    add column if not exists nfvoutros               numeric(15,2),
    add column if not exists nftf                    char(1),
    add column if not exists nfpesob                 numeric(15,4),
    add column if not exists nfpesol                 numeric(15,4),
    add column if not exists nfpvcarcod              integer,
    add column if not exists nfpvcarcodorig          integer,
    add column if not exists nfppcod                 integer,
    add column if not exists nfmotcod                integer,
    add column if not exists nfdevnum                integer,
    add column if not exists nfdevserie              varchar(4),
    add column if not exists nfdevpar                integer,
    add column if not exists nf_tdvnf_id             integer,
    add column if not exists nfopnfesp               varchar(4),
    add column if not exists nf_tipo_venda           char(1);

-- Items, current names.
alter table nfi
    add column if not exists nfinfempparcod          integer,
    add column if not exists nfinfparcod             integer,
    add column if not exists nfinfnum                integer,
    add column if not exists nfinfserie              varchar(5),
    add column if not exists nficadusuparcod         integer,
    add column if not exists nficadhorario           timestamp,
    add column if not exists nfiseq                  integer,
    add column if not exists nfiuvemult              numeric(15,4),
    add column if not exists nfiuvenf                char(1),
    add column if not exists nfivltabunit            numeric(15,6),
    add column if not exists nfipuvecod              integer,
    add column if not exists nfipuvedes              varchar(60),
    add column if not exists nfipuveun               varchar(10),
    add column if not exists nfipuvemult             numeric(15,4),
    add column if not exists nfipqtde                numeric(15,4),
    add column if not exists nfipvltabunit           numeric(15,6),
    add column if not exists nfipvlunit              numeric(15,6),
    add column if not exists nfivlfrete              numeric(15,2) not null default 0,
    add column if not exists nfivlseguro             numeric(15,2) not null default 0,
    add column if not exists nfivldesc               numeric(15,2) not null default 0,
    add column if not exists nfivloutrasdesp         numeric(15,2) not null default 0,
    add column if not exists nfibcicms               numeric(15,2) not null default 0,
    add column if not exists nfialiqicms             numeric(15,4) not null default 0,
    add column if not exists nfivlicms               numeric(15,2) not null default 0,
    add column if not exists nfibcicmsst             numeric(15,2) not null default 0,
    add column if not exists nfivlicmsst             numeric(15,2) not null default 0,
    add column if not exists nfivlipi                numeric(15,2) not null default 0,
    add column if not exists nficfopcod              integer,
    add column if not exists nficstcod               varchar(3),
    add column if not exists nfigtcod                integer,
    add column if not exists nfi_lote                varchar(254),
    -- the older names
    add column if not exists nfippcod                integer,
    add column if not exists nfipprocod              integer,
    add column if not exists nfipuvessegcod          integer,
    add column if not exists nfivv                   numeric(15,6),
    add column if not exists nfivtab                 numeric(15,6),
    add column if not exists nfivt                   numeric(15,2),
    add column if not exists nfivdesc                numeric(15,2),
    add column if not exists nfivodesp               numeric(15,2),
    add column if not exists nfi_frete               numeric(15,2),
    add column if not exists nfi_seguro              numeric(15,2),
    add column if not exists nfivbcicms              numeric(15,2),
    add column if not exists nfivbcicmsret           numeric(15,2),
    add column if not exists nfivret                 numeric(15,2),
    add column if not exists nfivipi                 numeric(15,2),
    add column if not exists nfigtcst                varchar(4),
    add column if not exists nfigtcfopcod            integer;

-- Batches of an item, current and older names.
alter table nfilote
    add column if not exists nfilotenfempparcod      integer,
    add column if not exists nfilotenfparcod         integer,
    add column if not exists nfilotenfnum            integer,
    add column if not exists nfilotenfserie          varchar(5),
    add column if not exists nfiloteuvecod           integer,
    add column if not exists nfiloteuvedes           varchar(60),
    add column if not exists nfiloteuveun            varchar(10),
    add column if not exists nfiloteuvemult          numeric(15,4),
    add column if not exists nfilotepuvecod          integer,
    add column if not exists nfilotepqtde            numeric(15,4),
    add column if not exists nfilotecadusuparcod     integer,
    add column if not exists nfilotecadhorario       timestamp,
    add column if not exists nfiltnfnum              integer,
    add column if not exists nfiltnfserie            varchar(5),
    add column if not exists nfiltnfparcod           integer,
    add column if not exists nfiltnfempparcod        integer,
    add column if not exists nfiltprocod             integer,
    add column if not exists nfiltuvessegcod         integer,
    add column if not exists nfiltuvemult            integer,
    add column if not exists nfiltid                 integer,
    add column if not exists nfiltnumero             varchar(254),
    add column if not exists nfiltvalidade           date,
    add column if not exists nfiltqtde               numeric(15,4);

-- The NF-e record of an invoice: who made it and when.
alter table nfe
    add column if not exists nfecadhorario           timestamp,
    add column if not exists nfecadusuparcod         integer,
    add column if not exists nfesituacao             varchar(20);

-- Number series: one counter per company and layout. elseq is the last number handed out
-- and elserie the series; elnfnum / elnfserie (the series window's names) are the same two
-- facts, kept equal by el_gemeas.
alter table lay add column if not exists laymodelo varchar(10);
alter table el
    add column if not exists elseq      integer not null default 0,
    add column if not exists elserie    varchar(4) not null default '1',
    add column if not exists elnfnum    integer,
    add column if not exists elnfserie  varchar(4),
    add column if not exists elimp      varchar(40),
    add column if not exists elqinf     integer;

-- Keeps the pairs (current, older) of a row equal: on insert an older value fills a current
-- one left empty (null, 0 or ''); on update a change of the older one alone wins; the older
-- always ends as the current. The row and its previous state as jsonb; returns the patch.
create or replace function f_gemeas_aplicar(p_novo jsonb, p_velho jsonb, p_pares text[])
returns jsonb
language plpgsql immutable as $$
declare
    i integer;
    a text;
    b text;
    v_patch jsonb := '{}'::jsonb;
    v_atual jsonb;
begin
    for i in 1 .. coalesce(array_length(p_pares, 1), 0) / 2 loop
        a := p_pares[2 * i - 1];
        b := p_pares[2 * i];
        v_atual := p_novo -> a;
        if p_velho is null then
            if (v_atual is null or v_atual = 'null'::jsonb or v_atual = '0'::jsonb or v_atual = '""'::jsonb)
               and p_novo -> b is not null and p_novo -> b <> 'null'::jsonb then
                v_atual := p_novo -> b;
            end if;
        elsif (p_novo -> b) is distinct from (p_velho -> b) and (p_novo -> a) is not distinct from (p_velho -> a) then
            v_atual := p_novo -> b;
        end if;
        v_patch := v_patch || jsonb_build_object(a, v_atual, b, v_atual);
    end loop;
    return v_patch;
end $$;

create or replace function f_nf_gemeas() returns trigger language plpgsql as $$
declare
    v jsonb;
begin
    v := f_gemeas_aplicar(to_jsonb(new), case when tg_op = 'UPDATE' then to_jsonb(old) end, array[
        'nfdtemi', 'nfdemi', 'nfdtsai', 'nfdsai', 'nfhrsai', 'nfhsai', 'nfcadusuparcod', 'nffunparcod',
        'nfvl', 'nfvc', 'nfvlpro', 'nfvp', 'nfvlfrete', 'nfvf', 'nfvlseguro', 'nfvs',
        'nfvloutrasdesp', 'nfvodesp', 'nfvldesc', 'nfvodesc', 'nfvlicms', 'nfvicms',
        'nfbcicmsst', 'nfbcicmssub', 'nfvlicmsst', 'nfvicmssub', 'nfvlipi', 'nfvipi',
        'nfvlisento', 'nfvisento', 'nfvloutros', 'nfvoutros', 'nftipofrete', 'nftf',
        'nfpesobruto', 'nfpesob', 'nfpesoliq', 'nfpesol', 'nfcarcod', 'nfpvcarcod',
        'nfcarcodorig', 'nfpvcarcodorig', 'nfplpgcod', 'nfppcod', 'nfmotparcod', 'nfmotcod',
        'nfdevolnum', 'nfdevnum', 'nfdevolserie', 'nfdevserie', 'nfmotivdevolnfcod', 'nf_tdvnf_id',
        'nfespecie', 'nfopnfesp']);
    new := jsonb_populate_record(new, v);
    if new.nfcod is null then
        new.nfcod := nextval('nf_nfcod_seq');
    end if;
    -- the launch date and time are the parts of the creation time
    if tg_op = 'INSERT' and new.nfdlan is not null and new.nfcadhorario is null then
        new.nfcadhorario := new.nfdlan + coalesce(new.nfhlan, time '00:00');
    end if;
    new.nfdlan := new.nfcadhorario::date;
    new.nfhlan := new.nfcadhorario::time;
    return new;
end $$;
drop trigger if exists nf_gemeas on nf;
create trigger nf_gemeas before insert or update on nf for each row execute function f_nf_gemeas();

-- The item's twin columns are kept by f_nfi_gemeas, whose body is db/functions/f_nfi_gemeas.sql,
-- installed after the migrations; this first form only lets the trigger be created here.
create or replace function f_nfi_gemeas() returns trigger language plpgsql as $$
begin
    return new;
end $$;
drop trigger if exists nfi_gemeas on nfi;
create trigger nfi_gemeas before insert or update on nfi for each row execute function f_nfi_gemeas();

create or replace function f_nfilote_gemeas() returns trigger language plpgsql as $$
declare
    v jsonb;
begin
    v := f_gemeas_aplicar(to_jsonb(new), case when tg_op = 'UPDATE' then to_jsonb(old) end, array[
        'nfilotenfempparcod', 'nfiltnfempparcod', 'nfilotenfparcod', 'nfiltnfparcod',
        'nfilotenfnum', 'nfiltnfnum', 'nfilotenfserie', 'nfiltnfserie', 'nfiloteprocod', 'nfiltprocod',
        'nfilotelotecod', 'nfiltid', 'nfilotepqtde', 'nfiltqtde']);
    new := jsonb_populate_record(new, v);
    if new.nfilotenfcod is null then
        select nfcod into new.nfilotenfcod from nf
         where nfempparcod = new.nfilotenfempparcod and nfparcod = new.nfilotenfparcod
           and nfnum = new.nfilotenfnum and nfserie = new.nfilotenfserie
         order by nfcod desc limit 1;
    end if;
    if new.nfiloteuvecod is null and new.nfiltuvessegcod is not null then
        select uvecod into new.nfiloteuvecod from uve
         where uveprocod = new.nfiloteprocod and uvessegcod = new.nfiltuvessegcod order by uvecod limit 1;
    end if;
    if new.nfiloteqtde is null or (tg_op = 'INSERT' and new.nfiloteqtde = 0 and coalesce(new.nfiltqtde, 0) <> 0) then
        new.nfiloteqtde := coalesce(new.nfiltqtde, 0) / greatest(coalesce(new.nfiloteuvemult, 1), 0.0001);
    end if;
    if new.nfiltvalidade is null or new.nfiltnumero is null then
        select coalesce(new.nfiltvalidade, lotedtvenc), coalesce(new.nfiltnumero, lotepartida)
          into new.nfiltvalidade, new.nfiltnumero from lote where lotecod = new.nfilotelotecod;
    end if;
    return new;
end $$;
drop trigger if exists nfilote_gemeas on nfilote;
create trigger nfilote_gemeas before insert or update on nfilote for each row execute function f_nfilote_gemeas();

create or replace function f_el_gemeas() returns trigger language plpgsql as $$
begin
    new := jsonb_populate_record(new, f_gemeas_aplicar(to_jsonb(new), case when tg_op = 'UPDATE' then to_jsonb(old) end,
                                                       array['elseq', 'elnfnum', 'elserie', 'elnfserie']));
    return new;
end $$;
drop trigger if exists el_gemeas on el;
create trigger el_gemeas before insert or update on el for each row execute function f_el_gemeas();

-- Rows stored before the triggers: the older names take the current values.
update nf set nfcod = nfcod;
update el set elseq = elseq;

-- One invoice per natural key once it has a number; the readers' paths.
create unique index if not exists nf_chave_natural_un on nf (nfempparcod, nfparcod, nfnum, nfserie) where nfnum > 0;
create index if not exists nf_nfdevolnfcod on nf (nfdevolnfcod);
create index if not exists nf_nfcarcod on nf (nfcarcod);
create index if not exists nfs_nota_status on nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta);
create index if not exists nfi_natural on nfi (nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie);
create index if not exists nfilote_nota on nfilote (nfilotenfcod, nfiloteprocod);
create index if not exists cpr_cprnfcod on cpr (cprnfcod);
create index if not exists lote_produto_validade on lote (loteprocod, lotedtvenc);

-- Stock columns the stock functions of invoicing post to (their module extends them).
alter table est add column if not exists estqtdereprocesso numeric(15,4) not null default 0;
alter table estlote add column if not exists estloteqtdepend numeric(15,4) not null default 0;
alter table estmv
    add column if not exists estmvuvecod  integer,
    add column if not exists estmvparcod  integer;
create index if not exists estmv_documento on estmv (estmvdoccod);

-- An order released by the blind conference may be invoiced (the order module owns it).
alter table pv add column if not exists pv_conf_cega_liberado char(1) not null default 'N';

-- The orders waiting for invoicing, found without reading the invoiced ones.
create index if not exists pv_a_faturar on pv (pvempparcod)
    where pvsta in ('AA', 'MP') and pvsit = 'APROVADO' and pvbloq = 'N';
