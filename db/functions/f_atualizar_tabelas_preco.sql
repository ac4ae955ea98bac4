-- The price refresh: tabelas_preco and the channel column-price tables of a book's products
-- derived from its book prices (preco) by the one price rule (f_preco_base_embalagem,
-- f_preco_coluna). Run by the triggers of preco in the writer's own statement, so every
-- writer (formation and retail saves, book copy, bulk updates, the LAN import) keeps them in
-- step, and a base book's change reaches its derived books in the same transaction. Table
-- names come only from the fixed channel list, column names only from integer column codes.
create or replace function f_atualizar_tabelas_preco(p_lp integer, p_produtos integer[])
returns void
language plpgsql as $$
declare
    v_tab  text;
    v_cols text;
    v_vals text;
begin
    insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_disp, tp_preco_venda, tp_preco_venda_balcao, tp_preco_venda_forca,
                               tp_preco_venda_telem, tp_desconto_produto, tp_acrescimo_produto, tp_mg_ideal, tp_comissao,
                               tp_percncontricms)
    select p.precolpcod, p.precoprocod, p.precodisp, p.precovlvendaatual, p.precovlvendaatual, p.precovlvendaatual,
           p.precovlvendaatual, p.precopercdesc, p.precopercaum, p.precomargideal, p.precoperccom, coalesce(p.precopercncontr, 0)
      from preco p
     where p.precolpcod = p_lp and p.precoprocod = any (p_produtos)
    on conflict (tp_lp_codigo, tp_pro_codigo) do update set
           tp_preco_venda = excluded.tp_preco_venda, tp_preco_venda_balcao = excluded.tp_preco_venda_balcao,
           tp_preco_venda_forca = excluded.tp_preco_venda_forca, tp_preco_venda_telem = excluded.tp_preco_venda_telem,
           tp_desconto_produto = excluded.tp_desconto_produto, tp_acrescimo_produto = excluded.tp_acrescimo_produto,
           tp_mg_ideal = excluded.tp_mg_ideal, tp_disp = excluded.tp_disp, tp_comissao = excluded.tp_comissao,
           tp_percncontricms = excluded.tp_percncontricms;
    delete from tabelas_preco t
     where t.tp_lp_codigo = p_lp and t.tp_pro_codigo = any (p_produtos)
       and not exists (select 1 from preco p where p.precolpcod = t.tp_lp_codigo and p.precoprocod = t.tp_pro_codigo);

    select string_agg(format('%I', 'tp_cl_' || x.lpclpclpcod), ', ' order by x.lpclpclpcod),
           string_agg(format('f_preco_coluna(b.vlbase, (select y.lpclpperc from lpclp y where y.lpclplpcod = $1 and y.lpclpclpcod = %s))',
                             x.lpclpclpcod), ', ' order by x.lpclpclpcod)
      into v_cols, v_vals
      from lpclp x join clp c on c.clpcod = x.lpclpclpcod
     where x.lpclplpcod = p_lp;

    foreach v_tab in array array['tp_tl', 'tp_bl', 'tp_av', 'tp_tl_ncontr', 'tp_bl_ncontr', 'tp_av_ncontr'] loop
        execute format('delete from %I where tp_cl_lpcod = $1 and tp_cl_procod = any ($2)', v_tab) using p_lp, p_produtos;
        execute format('insert into %I (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod%s) '
                       'select $1, b.procod, b.sseg%s from ('
                       '  select distinct on (u.uveprocod, coalesce(u.uvessegcod, u.uvecod)) u.uveprocod as procod, '
                       '         coalesce(u.uvessegcod, u.uvecod) as sseg, '
                       '         f_preco_base_embalagem(p.precovlvendaatual, u.uvemult, u.uvepercdifpreco) as vlbase '
                       '    from preco p join uve u on u.uveprocod = p.precoprocod and u.uvedispven = ''S'' '
                       '   where p.precolpcod = $1 and p.precoprocod = any ($2) and p.precovlvendaatual > 0 '
                       '   order by u.uveprocod, coalesce(u.uvessegcod, u.uvecod), u.uvecod) b',
                       v_tab, coalesce(', ' || v_cols, ''), coalesce(', ' || v_vals, ''))
            using p_lp, p_produtos;
    end loop;
end
$$;

-- After each statement on preco: the refresh of every book and product the statement touched,
-- set-based over its transition tables (novas, velhas): one write per target table whatever
-- the number of books, the same rows f_atualizar_tabelas_preco writes. The packaging base
-- prices are computed once and feed the six channel tables in one statement. A statement that
-- only inserted price rows has no channel or tabelas_preco rows of them to drop. Then the books
-- derived from a touched book take its prices again (refreshing them in turn; links never
-- loop, f_lp_verificar_vinculo). After a plain insert the new rows are the book's current rows
-- (a statement writes a row once, and the derived books' refresh writes other books), so they
-- are read from the transition table itself: the planner knows its row count, while the touched
-- keys joined back to preco were guessed at a few dozen rows (a copy of 100 000 products then
-- joined the packagings by 100 000 index probes and sorted on disk). An update refreshes only
-- the keys whose columns read by these tables (availability, current price, discount, increase,
-- margin, commission, uncontributed ICMS) changed or that came or went: a save of future prices
-- alone leaves them as they are. The derived books take every touched book's prices again, the
-- future ones included.
create or replace function f_preco_atualizar_tabelas()
returns trigger
language plpgsql as $$
declare
    v_chaves   text;
    v_refresco text;
    v_refrescar boolean := true;
    v_linhas   text;
    v_tab      text;
    v_cols     text;
    v_vals     text;
    v_pivo     text;
    v_ctes     text := '';
    v_derivado integer;
begin
    v_chaves := case tg_op
                    when 'INSERT' then 'select precolpcod as lp, precoprocod as pro from novas'
                    when 'DELETE' then 'select precolpcod as lp, precoprocod as pro from velhas'
                    else 'select precolpcod as lp, precoprocod as pro from novas '
                         'union select precolpcod, precoprocod from velhas' end;
    -- the keys to refresh: on an update, those whose read columns differ between the old and the
    -- new row of the key, or that only one side has
    v_refresco := case tg_op
                      when 'UPDATE' then
                          'select coalesce(n.precolpcod, o.precolpcod) as lp, coalesce(n.precoprocod, o.precoprocod) as pro '
                          '  from novas n full join velhas o on o.precolpcod = n.precolpcod and o.precoprocod = n.precoprocod '
                          ' where n.precolpcod is null or o.precolpcod is null '
                          '    or (o.precodisp, o.precovlvendaatual, o.precopercdesc, o.precopercaum, o.precomargideal, o.precoperccom, '
                          '        o.precopercncontr) '
                          '       is distinct from (n.precodisp, n.precovlvendaatual, n.precopercdesc, n.precopercaum, n.precomargideal, '
                          '        n.precoperccom, n.precopercncontr)'
                      else v_chaves end;
    -- an update that changed none of the read columns of any key refreshes nothing
    if tg_op = 'UPDATE' then
        execute format('select exists (%s)', v_refresco) into v_refrescar;
    end if;
    if v_refrescar then
        -- the touched books' current price rows
        v_linhas := case tg_op
                        when 'INSERT' then 'novas'
                        else format('(select p.* from (select distinct lp, pro from (%s) k0) k '
                                    ' join preco p on p.precolpcod = k.lp and p.precoprocod = k.pro)', v_refresco) end;

        execute format(
            'insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_disp, tp_preco_venda, tp_preco_venda_balcao, tp_preco_venda_forca, '
            '                           tp_preco_venda_telem, tp_desconto_produto, tp_acrescimo_produto, tp_mg_ideal, tp_comissao, '
            '                           tp_percncontricms) '
            'select p.precolpcod, p.precoprocod, p.precodisp, p.precovlvendaatual, p.precovlvendaatual, p.precovlvendaatual, '
            '       p.precovlvendaatual, p.precopercdesc, p.precopercaum, p.precomargideal, p.precoperccom, coalesce(p.precopercncontr, 0) '
            '  from %s p '
            'on conflict (tp_lp_codigo, tp_pro_codigo) do update set '
            '       tp_preco_venda = excluded.tp_preco_venda, tp_preco_venda_balcao = excluded.tp_preco_venda_balcao, '
            '       tp_preco_venda_forca = excluded.tp_preco_venda_forca, tp_preco_venda_telem = excluded.tp_preco_venda_telem, '
            '       tp_desconto_produto = excluded.tp_desconto_produto, tp_acrescimo_produto = excluded.tp_acrescimo_produto, '
            '       tp_mg_ideal = excluded.tp_mg_ideal, tp_disp = excluded.tp_disp, tp_comissao = excluded.tp_comissao, '
            '       tp_percncontricms = excluded.tp_percncontricms', v_linhas);

        if tg_op <> 'INSERT' then
            execute format(
                'delete from tabelas_preco t using (select distinct lp, pro from (%s) k0) k '
                ' where t.tp_lp_codigo = k.lp and t.tp_pro_codigo = k.pro '
                '   and not exists (select 1 from preco p where p.precolpcod = t.tp_lp_codigo and p.precoprocod = t.tp_pro_codigo)',
                v_refresco);
            foreach v_tab in array array['tp_tl', 'tp_bl', 'tp_av', 'tp_tl_ncontr', 'tp_bl_ncontr', 'tp_av_ncontr'] loop
                execute format('delete from %I t using (select distinct lp, pro from (%s) k0) k '
                               ' where t.tp_cl_lpcod = k.lp and t.tp_cl_procod = k.pro', v_tab, v_refresco);
            end loop;
        end if;

        -- every column offered by a touched book: its price where the book offers it, null elsewhere
        execute format(
            'select string_agg(format(''%%I'', ''tp_cl_'' || c.clpcod), '', '' order by c.clpcod), '
            '       string_agg(format(''case when q.tem_%%s then f_preco_coluna(b.vlbase, q.perc_%%s) end as %%I'', c.clpcod, c.clpcod, ''tp_cl_'' || c.clpcod), '', '' order by c.clpcod), '
            '       string_agg(format(''bool_or(x.lpclpclpcod = %%s) as tem_%%s, max(x.lpclpperc) filter (where x.lpclpclpcod = %%s) as perc_%%s'', '
            '                         c.clpcod, c.clpcod, c.clpcod, c.clpcod), '', '' order by c.clpcod) '
            '  from clp c '
            ' where exists (select 1 from lpclp x where x.lpclpclpcod = c.clpcod '
            '                  and x.lpclplpcod in (select lp from (%s) k0))', v_refresco)
            into v_cols, v_vals, v_pivo;

        foreach v_tab in array array['tp_tl', 'tp_bl', 'tp_av', 'tp_tl_ncontr', 'tp_bl_ncontr', 'tp_av_ncontr'] loop
            v_ctes := v_ctes || format(', %I as (insert into %I (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod%s) '
                                       'select lp, procod, sseg%s from v)',
                                       'i_' || v_tab, v_tab, coalesce(', ' || v_cols, ''), coalesce(', ' || v_cols, ''));
        end loop;
        execute format(
            'with b as materialized ('
            '  select distinct on (p.precolpcod, u.uveprocod, coalesce(u.uvessegcod, u.uvecod)) p.precolpcod as lp, u.uveprocod as procod, '
            '         coalesce(u.uvessegcod, u.uvecod) as sseg, '
            '         f_preco_base_embalagem(p.precovlvendaatual, u.uvemult, u.uvepercdifpreco) as vlbase '
            '    from %s p '
            '    join uve u on u.uveprocod = p.precoprocod and u.uvedispven = ''S'' '
            '   where p.precovlvendaatual > 0 '
            '   order by p.precolpcod, u.uveprocod, coalesce(u.uvessegcod, u.uvecod), u.uvecod), '
            'v as materialized (select b.lp, b.procod, b.sseg%s from b%s)%s '
            'select 1',
            v_linhas,
            coalesce(', ' || v_vals, ''),
            case when v_pivo is null then ''
                 else format(' left join (select x.lpclplpcod as lp, %s from lpclp x join clp c on c.clpcod = x.lpclpclpcod '
                             'group by x.lpclplpcod) q on q.lp = b.lp', v_pivo) end,
            v_ctes);
    end if;

    for v_derivado in
        execute format('select distinct d.lpcod from lp d where d.lplpcod in (select lp from (%s) k0) and d.lpcod <> d.lplpcod '
                       'order by d.lpcod', v_chaves)
    loop
        perform f_copiar_livro(v_derivado);
    end loop;
    return null;
end
$$;

create or replace trigger preco_tabelas_ins after insert on preco
    referencing new table as novas for each statement execute function f_preco_atualizar_tabelas();
create or replace trigger preco_tabelas_upd after update on preco
    referencing old table as velhas new table as novas for each statement execute function f_preco_atualizar_tabelas();
create or replace trigger preco_tabelas_del after delete on preco
    referencing old table as velhas for each statement execute function f_preco_atualizar_tabelas();
