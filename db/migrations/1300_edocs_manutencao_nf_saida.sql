-- The fiscal columns of an invoice item that the maintenance of issued outgoing invoices
-- shows and corrects besides those the invoicing writes: exempt and other values, the ST
-- margin (IVA) and the expenses not apportioned / apportioned.
alter table nfi
    add column if not exists nfivlisento    numeric(15,2) not null default 0,
    add column if not exists nfivloutros    numeric(15,2) not null default 0,
    add column if not exists nfialiqiva     numeric(15,4) not null default 0,
    add column if not exists nfivldespnrat  numeric(15,2) not null default 0,
    add column if not exists nfivldesprat   numeric(15,2) not null default 0;
