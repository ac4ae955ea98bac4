-- What a save needs to move its products' reserved stock by what changed instead of summing
-- every reserving order again (f_reservar_diferenca):
--   * est_servido_pedido.esptransacao: the transaction that wrote the row while its part is
--     not yet in est.estqtderes (null once counted: by f_reservar_diferenca, which adds the
--     uncounted rows of a product to its figure, or by f_tratar_reserva, which sums them all;
--     both under the product's stock row, counting and clearing in one snapshot);
--   * est_reserva_pendente.erpservido: whether the marked change is one the served rows hold
--     (an order's lines); false for the materials of production orders, a new stock row, and
--     the changes of a transaction that wrote the reserved stock itself line by line
--     (zorvane.reserva_direta): those products are recomputed;
--   * est_reserva_pendente.erptransacao: the transaction of the mark (such a transaction
--     turns its marks written before it said so into recomputing ones).
alter table est_reserva_pendente add column if not exists erptransacao xid8 default pg_current_xact_id();
alter table est_reserva_pendente add column if not exists erpservido boolean not null
    default (coalesce(current_setting('zorvane.reserva_direta', true), '') <> 'S');
alter table est_servido_pedido add column if not exists esptransacao xid8 default pg_current_xact_id();
-- the rows already there were counted; the marks already there ask for their products to be
-- recomputed (their changes are among the counted rows, not carried by them)
update est_servido_pedido set esptransacao = null where esptransacao is not null;
update est_reserva_pendente set erpservido = false;
create index if not exists est_servido_pedido_contar_ix on est_servido_pedido (espempparcod, espprocod) where esptransacao is not null;

-- the marks of the changes est_servido_pedido does not hold: as before, with erpservido false
create or replace function f_reserva_marcar_op() returns trigger language plpgsql as $$
declare
    v_antes boolean := coalesce(old.opsta, '') in ('AA', 'SP');
    v_depois boolean := tg_op = 'UPDATE' and coalesce(new.opsta, '') in ('AA', 'SP');
begin
    if tg_op = 'UPDATE' and v_antes = v_depois and (not v_antes or old.opempparcod is not distinct from new.opempparcod) then
        return null;
    end if;
    insert into est_reserva_pendente (erpempparcod, erpprocod, erpservido)
    select distinct e.emp, m.opimpprocod, false
      from opimp m
     cross join (select old.opempparcod as emp where v_antes
                 union select new.opempparcod where v_depois) e
     where m.opimpopiopcod = old.opcod and e.emp is not null;
    return case when tg_op = 'DELETE' then old else null end;
end $$;

create or replace function f_reserva_marcar_opi() returns trigger language plpgsql as $$
begin
    insert into est_reserva_pendente (erpempparcod, erpprocod, erpservido)
    select distinct o.opempparcod, m.opimpprocod, false
      from op o
      join opimp m on m.opimpopiopcod = o.opcod and m.opimpopiprocod = old.opiprocod
     where o.opcod = old.opiopcod and o.opsta in ('AA', 'SP') and o.opempparcod is not null;
    return case when tg_op = 'DELETE' then old else null end;
end $$;

create or replace function f_reserva_marcar_opimp() returns trigger language plpgsql as $$
begin
    if tg_op in ('UPDATE', 'DELETE') then
        insert into est_reserva_pendente (erpempparcod, erpprocod, erpservido)
        select o.opempparcod, old.opimpprocod, false from op o
         where o.opcod = old.opimpopiopcod and o.opsta in ('AA', 'SP') and o.opempparcod is not null;
    end if;
    if tg_op in ('UPDATE', 'INSERT') then
        insert into est_reserva_pendente (erpempparcod, erpprocod, erpservido)
        select o.opempparcod, new.opimpprocod, false from op o
         where o.opcod = new.opimpopiopcod and o.opsta in ('AA', 'SP') and o.opempparcod is not null;
    end if;
    return null;
end $$;

create or replace function f_reserva_marcar_est() returns trigger language plpgsql as $$
begin
    insert into est_reserva_pendente (erpempparcod, erpprocod, erpservido) values (new.estempparcod, new.estprocod, false);
    return null;
end $$;
