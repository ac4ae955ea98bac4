-- Manual cash entries name the party they were made for; fixed once the entry is saved.
alter table cxmv add column if not exists cxmvparcod integer;
