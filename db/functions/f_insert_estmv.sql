-- One stock movement of an item out of or into the company's stock (f_estmv_lancar 'EST'):
-- "G" moves estqtde, "C" estqtdecont, "GC" both. Called with 13 values it leaves party,
-- operation and kind empty. Returns the stock of the class after it.
drop function if exists f_insert_estmv(integer, integer, integer, text, text, numeric, text, text, numeric, text, text,
                                       integer, integer);
create or replace function f_insert_estmv(p_empresa integer, p_produto integer, p_uvecod integer, p_uvedes text,
                                          p_uveun text, p_uvemult numeric, p_direcao text, p_opnfsta text,
                                          p_qtde numeric, p_titulo text, p_historico text, p_documento integer,
                                          p_funcionario integer, p_parceiro integer default null,
                                          p_opnf integer default null, p_especie text default null)
returns numeric
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    return f_estmv_lancar('EST', p_empresa, p_produto, p_uvecod, p_uvedes, p_uveun, p_uvemult, p_direcao, p_opnfsta, p_qtde,
                          p_titulo, p_historico, p_documento, p_funcionario, p_parceiro, p_opnf, p_especie);
end;
$$;
