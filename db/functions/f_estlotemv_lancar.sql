-- The one writer of a batch's stock movements in a company (estlote): the movement row and
-- the balance it changes, in base units (quantity in packaging units x multiplier); "S" takes
-- out, "E" puts in. The balance by kind: 'LOTE' the batch's stock (estloteqtde), 'PEND' its
-- pending quantity (estloteqtdepend). An operation of status "C" (fiscal only) moves nothing.
-- Returns the balance after the movement.
create or replace function f_estlotemv_lancar(p_tipo text, p_empresa integer, p_produto integer, p_uvecod integer,
                                              p_uvemult numeric, p_lote integer, p_direcao text, p_opnfsta text,
                                              p_qtde numeric, p_titulo text, p_historico text, p_documento integer,
                                              p_funcionario integer)
returns numeric
language plpgsql volatile as $$
declare
    v_delta numeric := coalesce(p_qtde, 0) * coalesce(nullif(p_uvemult, 0), 1);
    v_saldo numeric;
begin
    if p_direcao is null or p_direcao not in ('S', 'E') then
        raise exception 'Direção de movimento de estoque inválida: %.', coalesce(p_direcao, '(nula)');
    end if;
    if p_tipo not in ('LOTE', 'PEND') then
        raise exception 'Tipo de movimento de lote inválido: %.', p_tipo;
    end if;
    if coalesce(p_opnfsta, '') = 'C' then
        return null;
    end if;
    if p_direcao = 'S' then
        v_delta := -v_delta;
    end if;
    insert into estlote (estloteempparcod, estloteprocod, estlotelotecod) values (p_empresa, p_produto, p_lote)
    on conflict do nothing;
    update estlote set estloteqtde = estloteqtde + case when p_tipo = 'LOTE' then v_delta else 0 end,
                       estloteqtdepend = estloteqtdepend + case when p_tipo = 'PEND' then v_delta else 0 end
     where estloteempparcod = p_empresa and estloteprocod = p_produto and estlotelotecod = p_lote
    returning case p_tipo when 'LOTE' then estloteqtde else estloteqtdepend end into v_saldo;
    insert into estlotemv (estlotemvempparcod, estlotemvprocod, estlotemvlotecod, estlotemvuvecod, estlotemvnatcod,
                           estlotemvesp, estlotemvqtde, estlotemvqtdelote, estlotemvrotina, estlotemvhistorico,
                           estlotemvdoccod, estlotemvcadusuparcod, estlotemvcadhorario)
    values (p_empresa, p_produto, p_lote, p_uvecod, p_direcao, p_tipo, coalesce(p_qtde, 0), v_saldo, left(p_titulo, 60),
            left(p_historico, 254), p_documento, p_funcionario, localtimestamp);
    return v_saldo;
end;
$$;
