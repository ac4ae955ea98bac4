-- Set for every company when a price column is saved: the companies' prices must be redone.
alter table conf add column if not exists conf_precisa_refazer char(1) not null default 'N';
