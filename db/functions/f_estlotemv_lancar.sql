-- The one writer of a batch's stock movements in a company (estlote): the batch's stock row is
-- locked, one movement row is written and the balance moves by quantity (packaging units) x
-- multiplier base units; "S" takes out, "E" puts in. The balance by kind: 'LOTE' the batch's
-- stock (estloteqtde), 'PEND' its pending quantity (estloteqtdepend). A class "C" (fiscal
-- only) moves nothing; a null or blank class reads "GC". Refused with nothing written: a
-- nature other than "E"/"S", a class other than "G"/"C"/"GC", a quantity not above 0, a batch
-- that is not in `lote`. A missing batch stock row is created; multiplier 0 counts as 1.
-- Returns the balance after the movement. A 'LOTE' movement in the company that registered the
-- batch (lote.ltempparcod) leaves lote.ltestoque equal to its estloteqtde.
create or replace function f_estlotemv_lancar(p_tipo text, p_empresa integer, p_produto integer, p_uvecod integer,
                                              p_uvemult numeric, p_lote integer, p_direcao text, p_opnfsta text,
                                              p_qtde numeric, p_titulo text, p_historico text, p_documento integer,
                                              p_funcionario integer)
returns numeric
language plpgsql volatile as $$
declare
    v_delta numeric;
    v_saldo numeric;
    v_sta text := coalesce(nullif(upper(trim(p_opnfsta)), ''), 'GC');
begin
    if p_direcao is null or p_direcao not in ('S', 'E') then
        raise exception 'Natureza de movimento de estoque inválida: %.', coalesce(p_direcao, '(nula)');
    end if;
    if v_sta not in ('G', 'C', 'GC') then
        raise exception 'Espécie de estoque inválida: %.', p_opnfsta;
    end if;
    if p_qtde is null or p_qtde <= 0 then
        raise exception 'A quantidade do movimento de estoque deve ser maior que zero: %.', coalesce(p_qtde::text, '(nula)');
    end if;
    if p_tipo not in ('LOTE', 'PEND') then
        raise exception 'Tipo de movimento de lote inválido: %.', p_tipo;
    end if;
    if not exists (select 1 from lote where lotecod = p_lote) then
        raise exception 'Lote % inexistente.', coalesce(p_lote::text, '(nulo)');
    end if;
    if v_sta = 'C' then
        return null;
    end if;
    v_delta := p_qtde * coalesce(nullif(p_uvemult, 0), 1) * case when p_direcao = 'S' then -1 else 1 end;
    insert into estlote (estloteempparcod, estloteprocod, estlotelotecod) values (p_empresa, p_produto, p_lote)
    on conflict do nothing;
    perform 1 from estlote
     where estloteempparcod = p_empresa and estloteprocod = p_produto and estlotelotecod = p_lote
       for update;
    update estlote set estloteqtde = estloteqtde + case when p_tipo = 'LOTE' then v_delta else 0 end,
                       estloteqtdepend = estloteqtdepend + case when p_tipo = 'PEND' then v_delta else 0 end
     where estloteempparcod = p_empresa and estloteprocod = p_produto and estlotelotecod = p_lote
    returning case p_tipo when 'LOTE' then estloteqtde else estloteqtdepend end into v_saldo;
    -- the lot's stock under its older name, in the company that registered it: the same fact
    if p_tipo = 'LOTE' then
        update lote set ltestoque = v_saldo where lotecod = p_lote and ltempparcod = p_empresa;
    end if;
    insert into estlotemv (estlotemvempparcod, estlotemvprocod, estlotemvlotecod, estlotemvuvecod, estlotemvnatcod,
                           estlotemvesp, estlotemvqtde, estlotemvqtdelote, estlotemvrotina, estlotemvhistorico,
                           estlotemvdoccod, estlotemvcadusuparcod, estlotemvcadhorario)
    values (p_empresa, p_produto, p_lote, p_uvecod, p_direcao, p_tipo, p_qtde, v_saldo, left(p_titulo, 60),
            left(p_historico, 254), p_documento, p_funcionario, localtimestamp);
    return v_saldo;
end;
$$;
