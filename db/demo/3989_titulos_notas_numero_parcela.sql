-- Demo data: the receivable titles of the demo's invoices carry the invoice number, and their
-- instalments their label ("1/2"), as invoicing writes them; the documents the effectivation
-- splits from them take both (N.Fiscal and Parcela), so the settlement finds them by number.
update cpr c set cpr_notafiscal = n.nfnum::text
  from nf n
 where c.cprtipo = 'CRC' and c.cprnfcod = n.nfcod and c.cprempparcod = n.nfempparcod
   and coalesce(trim(c.cpr_notafiscal), '') = '';

update cprpg g set cprpgparc = g.cprpgcod::text || '/' || t.parcelas::text
  from cpr c,
       (select cprpgcprempparcod as empresa, cprpgcprcod as titulo, count(*) as parcelas from cprpg group by 1, 2) t
 where c.cprempparcod = g.cprpgcprempparcod and c.cprcod = g.cprpgcprcod and c.cprtipo = 'CRC' and c.cprnfcod is not null
   and t.empresa = g.cprpgcprempparcod and t.titulo = g.cprpgcprcod
   and coalesce(trim(g.cprpgparc), '') = '';
