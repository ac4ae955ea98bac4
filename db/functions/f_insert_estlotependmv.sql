-- A movement of the pending quantity of a batch (estlote.estloteqtdepend; f_estlotemv_lancar
-- 'PEND'), the same values as f_insert_estlotemv. Returns the pending quantity after it.
create or replace function f_insert_estlotependmv(p_empresa integer, p_produto integer, p_uvecod integer,
                                                  p_uvedes text, p_uveun text, p_uvemult numeric, p_lote integer,
                                                  p_direcao text, p_opnfsta text, p_qtde numeric, p_titulo text,
                                                  p_historico text, p_documento integer, p_funcionario integer)
returns numeric
language plpgsql volatile as $$
begin
    return f_estlotemv_lancar('PEND', p_empresa, p_produto, p_uvecod, p_uvemult, p_lote, p_direcao, p_opnfsta, p_qtde,
                              p_titulo, p_historico, p_documento, p_funcionario);
end;
$$;
