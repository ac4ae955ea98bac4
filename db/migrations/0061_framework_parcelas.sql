-- Due dates of instalments: whether they keep to weekdays and avoid holidays.
alter table conf add column if not exists conf_parcdiasemana char(1) not null default 'N';
alter table conf add column if not exists conf_parcferiado char(1) not null default 'N';

-- Payment plans: the day list of the instalments and their number.
create sequence if not exists plpg_plpgcod_seq;
create table if not exists plpg (
    plpgcod      integer primary key default nextval('plpg_plpgcod_seq'),
    plpgdes      varchar(254) not null default '',
    plpgcondicao varchar(254) not null default '',
    plpgnumparc  integer not null default 0
);
