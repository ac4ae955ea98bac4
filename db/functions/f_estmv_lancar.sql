-- The one writer of a product's stock movements in a company: the movement row and the
-- balance it changes, in base units (quantity in packaging units x multiplier); "S" takes
-- out, "E" puts in. The balance by kind: 'EST' the stock (estqtde), 'PEND' the pending stock
-- (estqtdepend), 'REPR' the reprocessing stock (estqtdereprocesso). The operation's status
-- says which stock of 'EST' moves: "C" (fiscal only) the fiscal stock estqtdecont alone, with
-- no movement row, "GC" both estqtde and estqtdecont, any other estqtde alone; pending and
-- reprocessing stock never move under "C". Returns the balance of estqtde after the movement
-- (null under "C").
create or replace function f_estmv_lancar(p_tipo text, p_empresa integer, p_produto integer, p_uvecod integer,
                                          p_uvedes text, p_uveun text, p_uvemult numeric, p_direcao text,
                                          p_opnfsta text, p_qtde numeric, p_titulo text, p_historico text,
                                          p_documento integer, p_funcionario integer, p_parceiro integer, p_opnf integer,
                                          p_especie text)
returns numeric
language plpgsql volatile as $$
declare
    v_delta numeric := coalesce(p_qtde, 0) * coalesce(nullif(p_uvemult, 0), 1);
    v_saldo numeric;
    v_sta text := upper(trim(coalesce(p_opnfsta, '')));
begin
    if p_direcao is null or p_direcao not in ('S', 'E') then
        raise exception 'Direção de movimento de estoque inválida: %.', coalesce(p_direcao, '(nula)');
    end if;
    if p_tipo not in ('EST', 'PEND', 'REPR') then
        raise exception 'Tipo de movimento de estoque inválido: %.', p_tipo;
    end if;
    if p_direcao = 'S' then
        v_delta := -v_delta;
    end if;
    if v_sta in ('C', 'GC') and p_tipo = 'EST' then
        insert into est (estempparcod, estprocod) values (p_empresa, p_produto) on conflict do nothing;
        update est set estqtdecont = coalesce(estqtdecont, 0) + v_delta
         where estempparcod = p_empresa and estprocod = p_produto;
    end if;
    if v_sta = 'C' then
        return null;
    end if;
    insert into est (estempparcod, estprocod) values (p_empresa, p_produto) on conflict do nothing;
    update est set estqtde = estqtde + case when p_tipo = 'EST' then v_delta else 0 end,
                   estqtdepend = estqtdepend + case when p_tipo = 'PEND' then v_delta else 0 end,
                   estqtdereprocesso = estqtdereprocesso + case when p_tipo = 'REPR' then v_delta else 0 end
     where estempparcod = p_empresa and estprocod = p_produto
    returning case p_tipo when 'EST' then estqtde when 'PEND' then estqtdepend else estqtdereprocesso end into v_saldo;
    insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvesp,
                       estmvhistorico, estmvrotina, estmvdoccod, estmvopnfcod, estmvcadusuparcod, estmvcadhorario,
                       estmvuvedes, estmvuveun, estmvuvecod, estmvparcod)
    values (p_produto, p_empresa, p_direcao, coalesce(p_qtde, 0), coalesce(nullif(p_uvemult, 0), 1), v_saldo,
            left(case when p_tipo = 'EST' then p_especie else p_tipo end, 10), left(p_historico, 254), left(p_titulo, 60),
            p_documento, p_opnf, p_funcionario, localtimestamp, left(p_uvedes, 60), left(p_uveun, 2), p_uvecod, p_parceiro);
    return v_saldo;
end;
$$;
