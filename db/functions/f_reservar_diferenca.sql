-- The reserved stock of some products of a company (their stock rows held by the caller) moved
-- by what changed of the reserving orders' part and is not yet counted: the rows of
-- est_servido_pedido still carrying their transaction (this one's and those of the committed
-- changes no step has counted since, the typing of an order's lines say), summed per product
-- and added to est.estqtderes, then cleared, in one statement (one snapshot: a change that
-- commits meanwhile keeps its rows for the next step). Only when that difference is the
-- whole change, so the figure stays the one f_tratar_reserva would give: no whole pass asked
-- for, no mark on the products of a change the served rows do not hold (materials of
-- production orders, a new stock row, a transaction that wrote the reserved stock itself), and
-- no such write in this transaction (zorvane.reserva_direta, set by the program's steps that
-- move it line by line). Returns false, touching nothing, otherwise: the caller then
-- recomputes the products (f_tratar_reserva). A save's last step costs a few rows instead of
-- the sum of every reserving order of its products. The marks of those changes are deleted
-- first, before the caller takes the stock rows (f_reservar_diferenca_antes), so the rows are
-- held for the count only; the kept rows are folded by the company's recompute after the commit
-- (f_tratar_reserva), not under the invoice's busy rows.
drop function if exists f_reservar_diferenca(integer, integer[], integer[]);
drop function if exists f_reservar_diferenca_antes(integer, integer[]);
create or replace function f_reservar_diferenca_antes(p_empparcod integer, p_produtos integer[])
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    -- a mark another call holds (the company's pass after a save, which skips the stock rows
    -- held here and keeps those marks) is left to it: it only asks for a recompute
    delete from est_reserva_pendente r
     where r.erpid in (select x.erpid from est_reserva_pendente x
                        where x.erpempparcod = p_empparcod and x.erpprocod = any (p_produtos) and x.erpservido
                          for update skip locked);
end;
$$;
-- Whether the difference is the whole change of those products (above): no write of the
-- reserved stock in this transaction and no mark of another change. Asked before the stock
-- rows are taken, a mark that commits after it keeps its products for the company's recompute
-- after the commit, which recomputes them whole.
create or replace function f_reservar_diferenca_cabe(p_empparcod integer, p_produtos integer[])
returns boolean
language plpgsql stable
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    return coalesce(current_setting('zorvane.reserva_direta', true), '') <> 'S'
       and not exists (select 1 from est_reserva_pendente r
                        where r.erpempparcod = p_empparcod
                          and (r.erpprocod is null or (r.erpprocod = any (p_produtos) and not r.erpservido)));
end;
$$;
create or replace function f_reservar_diferenca(p_empparcod integer, p_produtos integer[])
returns boolean
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    if not f_reservar_diferenca_cabe(p_empparcod, p_produtos) then
        return false;
    end if;
    with contadas as (
        update est_servido_pedido s set esptransacao = null
         where s.espempparcod = p_empparcod and s.espprocod = any (p_produtos) and s.esptransacao is not null
        returning s.espprocod, s.espqtde
    ), diferenca as (
        select c.espprocod, sum(c.espqtde) as qtde from contadas c group by c.espprocod
    )
    update est e set estqtderes = coalesce(e.estqtderes, 0) + d.qtde
      from diferenca d
     where e.estempparcod = p_empparcod and e.estprocod = d.espprocod and d.qtde <> 0;
    return true;
end;
$$;
