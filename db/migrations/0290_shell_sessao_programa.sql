-- A session row names the program run that opened it (the number its connection holds as an
-- advisory lock, see f_sessao_viva), so a workstation that was taken over finds its row gone
-- even when it shares its address with the one that took it (loopback, NAT, terminal server).
alter table usuonline add column if not exists usuonlinesessao integer not null default 0;
