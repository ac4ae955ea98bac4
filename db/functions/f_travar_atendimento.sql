-- The serving lock of a company, for the caller's transaction: taken by every save that serves
-- order lines from the free stock (f_atender_itens_pedido, f_atender_pedido_balcao with
-- p_travar, the approval, the retail save) right before the free stock is read in a statement
-- of its own, and by every step that makes orders hold more of it without serving them (the
-- reservation of one reserving order, f_tratar_reserva with p_pvcod; a loading's item
-- exchange), and held to the commit. Two servings take turns in the order they came, so the
-- second reads what the first served (its kept rows, est_servido_pedido, are committed) and
-- never serves the same units.
-- It is not the stock rows: what the serving reads is the stock less the other orders' served
-- part, which an invoice, a movement or a reservation recompute changes only at their commit,
-- seen whole or not at all by the serving's one statement; so the saves no longer queue behind
-- the invoices and adjustments holding the busy stock rows, nor they behind the saves. One lock
-- for the company and not one per product: a save's last step holds it for a few milliseconds,
-- and the sales' lines meet on the same few busy products, where locks per product were
-- waited for while holding others or passed over by later saves (docs/desempenho.md).
-- The lock is the company's serving places (f_vagas_atendimento, two), taken all, one after
-- the other in their order: a save's last serving of products with stock to spare takes only
-- one of them (f_travar_atendimento_pedido), so two such servings run side by side, and none
-- while this lock is held.
-- Lock order: after the company's other locks and the document's own row, before the loading
-- number and any stock row (src/registers/products/README.md).
-- How many serving places a company has. Two: with eight, or three, the saves' servings ran side
-- by side with everything else the stations do and the server's processors became the queue,
-- where every short step (a look at the cash desk's queue) waited its turn (docs/desempenho.md).
create or replace function f_vagas_atendimento()
returns integer
language sql immutable
as $$
    select 2;
$$;
create or replace function f_travar_atendimento(p_empparcod integer)
returns void
language plpgsql volatile
as $$
begin
    for v_vaga in 0 .. f_vagas_atendimento() - 1 loop
        perform pg_advisory_xact_lock(hashtext('pv.atendimento.' || v_vaga), p_empparcod);
    end loop;
end;
$$;
