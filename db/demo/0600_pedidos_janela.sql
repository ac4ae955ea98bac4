-- Demo data of the order window: every customer may also pay the orders in cash at sight or by
-- boleto for terms up to 120 days (after its own charge types), so that choosing any demo
-- customer in the order window finds a charge type that fits its plan; the demo company lets
-- the plan be changed while an order is typed.
insert into clitc (clitccliparcod, clitctccod, clitcseq)
select c.cliparcod, t.tc, coalesce((select max(x.clitcseq) from clitc x where x.clitccliparcod = c.cliparcod), 0) + t.ordem
  from cli c
  cross join (values (61, 1), (60, 2)) as t (tc, ordem)
 where exists (select 1 from tc where tccod = t.tc)
   and not exists (select 1 from clitc x where x.clitccliparcod = c.cliparcod and x.clitctccod = t.tc);

update conf set conf_altera_pp = 'S' where confempparcod = 1;

-- the start page's "Clique aqui para acessar Pedidos" opens the order window by the key
-- "formpv": whoever may type orders may follow it
insert into priv (privusulogin, privmenuform, priva, privi, prive)
select privusulogin, 'formpv', priva, privi, prive from priv where privmenuform = 'formpvtl'
on conflict do nothing;
