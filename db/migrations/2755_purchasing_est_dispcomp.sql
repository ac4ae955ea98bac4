-- Whether a product may be bought in the company: the producer invoice offers a supplier's
-- products only when they are.
alter table est add column if not exists estdispcomp char(1) not null default 'S';
