-- Visits of the sales force: the visit table numbers its rows and stamps their launch time
-- itself; a customer has at most one open visit (not performed), kept by the database for
-- every writer (visit management, rescheduling, the support desk); a visit's comments go with
-- it; the comments take a new number from their own sequence at every save (written, answered).
create table if not exists visitas (
    visitas_cod serial primary key
);
alter table visitas
    add column if not exists visitas_cliparcod             integer not null default 0,
    add column if not exists visitas_data_agendamento      timestamp,
    add column if not exists visitas_data_realizacao       timestamp,
    add column if not exists visitas_cod_vendedor          integer,
    add column if not exists visitas_cod_vendedor_realizou integer,
    add column if not exists visitas_cod_pedido            integer not null default 0,
    add column if not exists visitas_atend                 varchar(1),
    add column if not exists visitas_tipo                  varchar(1) not null default 'N',
    add column if not exists visitas_obs                   text,
    add column if not exists visitas_tentativa             varchar(1) not null default 'N',
    add column if not exists visitas_canal_atendimento     integer,
    add column if not exists visitas_funparcod             integer,
    add column if not exists visitas_dlan                  timestamp not null default now(),
    add column if not exists visitas_nat                   varchar(1);
alter table visitas alter column visitas_dlan set default localtimestamp(0);

-- one open visit per customer: a second one is refused by the index, and the writers that
-- schedule move the open one instead (insert ... on conflict on this index)
drop index if exists visitas_aberta;
-- a database where a customer already has several open visits keeps the latest scheduled one
-- (the one a reschedule would have moved); the comments of the others move to it
with dup as (
    select visitas_cod,
           first_value(visitas_cod) over (partition by visitas_cliparcod
                                          order by visitas_data_agendamento desc nulls last, visitas_cod desc) as fica
      from visitas
     where visitas_data_realizacao is null
)
update visita_comentario c set vc_visitas_cod = d.fica
  from dup d
 where c.vc_visitas_cod = d.visitas_cod and d.visitas_cod <> d.fica;
delete from visitas v
 using (select visitas_cod,
               first_value(visitas_cod) over (partition by visitas_cliparcod
                                              order by visitas_data_agendamento desc nulls last, visitas_cod desc) as fica
          from visitas
         where visitas_data_realizacao is null) d
 where v.visitas_cod = d.visitas_cod and d.visitas_cod <> d.fica;
create unique index if not exists visitas_aberta_unica on visitas (visitas_cliparcod) where visitas_data_realizacao is null;
-- the lists: performed visits per customer (count and latest date), the launcher's and the
-- performer's visits, the visit's order
create index if not exists visitas_realizada_cliente on visitas (visitas_cliparcod, visitas_data_realizacao) where visitas_data_realizacao is not null;
create index if not exists visitas_vendedor on visitas (visitas_cod_vendedor);
create index if not exists visitas_vendedor_realizou on visitas (visitas_cod_vendedor_realizou);

create table if not exists visita_comentario (
    vc_id serial primary key
);
alter table visita_comentario
    add column if not exists vc_visitas_cod  integer not null default 0,
    add column if not exists vc_comentario   text,
    add column if not exists vc_c_usuparcod  integer,
    add column if not exists vc_c_data       timestamp,
    add column if not exists vc_c_lido       varchar(1) not null default 'N',
    add column if not exists vc_resposta     text,
    add column if not exists vc_r_usuparcod  integer,
    add column if not exists vc_r_data       timestamp,
    add column if not exists vc_r_lida       varchar(1) not null default 'N';
create index if not exists visita_comentario_visita on visita_comentario (vc_visitas_cod);
-- the main window's list: unread comments on a seller's visits, unread answers of an author
create index if not exists visita_comentario_nao_lido on visita_comentario (vc_visitas_cod) where vc_c_lido = 'N';
create index if not exists visita_comentario_resposta on visita_comentario (vc_c_usuparcod) where vc_r_lida = 'N' and vc_c_lido = 'S';

create sequence if not exists seq_visita_comentario;
select setval('seq_visita_comentario', greatest((select coalesce(max(vc_id), 0) from visita_comentario), 1),
              (select count(*) > 0 from visita_comentario));
alter table visita_comentario alter column vc_id set default nextval('seq_visita_comentario');

-- a visit deleted (visit view, prospect administration) takes its comments with it
create or replace function f_visitas_excluir_comentarios() returns trigger
language plpgsql as $$
begin
    delete from visita_comentario where vc_visitas_cod = old.visitas_cod;
    return old;
end;
$$;
drop trigger if exists visitas_excluir_comentarios on visitas;
create trigger visitas_excluir_comentarios before delete on visitas
    for each row execute function f_visitas_excluir_comentarios();
