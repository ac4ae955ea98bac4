-- The customer edit marker also names the program run holding it: a marker whose holder is no
-- longer connected (a crashed workstation) is free.
alter table cli add column if not exists clisessaoalterando integer default 0;
