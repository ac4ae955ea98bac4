-- Visits of the sales force: each customer's count of realised visits, kept by triggers of the
-- visits table, so that a list showing it (the support desk's prospects) reads one row per
-- customer instead of counting the customer's whole history at every opening.
-- A row per customer with a realised visit; a customer without one has no row (count 0).
create table if not exists visitas_realizadas_cli (
    vrc_cliparcod integer primary key,
    vrc_qtde      integer not null default 0
);

-- Inserted visits: one statement adds each customer's realised ones at once (a bulk load of
-- history costs one upsert per customer, not one per row), customers in code order.
create or replace function f_visitas_realizadas_inserir() returns trigger
language plpgsql as $$
begin
    insert into visitas_realizadas_cli (vrc_cliparcod, vrc_qtde)
    select visitas_cliparcod, count(*) from novas where visitas_data_realizacao is not null
     group by visitas_cliparcod order by visitas_cliparcod
    on conflict (vrc_cliparcod) do update set vrc_qtde = visitas_realizadas_cli.vrc_qtde + excluded.vrc_qtde;
    return null;
end $$;

-- A visit realised, reopened, moved to another customer or deleted: its old customer loses
-- one, its new customer gains one.
create or replace function f_visitas_realizadas_alterar() returns trigger
language plpgsql as $$
begin
    if tg_op = 'UPDATE' then
        if old.visitas_cliparcod is not distinct from new.visitas_cliparcod
           and (old.visitas_data_realizacao is null) = (new.visitas_data_realizacao is null) then
            return null;
        end if;
    end if;
    if old.visitas_data_realizacao is not null then
        update visitas_realizadas_cli set vrc_qtde = vrc_qtde - 1 where vrc_cliparcod = old.visitas_cliparcod;
    end if;
    if tg_op = 'UPDATE' and new.visitas_data_realizacao is not null then
        insert into visitas_realizadas_cli (vrc_cliparcod, vrc_qtde) values (new.visitas_cliparcod, 1)
        on conflict (vrc_cliparcod) do update set vrc_qtde = visitas_realizadas_cli.vrc_qtde + 1;
    end if;
    return null;
end $$;

drop trigger if exists visitas_realizadas_inserir on visitas;
create trigger visitas_realizadas_inserir after insert on visitas
    referencing new table as novas for each statement execute function f_visitas_realizadas_inserir();
drop trigger if exists visitas_realizadas_alterar on visitas;
create trigger visitas_realizadas_alterar after update of visitas_cliparcod, visitas_data_realizacao on visitas
    for each row execute function f_visitas_realizadas_alterar();
drop trigger if exists visitas_realizadas_excluir on visitas;
create trigger visitas_realizadas_excluir after delete on visitas
    for each row execute function f_visitas_realizadas_alterar();

-- the counts of the visits already there
insert into visitas_realizadas_cli (vrc_cliparcod, vrc_qtde)
select visitas_cliparcod, count(*) from visitas where visitas_data_realizacao is not null group by visitas_cliparcod
on conflict (vrc_cliparcod) do update set vrc_qtde = excluded.vrc_qtde;
