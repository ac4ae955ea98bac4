-- Parties, companies, users and sessions, company settings: the least that start-up needs.
create extension if not exists pgcrypto;

create sequence if not exists seq_par;
create table par (
    parcod      integer primary key default nextval('seq_par'),
    pardes      varchar(60) not null default '',
    parfan      varchar(60) not null default '',
    parcnpjcpf  varchar(18) not null default '',
    parierg     varchar(20) not null default '',
    parcadhorario timestamp not null default localtimestamp
);

create table emp (
    empparcod   integer primary key references par (parcod),
    empsta      char(1) not null default 'F'
);

create sequence if not exists usu_usuid_seq;
create table usu (
    usuid        integer primary key default nextval('usu_usuid_seq'),
    usulogin     char(15) not null unique,
    ususenha     text not null default '',
    usufunparcod integer not null references par (parcod)
);

create table usuemp (
    usuempfunparcod integer not null references par (parcod),
    usuempempparcod integer not null references emp (empparcod),
    primary key (usuempfunparcod, usuempempparcod)
);

create table usuonline (
    usuonlineempparcod integer not null,
    usuonlineusuparcod integer not null,
    usuonlineip        text not null default '',
    usuonlinedt        timestamp not null default localtimestamp
);
create index usuonline_usu on usuonline (usuonlineusuparcod, usuonlineempparcod);

create table conf (
    confempparcod integer primary key references emp (empparcod),
    confrelease   integer not null default 13414, -- release of the database schema
    confdirinst   text not null default '',
    confmenu      integer not null default 1
);

create table news (
    newscod     integer primary key,
    newstitulo  text not null default '',
    newstexto   text not null default '',
    newsdt      timestamp
);
