-- One live session per user and company: the database refuses a second session row, so
-- two logins of the same user into the same company at the same moment cannot both win.
-- Rows left doubled by older programs are reduced to the newest one first.
delete from usuonline a
 using usuonline b
 where a.usuonlineusuparcod = b.usuonlineusuparcod
   and a.usuonlineempparcod = b.usuonlineempparcod
   and (a.usuonlinedt, a.ctid) < (b.usuonlinedt, b.ctid);

drop index if exists usuonline_usu;
create unique index usuonline_usu_emp on usuonline (usuonlineusuparcod, usuonlineempparcod);
