-- Customers and employees: the columns the shared routines read and write.
create table if not exists cli (
    cliparcod  integer primary key references par (parcod)
);
alter table cli
    add column if not exists cli_ie_ent             varchar(20) not null default '',
    add column if not exists cliusuparcodalterando  integer default 0;

create table if not exists fun (
    funparcod  integer primary key references par (parcod)
);
alter table fun
    add column if not exists funcxcod  integer;
