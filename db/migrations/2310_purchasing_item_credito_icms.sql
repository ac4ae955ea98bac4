-- Whether a purchase order item takes the ICMS credit into its real cost ("Aproveita Crédito
-- ICMS"), so a reopened item shows the cost it was saved with.
alter table pci add column if not exists pciaprovcredicms char(1) not null default 'S';
