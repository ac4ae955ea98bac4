-- Holidays: fixed ones by day and month ("2D" in fer_dia marks the second Sunday of the month)
-- and moving ones by date.
create sequence if not exists seq_feriados;
create table feriados (
    fer_id    integer primary key default nextval('seq_feriados'),
    fer_des   varchar(60) not null default '',
    fer_dia   varchar(2) not null,
    fer_mes   varchar(2) not null,
    fer_fixo  char(1) not null default 'S'
);

create sequence if not exists seq_feriadosmv;
create table feriadosmv (
    fermv_id   integer primary key default nextval('seq_feriadosmv'),
    fermv_des  varchar(60) not null default '',
    fermv_data timestamp not null
);
