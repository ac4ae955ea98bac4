-- One stock movement of an item: the movement row and the company's stock of the product,
-- in base units (quantity in packaging units x multiplier); "S" takes out, "E" puts in. An
-- operation of status "C" (fiscal only) moves nothing. The 13-value form leaves party,
-- operation and kind empty. Returns the stock after the movement.
create or replace function f_insert_estmv(p_empresa integer, p_produto integer, p_uvecod integer, p_uvedes text,
                                          p_uveun text, p_uvemult numeric, p_direcao text, p_opnfsta text,
                                          p_qtde numeric, p_titulo text, p_historico text, p_documento integer,
                                          p_funcionario integer, p_parceiro integer, p_opnf integer, p_especie text)
returns numeric
language plpgsql volatile as $$
declare
    v_base numeric := coalesce(p_qtde, 0) * coalesce(nullif(p_uvemult, 0), 1);
    v_saldo numeric;
begin
    if p_direcao is null or p_direcao not in ('S', 'E') then
        raise exception 'Direção de movimento de estoque inválida: %.', coalesce(p_direcao, '(nula)');
    end if;
    if coalesce(p_opnfsta, '') = 'C' then
        return null;
    end if;
    insert into est (estempparcod, estprocod) values (p_empresa, p_produto) on conflict do nothing;
    update est set estqtde = estqtde + case when p_direcao = 'E' then v_base else -v_base end
     where estempparcod = p_empresa and estprocod = p_produto
    returning estqtde into v_saldo;
    insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvesp,
                       estmvhistorico, estmvrotina, estmvdoccod, estmvopnfcod, estmvcadusuparcod, estmvcadhorario,
                       estmvuvedes, estmvuveun, estmvuvecod, estmvparcod)
    values (p_produto, p_empresa, p_direcao, coalesce(p_qtde, 0), coalesce(nullif(p_uvemult, 0), 1), v_saldo,
            left(p_especie, 10), left(p_historico, 254), left(p_titulo, 60), p_documento, p_opnf, p_funcionario,
            localtimestamp, left(p_uvedes, 60), left(p_uveun, 2), p_uvecod, p_parceiro);
    return v_saldo;
end;
$$;

create or replace function f_insert_estmv(p_empresa integer, p_produto integer, p_uvecod integer, p_uvedes text,
                                          p_uveun text, p_uvemult numeric, p_direcao text, p_opnfsta text,
                                          p_qtde numeric, p_titulo text, p_historico text, p_documento integer,
                                          p_funcionario integer)
returns numeric
language sql volatile as $$
    select f_insert_estmv(p_empresa, p_produto, p_uvecod, p_uvedes, p_uveun, p_uvemult, p_direcao, p_opnfsta, p_qtde,
                          p_titulo, p_historico, p_documento, p_funcionario, null, null, null);
$$;
