-- The locks an order's save takes before it reads anything, always in this order so two
-- saves never deadlock: the order's row (a supervisor's decision waits for the save) and one
-- save at a time per representative (his flexible balance; advisory class 17191). No stock row
-- is locked: the company's serving lock comes last, when the serving is confirmed
-- (f_confirmar_atendimento_pedido), so a save holds it only for that statement and its commit.
-- Then gives what the header checks read (f_validacao_cabecalho_pedido), now that the order's
-- row is held.
create or replace function f_travar_gravacao_pedido(p_empparcod integer, p_pvcod integer, p_rcaparcod integer,
                                                     p_empresa integer, p_cliparcod integer, p_opnfcod integer,
                                                     p_plpgcod integer, p_tccod integer)
returns table (op_status text, op_especie text, emp_usa_nfe text, cobranca_valida boolean, status_armazenado text,
               cli_rua text, cli_bairro text, cli_documento text)
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    perform 1 from pv where pvcod = p_pvcod for update;
    perform pg_advisory_xact_lock(17191, p_rcaparcod);
    return query select * from f_validacao_cabecalho_pedido(p_empresa, p_pvcod, p_cliparcod, p_opnfcod, p_plpgcod, p_tccod);
end;
$$;
