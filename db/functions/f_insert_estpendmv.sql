-- A movement of the pending stock (est.estqtdepend) of an item, in base units; the same 13
-- values as f_insert_estmv. "E" books goods to the pending stock, "S" takes them out.
create or replace function f_insert_estpendmv(p_empresa integer, p_produto integer, p_uvecod integer, p_uvedes text,
                                              p_uveun text, p_uvemult numeric, p_direcao text, p_opnfsta text,
                                              p_qtde numeric, p_titulo text, p_historico text, p_documento integer,
                                              p_funcionario integer)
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
    update est set estqtdepend = estqtdepend + case when p_direcao = 'E' then v_base else -v_base end
     where estempparcod = p_empresa and estprocod = p_produto
    returning estqtdepend into v_saldo;
    insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvesp,
                       estmvhistorico, estmvrotina, estmvdoccod, estmvcadusuparcod, estmvcadhorario, estmvuvedes,
                       estmvuveun, estmvuvecod)
    values (p_produto, p_empresa, p_direcao, coalesce(p_qtde, 0), coalesce(nullif(p_uvemult, 0), 1), v_saldo, 'PEND',
            left(p_historico, 254), left(p_titulo, 60), p_documento, p_funcionario, localtimestamp, left(p_uvedes, 60),
            left(p_uveun, 2), p_uvecod);
    return v_saldo;
end;
$$;
