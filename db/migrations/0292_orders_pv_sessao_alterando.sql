-- The order edit marker also names the program run holding it: a marker whose holder is no
-- longer connected (a crashed workstation) is free.
alter table pv add column if not exists pvsessaoalterando integer default 0;
