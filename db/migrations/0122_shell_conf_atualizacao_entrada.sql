-- Company settings read by the goods-entry and future-price updates.
alter table conf
    add column if not exists confusaratualizentrada     char(1) not null default 'N',
    add column if not exists confusaratualizprecofuturo char(1) not null default 'N';
