-- One stock movement of an item out of or into the company's stock (f_estmv_lancar 'EST').
-- The 13-value form leaves party, operation and kind empty. Returns the stock after it.
create or replace function f_insert_estmv(p_empresa integer, p_produto integer, p_uvecod integer, p_uvedes text,
                                          p_uveun text, p_uvemult numeric, p_direcao text, p_opnfsta text,
                                          p_qtde numeric, p_titulo text, p_historico text, p_documento integer,
                                          p_funcionario integer, p_parceiro integer, p_opnf integer, p_especie text)
returns numeric
language plpgsql volatile as $$
begin
    return f_estmv_lancar('EST', p_empresa, p_produto, p_uvecod, p_uvedes, p_uveun, p_uvemult, p_direcao, p_opnfsta, p_qtde,
                          p_titulo, p_historico, p_documento, p_funcionario, p_parceiro, p_opnf, p_especie);
end;
$$;

create or replace function f_insert_estmv(p_empresa integer, p_produto integer, p_uvecod integer, p_uvedes text,
                                          p_uveun text, p_uvemult numeric, p_direcao text, p_opnfsta text,
                                          p_qtde numeric, p_titulo text, p_historico text, p_documento integer,
                                          p_funcionario integer)
returns numeric
language plpgsql volatile as $$
begin
    return f_estmv_lancar('EST', p_empresa, p_produto, p_uvecod, p_uvedes, p_uveun, p_uvemult, p_direcao, p_opnfsta, p_qtde,
                          p_titulo, p_historico, p_documento, p_funcionario, null, null, null);
end;
$$;
