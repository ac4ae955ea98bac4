-- The products whose reserved stock (est.estqtderes) is still to be recomputed: one row per
-- change, written by the triggers below in the transaction of the change itself (a save rolled
-- back takes its marks with it; a save not yet committed keeps its marks out of sight of the
-- recompute). f_tratar_reserva of the whole company recomputes the marked products only and
-- deletes the marks it processed; the one-order forms delete the marks of their products.
-- A null product marks every product of the company (the first call after this migration
-- makes one whole pass). Rows are never updated; the same product may be marked many times.
create table if not exists est_reserva_pendente (
    erpid         bigserial primary key,
    erpempparcod  integer not null,
    erpprocod     integer
);
create index if not exists est_reserva_pendente_ix on est_reserva_pendente (erpempparcod, erpprocod);

-- what the reservation reads of an order: its status, its operation (not fiscal only) and company
create or replace function f_reserva_pedido_reserva(p_status text, p_opnfcod integer)
returns boolean
language sql stable as $$
    select coalesce(trim(p_status), '') in ('AA', 'AB', 'MP', 'MT', 'FN')
       and coalesce((select o.opnfsta from opnf o where o.opnfcod = p_opnfcod), '') <> 'C'
$$;

-- an order item: its product in its company, before and after
create or replace function f_reserva_marcar_pvi() returns trigger language plpgsql as $$
begin
    if tg_op in ('UPDATE', 'DELETE') then
        insert into est_reserva_pendente (erpempparcod, erpprocod) values (old.pvipvempparcod, old.pviprocod);
    end if;
    if tg_op = 'INSERT' or (tg_op = 'UPDATE' and (new.pviprocod, new.pvipvempparcod) is distinct from (old.pviprocod, old.pvipvempparcod)) then
        insert into est_reserva_pendente (erpempparcod, erpprocod) values (new.pvipvempparcod, new.pviprocod);
    end if;
    return null;
end $$;
drop trigger if exists pvi_reserva_pendente_ins on pvi;
create trigger pvi_reserva_pendente_ins after insert on pvi for each row
    when (coalesce(new.pviqtdeate, 0) <> 0)
    execute function f_reserva_marcar_pvi();
drop trigger if exists pvi_reserva_pendente_upd on pvi;
create trigger pvi_reserva_pendente_upd after update on pvi for each row
    when ((coalesce(old.pviqtdeate, 0) <> 0 or coalesce(new.pviqtdeate, 0) <> 0)
          and (old.pviqtdeate, old.pviuvemult, old.pviprocod, old.pvipvempparcod, old.pvipvcod)
              is distinct from (new.pviqtdeate, new.pviuvemult, new.pviprocod, new.pvipvempparcod, new.pvipvcod))
    execute function f_reserva_marcar_pvi();
drop trigger if exists pvi_reserva_pendente_del on pvi;
create trigger pvi_reserva_pendente_del after delete on pvi for each row
    when (coalesce(old.pviqtdeate, 0) <> 0)
    execute function f_reserva_marcar_pvi();

-- an order whose status, operation or company changes whether (or where) it reserves: its
-- items' products
create or replace function f_reserva_marcar_pv() returns trigger language plpgsql as $$
declare
    v_antes boolean := f_reserva_pedido_reserva(old.pvsta, old.pvopnfcod);
    v_depois boolean := f_reserva_pedido_reserva(new.pvsta, new.pvopnfcod);
begin
    if v_antes = v_depois and (not v_antes or old.pvempparcod is not distinct from new.pvempparcod) then
        return null;
    end if;
    insert into est_reserva_pendente (erpempparcod, erpprocod)
    select distinct i.pvipvempparcod, i.pviprocod
      from pvi i
     where i.pvipvcod = new.pvcod and coalesce(i.pviqtdeate, 0) <> 0;
    return null;
end $$;
drop trigger if exists pv_reserva_pendente on pv;
create trigger pv_reserva_pendente after update on pv for each row
    when ((old.pvsta, old.pvopnfcod, old.pvempparcod) is distinct from (new.pvsta, new.pvopnfcod, new.pvempparcod))
    execute function f_reserva_marcar_pv();

-- an operation that becomes (or stops being) fiscal only: the products of the reserving orders
-- under it
create or replace function f_reserva_marcar_opnf() returns trigger language plpgsql as $$
begin
    if (coalesce(old.opnfsta, '') = 'C') = (coalesce(new.opnfsta, '') = 'C') then
        return null;
    end if;
    insert into est_reserva_pendente (erpempparcod, erpprocod)
    select distinct i.pvipvempparcod, i.pviprocod
      from pv p
      join pvi i on i.pvipvcod = p.pvcod
     where p.pvopnfcod = new.opnfcod and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN') and coalesce(i.pviqtdeate, 0) <> 0;
    return null;
end $$;
drop trigger if exists opnf_reserva_pendente on opnf;
create trigger opnf_reserva_pendente after update on opnf for each row
    when (old.opnfsta is distinct from new.opnfsta)
    execute function f_reserva_marcar_opnf();

-- a production order opened, closed, moved or deleted: the materials of its items (read before
-- a delete, while they are still there)
create or replace function f_reserva_marcar_op() returns trigger language plpgsql as $$
declare
    v_antes boolean := coalesce(old.opsta, '') in ('AA', 'SP');
    v_depois boolean := tg_op = 'UPDATE' and coalesce(new.opsta, '') in ('AA', 'SP');
begin
    if tg_op = 'UPDATE' and v_antes = v_depois and (not v_antes or old.opempparcod is not distinct from new.opempparcod) then
        return null;
    end if;
    insert into est_reserva_pendente (erpempparcod, erpprocod)
    select distinct e.emp, m.opimpprocod
      from opimp m
     cross join (select old.opempparcod as emp where v_antes
                 union select new.opempparcod where v_depois) e
     where m.opimpopiopcod = old.opcod and e.emp is not null;
    return case when tg_op = 'DELETE' then old else null end;
end $$;
drop trigger if exists op_reserva_pendente on op;
create trigger op_reserva_pendente after update on op for each row
    when ((old.opsta, old.opempparcod) is distinct from (new.opsta, new.opempparcod))
    execute function f_reserva_marcar_op();
drop trigger if exists op_reserva_pendente_del on op;
create trigger op_reserva_pendente_del before delete on op for each row
    execute function f_reserva_marcar_op();

-- an item of an open production order whose quantities change, or deleted: its materials
create or replace function f_reserva_marcar_opi() returns trigger language plpgsql as $$
begin
    insert into est_reserva_pendente (erpempparcod, erpprocod)
    select distinct o.opempparcod, m.opimpprocod
      from op o
      join opimp m on m.opimpopiopcod = o.opcod and m.opimpopiprocod = old.opiprocod
     where o.opcod = old.opiopcod and o.opsta in ('AA', 'SP') and o.opempparcod is not null;
    return case when tg_op = 'DELETE' then old else null end;
end $$;
drop trigger if exists opi_reserva_pendente on opi;
create trigger opi_reserva_pendente after update on opi for each row
    when ((old.opiqtde, old.opiqtdeate, old.opiqtdeperda, old.opiprocod, old.opiopcod)
          is distinct from (new.opiqtde, new.opiqtdeate, new.opiqtdeperda, new.opiprocod, new.opiopcod))
    execute function f_reserva_marcar_opi();
drop trigger if exists opi_reserva_pendente_del on opi;
create trigger opi_reserva_pendente_del before delete on opi for each row
    execute function f_reserva_marcar_opi();

-- a material of an open production order: written, changed or removed
create or replace function f_reserva_marcar_opimp() returns trigger language plpgsql as $$
begin
    if tg_op in ('UPDATE', 'DELETE') then
        insert into est_reserva_pendente (erpempparcod, erpprocod)
        select o.opempparcod, old.opimpprocod from op o
         where o.opcod = old.opimpopiopcod and o.opsta in ('AA', 'SP') and o.opempparcod is not null;
    end if;
    if tg_op in ('UPDATE', 'INSERT') then
        insert into est_reserva_pendente (erpempparcod, erpprocod)
        select o.opempparcod, new.opimpprocod from op o
         where o.opcod = new.opimpopiopcod and o.opsta in ('AA', 'SP') and o.opempparcod is not null;
    end if;
    return null;
end $$;
drop trigger if exists opimp_reserva_pendente on opimp;
create trigger opimp_reserva_pendente after insert or delete on opimp for each row
    execute function f_reserva_marcar_opimp();
drop trigger if exists opimp_reserva_pendente_upd on opimp;
create trigger opimp_reserva_pendente_upd after update on opimp for each row
    when ((old.opimpqtde, old.opimpprocod, old.opimpopiopcod, old.opimpopiprocod)
          is distinct from (new.opimpqtde, new.opimpprocod, new.opimpopiopcod, new.opimpopiprocod))
    execute function f_reserva_marcar_opimp();

-- a stock row created after orders already reserve its product
create or replace function f_reserva_marcar_est() returns trigger language plpgsql as $$
begin
    insert into est_reserva_pendente (erpempparcod, erpprocod) values (new.estempparcod, new.estprocod);
    return null;
end $$;
drop trigger if exists est_reserva_pendente on est;
create trigger est_reserva_pendente after insert on est for each row
    execute function f_reserva_marcar_est();

-- the first recompute of every company is a whole pass
insert into est_reserva_pendente (erpempparcod, erpprocod)
select distinct e.estempparcod, null::integer from est e where e.estempparcod is not null;
