-- Order lines: the financial and book costs of the product when the line was written, the
-- bonus quantity among the ordered one, the commission % of the price-book column the line was
-- priced from, and the linked value per packaging (billed on top of the products). The invoice
-- item copies them.
alter table pvi
    add column if not exists pvivcfi             numeric(15,6) not null default 0,
    add column if not exists pvivccb             numeric(15,6) not null default 0,
    add column if not exists pvi_qtde_bon        numeric(15,4) not null default 0,
    add column if not exists pvi_lpclp_perc_com  numeric(15,4) not null default 0,
    add column if not exists pvi_vvinculado      numeric(15,4) not null default 0;
