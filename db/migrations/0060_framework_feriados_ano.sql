-- Holidays of one year only, the movable feasts the system writes per year, and whether
-- the company works on Saturdays.

alter table feriados rename column fer_des to fer_desc;
alter table feriados alter column fer_desc type varchar(254);
-- the year of a holiday of one year only; null for every year
alter table feriados add column fer_ano varchar(4);

-- day, month and year are written as plain numbers without leading zeros ("5", "12"),
-- so lookups compare them as text; "2D" is the second Sunday of the month
update feriados set fer_dia = ltrim(btrim(fer_dia), '0') where fer_dia <> '2D';
update feriados set fer_mes = ltrim(btrim(fer_mes), '0');
alter table feriados
    add constraint feriados_dia_ck check (fer_dia ~ '^([1-9]|[12][0-9]|3[01]|2D)$'),
    add constraint feriados_mes_ck check (fer_mes ~ '^([1-9]|1[0-2])$'),
    add constraint feriados_ano_ck check (fer_ano is null or fer_ano ~ '^[1-9][0-9]{3}$'),
    add constraint feriados_fixo_ck check (fer_fixo in ('S', 'N')),
    add constraint feriados_movel_ano_ck check (fer_fixo = 'S' or fer_ano is not null);

-- each movable feast once per year, however many workstations generate them at once
create unique index feriados_movel_un on feriados (fer_ano, fer_desc) where fer_fixo = 'N';

create index feriadosmv_data on feriadosmv (fermv_data);

alter table conf add column if not exists conf_trab_sabado char(1) not null default 'N';
