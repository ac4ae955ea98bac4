-- Payrolls: the head (folha, one per month code and year over the whole database) and one
-- line per employee (folhai), amounts in reais and percentages in percent points.
create sequence if not exists folha_folhacod_seq;
create table if not exists folha (
    folhacod integer primary key
);
alter table folha
    add column if not exists folhacadusuparcod integer,
    add column if not exists folhacadhorario   timestamp,
    add column if not exists folhaaltusuparcod integer,
    add column if not exists folhaalthorario   timestamp,
    add column if not exists folhades          varchar(80) not null default '',
    add column if not exists folhames          integer not null default 0,
    add column if not exists folhaano          integer not null default 0,
    add column if not exists folhasta          char(1) not null default 'A',
    add column if not exists folhacontacod     integer,
    add column if not exists folhatccod        integer,
    add column if not exists folhadtvenc       date;
-- two workstations creating the same month: the second one is refused
create unique index if not exists folha_mes_ano on folha (folhames, folhaano);
do $$
begin
    if not exists (select 1 from pg_constraint where conname = 'folha_sta_valida') then
        alter table folha add constraint folha_sta_valida check (folhasta in ('A', 'G'));
        alter table folha add constraint folha_mes_valido check (folhames between 1 and 14);
    end if;
end;
$$;

create table if not exists folhai (
    folhaifolhacod  integer not null references folha (folhacod) on delete cascade,
    folhaifunparcod integer not null,
    primary key (folhaifolhacod, folhaifunparcod)
);
alter table folhai
    add column if not exists folhaicentrocustocod              integer,
    add column if not exists folhaivalida                      char(1) not null default 'N',
    add column if not exists folhaiobs                         varchar(254),
    add column if not exists folhaiadiantsalario               numeric(14,4),
    add column if not exists folhaisalarioliq                  numeric(14,4),
    add column if not exists folhaiajudacusto                  numeric(14,4),
    add column if not exists folhaidesconto                    numeric(14,4),
    add column if not exists folhaisalario                     numeric(14,4),
    add column if not exists folhaiadicional                   numeric(14,4),
    add column if not exists folhaivlsalario                   numeric(14,4),
    add column if not exists folhaivlsalariocivil              numeric(14,4),
    add column if not exists folhaivlsalariofam                numeric(14,4),
    add column if not exists folhaivlgratificacao              numeric(14,4),
    add column if not exists folhaivlquinquenio                numeric(14,4),
    add column if not exists folhaipercinsalubridade           numeric(14,4),
    add column if not exists folhaivlhoraextra                 numeric(14,4),
    add column if not exists folhaivlassiduidade               numeric(14,4),
    add column if not exists folhaivladicionalnoturno          numeric(14,4),
    add column if not exists folhaivldescansosemanalremunerado numeric(14,4),
    add column if not exists folhaivlcomissao                  numeric(14,4),
    add column if not exists folhaivlfalta                     numeric(14,4),
    add column if not exists folhaipercinss                    numeric(14,4),
    add column if not exists folhaipercinssempregador          numeric(14,4),
    add column if not exists folhaipercvaletransp              numeric(14,4),
    add column if not exists folhaipercvaleref                 numeric(14,4),
    add column if not exists folhaipercvalealim                numeric(14,4),
    add column if not exists folhaivlvaletranspempregador      numeric(14,4),
    add column if not exists folhaivlvalerefempregador         numeric(14,4),
    add column if not exists folhaivlvalealimempregador        numeric(14,4),
    add column if not exists folhaivlmensalidsind              numeric(14,4),
    add column if not exists folhaipercirrf                    numeric(14,4),
    add column if not exists folhaivldescirrf                  numeric(14,4),
    add column if not exists folhaivldependirrf                numeric(14,4),
    add column if not exists folhaipercfgts                    numeric(14,4),
    add column if not exists folhaivlpensaoalimenticia         numeric(14,4);

-- the advances a payroll links, and the payroll's payables
create index if not exists cpr_folhacod on cpr (cprfolhacod) where cprfolhacod is not null;

-- the months that may still receive a payroll: every code of last year, this year and next
-- year that has none yet
create or replace view vw_folhasdisponiveis as
select a.ano, m.mescod,
       cast(case m.mescod when 1 then 'Janeiro' when 2 then 'Fevereiro' when 3 then 'Março' when 4 then 'Abril'
            when 5 then 'Maio' when 6 then 'Junho' when 7 then 'Julho' when 8 then 'Agosto' when 9 then 'Setembro'
            when 10 then 'Outubro' when 11 then 'Novembro' when 12 then 'Dezembro' when 13 then '13º Novembro'
            else '13º Dezembro' end as varchar(20)) as mesdes
  from generate_series(cast(extract(year from current_date) as integer) - 1, cast(extract(year from current_date) as integer) + 1) as a (ano)
 cross join generate_series(1, 14) as m (mescod)
 where not exists (select 1 from folha where folhaano = a.ano and folhames = m.mescod);

-- the occupation codes are the official six-digit numbers
do $$
begin
    if not exists (select 1 from pg_constraint where conname = 'cbo_cod_valido') then
        alter table cbo add constraint cbo_cod_valido check (cbocod between 1 and 999999) not valid;
    end if;
end;
$$;
