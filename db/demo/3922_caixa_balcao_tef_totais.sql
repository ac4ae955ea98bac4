-- Demo data: the two counter orders waiting at the cashier wizard carry their totals as the
-- counter order window writes them: each item's total, the order's served and loading totals
-- (the queue's "Sub Total" and "Vl.Atendido"), through the one routine every writer of items
-- calls.
select f_pv_totais(pvcod) from pv
 where pvacao = 'DEMO CAIXA BALCAO TEF' and pvempparcod = 1
   and (coalesce(pvvltotalate, 0) = 0 or exists (select 1 from pvi where pvipvcod = pvcod and coalesce(pvivltotal, 0) = 0));
