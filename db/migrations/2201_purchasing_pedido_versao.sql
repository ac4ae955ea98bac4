-- A purchase order's version: every save and exclusion adds one, so a save can tell that the
-- order changed since the window read it.
alter table pc add column if not exists pcversao integer not null default 0;
alter table pro add column if not exists pronaocompra char(1) not null default 'N';
