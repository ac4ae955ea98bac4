-- Cancellation, print and volumes of invoices: what these routines read that no other
-- module has created yet, in its least form (the owners extend it).

-- Label layouts of the graphic and text volume labels: labels per row (confgetiqce).
create table if not exists confgetiq (
    confgetiqid   integer primary key,
    confgetiqdes  varchar(100) not null default ''
);
alter table confgetiq add column if not exists confgetiqce integer not null default 1;

-- The label-printer layouts (layetiq) are the product registers' migration's.

-- The status history of an invoice is searched by its natural key (print lists, the
-- history of one invoice).
create index if not exists nfs_nota on nfs (nfsnfempparcod, nfsnfnum, nfsnfserie, nfsnfparcod, nfsnfsta);
create index if not exists nf_numero on nf (nfempparcod, nfnum);
create index if not exists nf_pedido on nf (nfpvcod);
create index if not exists nf_devolucao on nf (nfdevolnfcod) where nfdevolnfcod is not null;

-- The unit cost of an invoice item when it was invoiced (the accumulated sales' cost).
alter table nfi add column if not exists nficre numeric(15,6);
