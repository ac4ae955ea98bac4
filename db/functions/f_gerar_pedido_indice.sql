-- The order generated from an order with a price index (pvindice above 0): a copy of its
-- header (new code from pv_pvcod_seq, approved, no index, no loading, pvrefpvcod the
-- original) with its served lines at the unit value times the index; totals by f_pv_totais.
-- Asked again for the same order it returns the order already generated (not cancelled), so
-- a retry never doubles it. Returns the new order's code (0: the order has no index).
create or replace function f_gerar_pedido_indice(p_pedido integer)
returns integer
language plpgsql volatile as $$
declare
    p record;
    v_novo integer;
    v_cols text;
begin
    select * into p from pv where pvcod = p_pedido for update;
    if not found or coalesce(p.pvindice, 0) <= 0 then
        return 0;
    end if;
    select pvcod into v_novo from pv where pvrefpvcod = p_pedido and pvsta <> 'EX' order by pvcod limit 1;
    if found then
        return v_novo;
    end if;
    v_novo := nextval('pv_pvcod_seq');
    select string_agg(quote_ident(column_name), ', ' order by ordinal_position) into v_cols
      from information_schema.columns
     where table_schema = current_schema() and table_name = 'pv'
       and column_name not in ('pvcod', 'pvnumped', 'pvsta', 'pvsit', 'pvindice', 'pvcarcod', 'pvcarcodorig',
                               'pvrefpvcod', 'pvcadhorario', 'pvusuparcodalterando', 'pvsessaoalterando');
    execute format('insert into pv (pvcod, pvnumped, pvsta, pvsit, pvindice, pvrefpvcod, pvcadhorario, %s) '
                   'select $1, $1::text, %L, %L, 0, pvcod, localtimestamp, %s from pv where pvcod = $2',
                   v_cols, 'AA', 'APROVADO', v_cols)
        using v_novo, p_pedido;
    select string_agg(quote_ident(column_name), ', ' order by ordinal_position) into v_cols
      from information_schema.columns
     where table_schema = current_schema() and table_name = 'pvi'
       and column_name not in ('pvipvcod', 'pviqtde', 'pviqtdeatecar', 'pvivlven', 'pvivv', 'pvivltotal');
    execute format('insert into pvi (pvipvcod, pviqtde, pviqtdeatecar, pvivlven, %s) '
                   'select $1, pviqtdeate, 0, round(pvivlven * $3, 6), %s from pvi where pvipvcod = $2 and pviqtdeate > 0',
                   v_cols, v_cols)
        using v_novo, p_pedido, p.pvindice;
    perform f_pv_totais(v_novo);
    return v_novo;
end;
$$;
