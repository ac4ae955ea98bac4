-- Invoicing of orders: the customer's own payment condition for a plan (kind 1: a list of
-- days), the order's companion shipment invoice, the packaging an order line had before the
-- automatic packaging conversion (kept on the line and copied to the invoice item) and the
-- PIS/COFINS columns the item copies from its operation or stock row.
alter table clipp
    add column if not exists clipptipo integer not null default 1,
    add column if not exists clippparc varchar(254) not null default '';
alter table pv add column if not exists pvacompanhamento char(1) not null default 'N';
alter table pvi
    add column if not exists pvi_orig_uvessegcod integer,
    add column if not exists pvi_orig_uveun      varchar(10),
    add column if not exists pvi_orig_uvemult    numeric(15,4),
    add column if not exists pvi_orig_qtde       numeric(15,4),
    add column if not exists pvi_orig_qtdeate    numeric(15,4),
    add column if not exists pvi_orig_qtdeatecar numeric(15,4),
    add column if not exists pvi_orig_vv         numeric(15,4),
    add column if not exists pvi_orig_vvate      numeric(15,4);
alter table nfi
    add column if not exists nfi_orig_uvessegcod integer,
    add column if not exists nfi_orig_uveun      varchar(10),
    add column if not exists nfi_orig_uvemult    numeric(15,4),
    add column if not exists nfi_orig_qtde       numeric(15,4),
    add column if not exists nfi_orig_qtdeate    numeric(15,4),
    add column if not exists nfi_orig_qtdeatecar numeric(15,4),
    add column if not exists nfi_orig_vv         numeric(15,4),
    add column if not exists nfi_orig_vvate      numeric(15,4),
    add column if not exists nfivdesprat         numeric(15,2) not null default 0,
    add column if not exists nficofins_cst       varchar(4),
    add column if not exists nfipis_percred      numeric(15,4) not null default 0,
    add column if not exists nficofins_percred   numeric(15,4) not null default 0;
