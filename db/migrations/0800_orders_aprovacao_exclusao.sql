-- Approval of orders: the sales reps' commission by product class (crce) and by charge type
-- (crtc), frozen on the items when an order is approved; the operation the order report
-- counts apart (a company setting, 213 by default); the proposals an order may be made from.
create table if not exists crce (
    crcecrcod     integer not null,
    crcececod     integer not null,
    crceempparcod integer not null,
    primary key (crcecrcod, crcececod, crceempparcod)
);
alter table crce
    add column if not exists crceperccom   numeric(9,4) not null default 0,
    add column if not exists crcepercdesc  numeric(9,4) not null default 0,
    add column if not exists crcepercded   numeric(9,4) not null default 0,
    add column if not exists crcepercinter numeric(9,4) not null default 0,
    add column if not exists crcepercmin   numeric(9,4) not null default 0,
    add column if not exists crcecarencia  integer not null default 0;
alter table crtc
    add column if not exists crtcpercdesc numeric(9,4) not null default 0,
    add column if not exists crtcpercded  numeric(9,4) not null default 0;

alter table pvi
    add column if not exists pvicecod            integer,
    add column if not exists pvicrcecrcod        integer,
    add column if not exists pvicrceperccom      numeric(9,4),
    add column if not exists pvicrcepercdesc     numeric(9,4),
    add column if not exists pvicrcepercded      numeric(9,4),
    add column if not exists pvicrcepercinter    numeric(9,4),
    add column if not exists pvicrcepercmin      numeric(9,4),
    add column if not exists pvicrcecarencia     integer,
    add column if not exists pvialtcrcecrcod     integer,
    add column if not exists pvialtcrceperccom   numeric(9,4),
    add column if not exists pvialtcrcepercdesc  numeric(9,4),
    add column if not exists pvialtcrcepercded   numeric(9,4),
    add column if not exists pvialtcrcepercinter numeric(9,4),
    add column if not exists pvialtcrcepercmin   numeric(9,4),
    add column if not exists pvialtcrcecarencia  integer,
    add column if not exists pvicrtcperccom      numeric(9,4),
    add column if not exists pvicrtcpercdesc     numeric(9,4),
    add column if not exists pvicrtcpercded      numeric(9,4);

-- the operation whose orders the order count panel shows apart
alter table conf add column if not exists conf_opnf_pedido_especial integer not null default 213;

-- proposals (quotations typed apart) and their items, imported into a new order
create table if not exists pi (
    picod  integer primary key
);
alter table pi
    add column if not exists piempparcod  integer not null default 0,
    add column if not exists pinum        integer,
    add column if not exists picliparcod  integer,
    add column if not exists picadhorario timestamp,
    add column if not exists pivl         numeric(15,2) not null default 0,
    add column if not exists piobs        text,
    add column if not exists pista        varchar(2) not null default 'AA';
create table if not exists pii (
    piipicod  integer not null references pi (picod) on delete cascade,
    piiprocod integer not null
);
alter table pii add column if not exists piiqtde numeric(15,4) not null default 0;
create index if not exists pii_pi on pii (piipicod);
alter table pv add column if not exists pvpropcod integer;
