-- The one writer of a product's stock movements in a company: the stock row is locked, one
-- movement row is written and the balance it changes moves by quantity (packaging units) x
-- multiplier base units; "S" takes out, "E" puts in. The balance by kind: 'EST' the stock by
-- its class ("G" estqtde, "C" estqtdecont, "GC" both; a null or blank class reads "GC"),
-- 'PEND' the pending stock (estqtdepend), 'REPR' the reprocessing stock (estqtdereprocesso);
-- pending and reprocessing stock never move under "C". The movement row keeps the balance
-- before it (estmvestqtde, read under the lock: estqtdecont under "C", estqtde otherwise),
-- the class in estmvesp ('PEND'/'REPR' for those kinds) and the caller's kind in estmvtipo.
-- Refused with nothing written: a nature other than "E"/"S", a class other than
-- "G"/"C"/"GC", a quantity not above 0. A missing stock row is created; multiplier 0 counts
-- as 1. Returns the balance after the movement.
-- The stock row is found once: the update locks it and returns the balance after it, and the
-- balance before is that less the movement. The balances keep four decimal places, so a
-- movement with more (a fractional multiplier) would be rounded into the balance: then the
-- balance before is read under the lock first, as it is stored.
create or replace function f_estmv_lancar(p_tipo text, p_empresa integer, p_produto integer, p_uvecod integer,
                                          p_uvedes text, p_uveun text, p_uvemult numeric, p_direcao text,
                                          p_opnfsta text, p_qtde numeric, p_titulo text, p_historico text,
                                          p_documento integer, p_funcionario integer, p_parceiro integer, p_opnf integer,
                                          p_especie text)
returns numeric
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    v_mult numeric := coalesce(nullif(p_uvemult, 0), 1);
    v_delta numeric;
    v_antes numeric;
    v_depois numeric;
    v_sta text := coalesce(nullif(upper(trim(p_opnfsta)), ''), 'GC');
    v_g boolean;
    v_c boolean;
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
    if p_tipo not in ('EST', 'PEND', 'REPR') then
        raise exception 'Tipo de movimento de estoque inválido: %.', p_tipo;
    end if;
    if p_tipo <> 'EST' and v_sta = 'C' then
        return null;
    end if;
    v_delta := p_qtde * v_mult * case when p_direcao = 'S' then -1 else 1 end;
    v_g := p_tipo <> 'EST' or v_sta in ('G', 'GC');
    v_c := p_tipo = 'EST' and v_sta in ('C', 'GC');

    if v_delta <> round(v_delta, 4) then
        insert into est (estempparcod, estprocod) values (p_empresa, p_produto) on conflict do nothing;
        select case p_tipo when 'EST' then case when v_sta = 'C' then coalesce(estqtdecont, 0) else estqtde end
                           when 'PEND' then estqtdepend else estqtdereprocesso end
          into v_antes
          from est
         where estempparcod = p_empresa and estprocod = p_produto
           for update;
    end if;
    loop
        update est set estqtde = estqtde + case when p_tipo = 'EST' and v_g then v_delta else 0 end,
                       estqtdecont = coalesce(estqtdecont, 0) + case when v_c then v_delta else 0 end,
                       estqtdepend = estqtdepend + case when p_tipo = 'PEND' then v_delta else 0 end,
                       estqtdereprocesso = estqtdereprocesso + case when p_tipo = 'REPR' then v_delta else 0 end
         where estempparcod = p_empresa and estprocod = p_produto
        returning case p_tipo when 'EST' then case when v_sta = 'C' then coalesce(estqtdecont, 0) else estqtde end
                              when 'PEND' then estqtdepend else estqtdereprocesso end
             into v_depois;
        exit when found;
        insert into est (estempparcod, estprocod) values (p_empresa, p_produto) on conflict do nothing;
    end loop;
    if v_delta = round(v_delta, 4) then
        v_antes := round(v_depois - v_delta, 4);
    end if;

    insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvesp,
                       estmvtipo, estmvhistorico, estmvrotina, estmvdoccod, estmvopnfcod, estmvcadusuparcod,
                       estmvcadhorario, estmvuvedes, estmvuveun, estmvuvecod, estmvparcod)
    values (p_produto, p_empresa, p_direcao, p_qtde, v_mult, v_antes,
            case when p_tipo = 'EST' then v_sta else p_tipo end, left(p_especie, 30), left(p_historico, 254),
            left(p_titulo, 60), p_documento, p_opnf, p_funcionario, localtimestamp, left(p_uvedes, 60),
            left(p_uveun, 2), p_uvecod, p_parceiro);
    return v_antes + v_delta;
end;
$$;
