-- General label layouts (sheets of labels on an ordinary printer): the printer, paper and
-- font, the sheet's margins, the size and inner margins of one label, its lines and
-- characters, and the rows and columns of labels a sheet carries (lengths in centimetres).
-- The id is given by the database on insert.
create table if not exists confgetiq (
    confgetiqid   integer primary key,
    confgetiqdes  varchar(254) not null default ''
);
alter table confgetiq alter column confgetiqdes type varchar(254);
create sequence if not exists confgetiq_confgetiqid_seq owned by confgetiq.confgetiqid;
select setval('confgetiq_confgetiqid_seq', greatest((select max(confgetiqid) from confgetiq), 0) + 1, false);
alter table confgetiq alter column confgetiqid set default nextval('confgetiq_confgetiqid_seq');
alter table confgetiq
    add column if not exists confgetiqimpr  varchar(254) not null default '',
    add column if not exists confgetiqpag   varchar(60) not null default '',
    add column if not exists confgetiqfonte varchar(254) not null default '',
    add column if not exists confgetiqms    numeric(12,2) not null default 0,
    add column if not exists confgetiqme    numeric(12,2) not null default 0,
    add column if not exists confgetiqew    numeric(12,2) not null default 0,
    add column if not exists confgetiqeh    numeric(12,2) not null default 0,
    add column if not exists confgetiqems   numeric(12,2) not null default 0,
    add column if not exists confgetiqeme   numeric(12,2) not null default 0,
    add column if not exists confgetiqeql   integer not null default 0,
    add column if not exists confgetiqecar  integer not null default 0,
    add column if not exists confgetiqle    integer not null default 0,
    add column if not exists confgetiqce    integer not null default 1,
    add column if not exists confgetiqusrid integer,
    add column if not exists confgetiqdt    timestamp;

-- the company's layout of the volume labels (a layout named here cannot be deleted)
alter table conf add column if not exists conflaycntuetiq integer not null default 0;
