-- The price history: after each statement on preco, one hist_tp row per (book, product) whose
-- book price was inserted or changed (mark, current price, commission, ideal margin, discount,
-- increase or non-contributor percentage; an empty one counts as 0), with the author of the change, the server time,
-- the stock row's costs in the book's company and the channel prices the price refresh has
-- just written (its triggers, preco_tabelas_*, fire before these by name).
create or replace function f_preco_historico()
returns trigger
language plpgsql as $$
declare
    v_mudadas text;
begin
    v_mudadas := case tg_op
        when 'INSERT' then 'select n.* from novas n'
        else 'select n.* from novas n join velhas o on o.precolpcod = n.precolpcod and o.precoprocod = n.precoprocod '
             'where (n.precodisp, n.precovlvendaatual, n.precoperccom, coalesce(n.precomargideal, 0), coalesce(n.precopercdesc, 0), '
             '       coalesce(n.precopercaum, 0), coalesce(n.precopercncontr, 0)) is distinct from '
             '      (o.precodisp, o.precovlvendaatual, o.precoperccom, coalesce(o.precomargideal, 0), coalesce(o.precopercdesc, 0), '
             '       coalesce(o.precopercaum, 0), coalesce(o.precopercncontr, 0))' end;
    execute format(
        'insert into hist_tp (hist_tp_empparcod, hist_tp_tp_pro_codigo, hist_tp_tp_lp_codigo, hist_tp_funparcod, hist_tp_dt, '
        '                     hist_tp_tp_disp, hist_tp_estcustoant, hist_tp_estcre, hist_tp_tp_stp, hist_tp_tp_comissao, '
        '                     hist_tp_tp_mg_ideal, hist_tp_tp_preco_venda, hist_tp_tp_preco_venda_balcao, '
        '                     hist_tp_tp_preco_venda_forca, hist_tp_tp_preco_venda_telem, hist_tp_tp_desconto_produto, '
        '                     hist_tp_tp_acrescimo_produto, hist_tp_perc_cred_extra, hist_tp_tp_percncontricms, '
        '                     hist_tp_estaliqipi, hist_tp_estvvforn, hist_tp_tp_marjprinc, hist_tp_tp_dua) '
        'select l.lpempparcod, m.precoprocod, m.precolpcod, coalesce(m.precoaltusuparcod, m.precocadusuparcod), clock_timestamp(), '
        '       m.precodisp, e.estcustoant, e.estcustoreal, t.tp_stp, m.precoperccom, m.precomargideal, m.precovlvendaatual, '
        '       t.tp_preco_venda_balcao, t.tp_preco_venda_forca, t.tp_preco_venda_telem, m.precopercdesc, m.precopercaum, '
        '       t.tp_perc_cred_extra, m.precopercncontr, e.estaliqipi, null, t.tp_marjprinc, t.tp_dua '
        '  from (%s) m '
        '  left join lp l on l.lpcod = m.precolpcod '
        '  left join est e on e.estprocod = m.precoprocod and e.estempparcod = l.lpempparcod '
        '  left join tabelas_preco t on t.tp_lp_codigo = m.precolpcod and t.tp_pro_codigo = m.precoprocod',
        v_mudadas);
    return null;
end
$$;

create or replace trigger preco_thistorico_ins after insert on preco
    referencing new table as novas for each statement execute function f_preco_historico();
create or replace trigger preco_thistorico_upd after update on preco
    referencing old table as velhas new table as novas for each statement execute function f_preco_historico();
