-- The balance of every cash box before a day: the live movements ("B") conciliated before it,
-- "C" adding and "D" subtracting. It starts from the box's latest closing before the day
-- (whose cxfsaldo holds the balance at that day's end; nothing lands in a closed day) and adds
-- only the movements after it, so a long history is never summed again. One row per box.
-- With a list of boxes only those are computed (null or left out: every box), so a statement of one box
-- never reads the closings and movements of the others.
drop function if exists f_retornar_saldo_anterior(date);
create or replace function f_retornar_saldo_anterior(p_data date, p_caixas integer[] default null)
returns table (fretsaldocxcod integer, fretsaldovlsaldo numeric)
language sql stable
as $$
    select cx.cxcod,
           coalesce(f.cxfsaldo, 0)
           + coalesce((select sum(case m.cxmvtipo when 'C' then m.cxmvv when 'D' then -m.cxmvv else 0 end)
                         from cxmv m
                        where m.cxmvcxcod = cx.cxcod and m.cxmvsta = 'B' and m.cxmv_d_conc < p_data
                          and m.cxmv_d_conc > coalesce(f.dia, date '0001-01-01')), 0)
      from cx
      left join lateral (select cast(cxfdfech as date) as dia, cxfsaldo
                           from cxf
                          where cxfcxcod = cx.cxcod and cxfdfech < p_data
                          order by cxfdfech desc, cxfcod desc
                          limit 1) as f on true
     where p_caixas is null or cx.cxcod = any(p_caixas)
$$;
