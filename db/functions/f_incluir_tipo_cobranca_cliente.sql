-- Gives a customer a charge type (the portfolio administration's bulk change): a type the
-- customer already has stays as it is; a new one goes after the customer's others (its
-- sequence the largest plus one).
-- The customer's types are read by the key's first column, never by reading the table whole:
-- a plan kept for the session while the table held a few rows would read it whole for every
-- customer of a run, and a run over thousands of customers makes the table grow as it goes.
create or replace function f_incluir_tipo_cobranca_cliente(p_cliparcod integer, p_tccod integer)
returns void
language plpgsql volatile
set enable_seqscan = off
as $$
begin
    insert into clitc (clitccliparcod, clitctccod, clitcseq)
    select p_cliparcod, p_tccod, coalesce(max(t.clitcseq), 0) + 1
      from clitc t
     where t.clitccliparcod = p_cliparcod
    on conflict do nothing;
end
$$;
