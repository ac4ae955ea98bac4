-- Whether the program run identified by p_sessao is still connected to this database: each
-- run's connection holds the session advisory lock (746003, p_sessao) while it lives, and
-- the lock goes with the connection, whatever way the workstation ended.
create or replace function f_sessao_viva(p_sessao integer)
returns boolean
language sql stable
as $$
    select coalesce(p_sessao, 0) > 0 and exists (
        select 1
          from pg_locks l
         where l.locktype = 'advisory'
           and l.granted
           and l.database = (select d.oid from pg_database d where d.datname = current_database())
           and l.classid = 746003
           and l.objid = p_sessao
           and l.objsubid = 2);
$$;
