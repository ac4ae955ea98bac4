-- The guarantor of an order (a sales representative), whose limit its open orders use.
alter table pv add column if not exists pvavalparcod integer;
create index if not exists pv_pvavalparcod_ix on pv (pvavalparcod) where pvavalparcod is not null;
