-- A movement of the pending quantity of a batch (estlote.estloteqtdepend), in base units; the
-- same values as f_insert_estlotemv.
create or replace function f_insert_estlotependmv(p_empresa integer, p_produto integer, p_uvecod integer,
                                                  p_uvedes text, p_uveun text, p_uvemult numeric, p_lote integer,
                                                  p_direcao text, p_opnfsta text, p_qtde numeric, p_titulo text,
                                                  p_historico text, p_documento integer, p_funcionario integer)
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
    insert into estlote (estloteempparcod, estloteprocod, estlotelotecod) values (p_empresa, p_produto, p_lote)
    on conflict do nothing;
    update estlote set estloteqtdepend = estloteqtdepend + case when p_direcao = 'E' then v_base else -v_base end
     where estloteempparcod = p_empresa and estloteprocod = p_produto and estlotelotecod = p_lote
    returning estloteqtdepend into v_saldo;
    insert into estlotemv (estlotemvempparcod, estlotemvprocod, estlotemvlotecod, estlotemvuvecod, estlotemvnatcod,
                           estlotemvesp, estlotemvqtde, estlotemvqtdelote, estlotemvrotina, estlotemvhistorico,
                           estlotemvdoccod, estlotemvcadusuparcod, estlotemvcadhorario)
    values (p_empresa, p_produto, p_lote, p_uvecod, p_direcao, 'PEND', coalesce(p_qtde, 0), v_saldo, left(p_titulo, 60),
            left(p_historico, 254), p_documento, p_funcionario, localtimestamp);
    return v_saldo;
end;
$$;
