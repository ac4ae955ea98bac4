-- What the collection prints read of invoices: the days a purchase invoice's payment was
-- prorogated because the goods arrived late (the prorogation letters list those above 0).
alter table nf add column if not exists nfqtdediasp integer not null default 0;
