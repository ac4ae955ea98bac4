-- Collection of receivable documents: the protest record, bordereaux of collectors and the
-- collection contract of invoices.
alter table doc
    add column if not exists docprotestodt          timestamp,
    add column if not exists docprotestousuparcod   integer,
    add column if not exists doc_valor_protesto     numeric(15,2),
    add column if not exists doc_orgao_protesto     varchar(254),
    add column if not exists doc_cart_codigo        integer default 1,
    add column if not exists docimpresso            char(1) default 'N',
    add column if not exists docbordcod             integer default 0;
alter table doc alter column docimpresso set default 'N';
update doc set docbordcod = 0 where docbordcod is null;
alter table doc alter column docbordcod set default 0;
alter table doc alter column docbordcod set not null;
create index if not exists doc_bordero on doc (docbordcod) where docbordcod <> 0;

-- a bordereau hands documents to a collector; a document belongs to one live bordereau
create sequence if not exists bordero_bordcod_seq;
create table if not exists bordero (
    bordcod            integer primary key default nextval('bordero_bordcod_seq'),
    bordempparcod      integer,
    bordcadusuparcod   integer,
    bordcadhorario     timestamp,
    bordaltusuparcod   integer,
    bordalthorario     timestamp,
    bordacao           text,
    bordsta            char(2) not null default 'AA',
    bordrespparcod     integer not null,
    bordobs            varchar(254)
);
alter sequence bordero_bordcod_seq owned by bordero.bordcod;

alter table nf add column if not exists nf_numcontrato varchar(254);
