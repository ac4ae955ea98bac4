-- The lock an order's save takes before it reads anything: the order's row (a supervisor's
-- decision waits for the save). Nothing of the customer or the representative is held: the
-- representative's flexible balance is locked only by a save whose order moves it, as its last
-- step before the serving and the commit (f_travar_saldo_flexivel). Then gives what the header
-- checks read (f_validacao_cabecalho_pedido), now that the order's row is held.
drop function if exists f_travar_gravacao_pedido(integer, integer, integer, integer, integer, integer, integer, integer);
create or replace function f_travar_gravacao_pedido(p_empparcod integer, p_pvcod integer,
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
    return query select * from f_validacao_cabecalho_pedido(p_empresa, p_pvcod, p_cliparcod, p_opnfcod, p_plpgcod, p_tccod);
end;
$$;
