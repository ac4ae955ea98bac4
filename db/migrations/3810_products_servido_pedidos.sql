-- What the reserving orders were served of each product, kept as it changes, so that serving an
-- order and reserving its products read a few rows of the product instead of every line ever
-- ordered of it (which grows with the company's history and was the hold of every save on a
-- hot product's stock row).
--
-- One row per change, in base units: the triggers of pvi, pv and opnf write, inside the
-- changing transaction, what the change added to or took from the sum of
-- pviqtdeate x pviuvemult over the lines of the orders that reserve (status 'AA', 'AB', 'MP',
-- 'MT', 'FN', operation not fiscal only, the line in its order's company), split by whether
-- the order is in typing (pvsit 'DIGITANDO': the counter's serving leaves those out). The rows
-- are only inserted by the triggers: a change never waits for another. The sum of a product's
-- rows a transaction sees is therefore the figure of the lines it sees (the committed ones and
-- its own), exactly as summing the lines would give.
-- f_tratar_reserva folds a product's rows into one per flag, under the product's stock row
-- (so no two calls fold the same product at once): the rows it deletes are the ones it sums.
-- Its whole pass (f_corrige_res) rebuilds the rows of any product whose sum differs from its
-- lines. An order and its lines are never written by one statement (a row trigger of one would
-- read the other half-changed).
create table if not exists est_servido_pedido (
    espempparcod  integer not null,
    espprocod     integer not null,
    espdigitando  boolean not null,
    espqtde       numeric not null
);
create index if not exists est_servido_pedido_ix on est_servido_pedido (espempparcod, espprocod);

-- a line's part of the sum, put in (p_sinal 1) or taken out (-1) under its order as it is now
create or replace function f_servido_pedido_linha(p_pvcod integer, p_empparcod integer, p_procod integer, p_qtde numeric, p_sinal integer)
returns void
language sql volatile as $$
    insert into est_servido_pedido (espempparcod, espprocod, espdigitando, espqtde)
    select p_empparcod, p_procod, coalesce(p.pvsit, '') = 'DIGITANDO', p_sinal * p_qtde
      from pv p
     where p.pvcod = p_pvcod and p.pvempparcod = p_empparcod and coalesce(p_qtde, 0) <> 0
       and f_reserva_pedido_reserva(p.pvsta, p.pvopnfcod)
$$;

-- an order item: its product in its company marked, its part taken out as it was and put in
-- as it is
create or replace function f_reserva_marcar_pvi() returns trigger language plpgsql as $$
begin
    if tg_op in ('UPDATE', 'DELETE') then
        insert into est_reserva_pendente (erpempparcod, erpprocod) values (old.pvipvempparcod, old.pviprocod);
        perform f_servido_pedido_linha(old.pvipvcod, old.pvipvempparcod, old.pviprocod, old.pviqtdeate * old.pviuvemult, -1);
    end if;
    if tg_op = 'INSERT' or (tg_op = 'UPDATE' and (new.pviprocod, new.pvipvempparcod) is distinct from (old.pviprocod, old.pvipvempparcod)) then
        insert into est_reserva_pendente (erpempparcod, erpprocod) values (new.pvipvempparcod, new.pviprocod);
    end if;
    if tg_op in ('INSERT', 'UPDATE') then
        perform f_servido_pedido_linha(new.pvipvcod, new.pvipvempparcod, new.pviprocod, new.pviqtdeate * new.pviuvemult, 1);
    end if;
    return null;
end $$;

-- an order whose status, operation, company or typing changes: its lines' parts moved from
-- the old state to the new (its products' marks stay with pv_reserva_pendente)
create or replace function f_servido_mudar_pv() returns trigger language plpgsql as $$
declare
    v_antes boolean := f_reserva_pedido_reserva(old.pvsta, old.pvopnfcod);
    v_depois boolean := f_reserva_pedido_reserva(new.pvsta, new.pvopnfcod);
    v_dig_antes boolean := coalesce(old.pvsit, '') = 'DIGITANDO';
    v_dig_depois boolean := coalesce(new.pvsit, '') = 'DIGITANDO';
begin
    if (v_antes or v_depois)
       and (v_antes, v_dig_antes, old.pvempparcod) is distinct from (v_depois, v_dig_depois, new.pvempparcod) then
        insert into est_servido_pedido (espempparcod, espprocod, espdigitando, espqtde)
        select s.emp, s.procod, s.digitando, s.qtde
          from (select i.pvipvempparcod as emp, i.pviprocod as procod, v_dig_antes as digitando, -sum(i.pviqtdeate * i.pviuvemult) as qtde
                  from pvi i
                 where v_antes and i.pvipvcod = old.pvcod and i.pvipvempparcod = old.pvempparcod
                 group by 1, 2
                union all
                select i.pvipvempparcod, i.pviprocod, v_dig_depois, sum(i.pviqtdeate * i.pviuvemult)
                  from pvi i
                 where v_depois and i.pvipvcod = new.pvcod and i.pvipvempparcod = new.pvempparcod
                 group by 1, 2) s
         where s.qtde <> 0;
    end if;
    return null;
end $$;
drop trigger if exists pv_servido_pedido on pv;
create trigger pv_servido_pedido after update on pv for each row
    when ((old.pvsta, old.pvopnfcod, old.pvempparcod, old.pvsit) is distinct from (new.pvsta, new.pvopnfcod, new.pvempparcod, new.pvsit))
    execute function f_servido_mudar_pv();

-- an order deleted: its lines' parts taken out before the delete (the lines go with it, and
-- their own trigger then finds no order)
create or replace function f_servido_excluir_pv() returns trigger language plpgsql as $$
begin
    if f_reserva_pedido_reserva(old.pvsta, old.pvopnfcod) then
        insert into est_servido_pedido (espempparcod, espprocod, espdigitando, espqtde)
        select i.pvipvempparcod, i.pviprocod, coalesce(old.pvsit, '') = 'DIGITANDO', -sum(i.pviqtdeate * i.pviuvemult)
          from pvi i
         where i.pvipvcod = old.pvcod and i.pvipvempparcod = old.pvempparcod
         group by 1, 2
        having sum(i.pviqtdeate * i.pviuvemult) <> 0;
        insert into est_reserva_pendente (erpempparcod, erpprocod)
        select distinct i.pvipvempparcod, i.pviprocod
          from pvi i
         where i.pvipvcod = old.pvcod and coalesce(i.pviqtdeate, 0) <> 0;
    end if;
    return old;
end $$;
drop trigger if exists pv_servido_excluir on pv;
create trigger pv_servido_excluir before delete on pv for each row
    execute function f_servido_excluir_pv();

-- an operation that becomes (or stops being) fiscal only: the parts of the reserving orders
-- under it taken out (or put back), their products marked
create or replace function f_reserva_marcar_opnf() returns trigger language plpgsql as $$
declare
    v_sinal integer;
begin
    if (coalesce(old.opnfsta, '') = 'C') = (coalesce(new.opnfsta, '') = 'C') then
        return null;
    end if;
    v_sinal := case when coalesce(new.opnfsta, '') = 'C' then -1 else 1 end;
    insert into est_servido_pedido (espempparcod, espprocod, espdigitando, espqtde)
    select i.pvipvempparcod, i.pviprocod, coalesce(p.pvsit, '') = 'DIGITANDO', v_sinal * sum(i.pviqtdeate * i.pviuvemult)
      from pv p
      join pvi i on i.pvipvcod = p.pvcod and i.pvipvempparcod = p.pvempparcod
     where p.pvopnfcod = new.opnfcod and coalesce(trim(p.pvsta), '') in ('AA', 'AB', 'MP', 'MT', 'FN')
     group by 1, 2, 3
    having sum(i.pviqtdeate * i.pviuvemult) <> 0;
    insert into est_reserva_pendente (erpempparcod, erpprocod)
    select distinct i.pvipvempparcod, i.pviprocod
      from pv p
      join pvi i on i.pvipvcod = p.pvcod
     where p.pvopnfcod = new.opnfcod and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN') and coalesce(i.pviqtdeate, 0) <> 0;
    return null;
end $$;

-- the orders already there
insert into est_servido_pedido (espempparcod, espprocod, espdigitando, espqtde)
select i.pvipvempparcod, i.pviprocod, coalesce(p.pvsit, '') = 'DIGITANDO', sum(i.pviqtdeate * i.pviuvemult)
  from pvi i
  join pv p on p.pvcod = i.pvipvcod and p.pvempparcod = i.pvipvempparcod
 where f_reserva_pedido_reserva(p.pvsta, p.pvopnfcod)
 group by 1, 2, 3
having sum(i.pviqtdeate * i.pviuvemult) <> 0;
