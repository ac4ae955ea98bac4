-- The serving lock of a company, whole, for the caller's transaction: taken by every step that
-- serves order lines from the free stock outside the saves' last serving (f_atender_itens_pedido
-- and f_atender_pedido_balcao with p_travar, the approval, the retail save, the fiscal-only
-- servings) right before the free stock is read in a statement of its own, and by every step
-- that makes orders hold more of it without serving them (the reservation of one reserving
-- order, f_tratar_reserva with p_pvcod; a loading's item exchange), and held to the commit.
-- It waits for every serving in course and holds off every other until its commit, so the
-- serving after it reads what it served (its kept rows, est_servido_pedido, are committed) and
-- never serves the same units.
-- The saves' last serving takes the same company lock shared and then a lock per product
-- (f_travar_atendimento_pedido): those wait for each other only where they share a product.
-- It is not the stock rows: what a serving reads is the stock less the other orders' served
-- part, which an invoice, a movement or a reservation recompute changes only at their commit,
-- seen whole or not at all by the serving's one statement; so the saves never queue behind the
-- invoices and adjustments holding the busy stock rows, nor they behind the saves.
-- Lock order: after the company's other locks and the document's own row, before the loading
-- number and any stock row (src/registers/products/README.md).
drop function if exists f_vagas_atendimento();
-- The keys of the serving locks: the company's (with the company as second key) and, for a
-- company, its products' (with the product as second key).
create or replace function f_chave_atendimento()
returns integer
language sql immutable
as $$
    select hashtext('pv.atendimento');
$$;
create or replace function f_chave_atendimento_produto(p_empparcod integer)
returns integer
language sql immutable
as $$
    select hashtext('pv.atendimento.produto.' || p_empparcod);
$$;
create or replace function f_travar_atendimento(p_empparcod integer)
returns void
language plpgsql volatile
as $$
begin
    perform pg_advisory_xact_lock(f_chave_atendimento(), p_empparcod);
end;
$$;
