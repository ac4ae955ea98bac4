-- Demo data of the counter order's observations: the counter orders waiting at the cash desk
-- carry an order and an invoice observation, so the tab "Pedido (F5)" shows them marked when
-- one of them is opened again.
update pv set pvobsped = 'Cliente retira no balcao', pvobsnf = 'Entrega imediata'
 where pvcanal = 'BL' and pvacao = 'DEMO CAIXA BALCAO' and coalesce(pvobsped, '') = '' and coalesce(pvobsnf, '') = '';
