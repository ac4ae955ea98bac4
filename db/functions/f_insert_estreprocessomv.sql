-- A movement of an item's reprocessing stock (est.estqtdereprocesso; f_estmv_lancar 'REPR'),
-- the same 13 values as f_insert_estmv. Returns the reprocessing stock after it.
create or replace function f_insert_estreprocessomv(p_empresa integer, p_produto integer, p_uvecod integer,
                                                    p_uvedes text, p_uveun text, p_uvemult numeric, p_direcao text,
                                                    p_opnfsta text, p_qtde numeric, p_titulo text, p_historico text,
                                                    p_documento integer, p_funcionario integer)
returns numeric
language plpgsql volatile as $$
begin
    return f_estmv_lancar('REPR', p_empresa, p_produto, p_uvecod, p_uvedes, p_uveun, p_uvemult, p_direcao, p_opnfsta, p_qtde,
                          p_titulo, p_historico, p_documento, p_funcionario, null, null, null);
end;
$$;
