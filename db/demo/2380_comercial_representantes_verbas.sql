-- Demo data: the representatives' movements and allowed products, sales restrictions,
-- category managers and a verba contract of the supplier with open payables, and their
-- windows in the routine tree (group "Vendas").
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (2380, 'Movimentações de RCA', 200, '2380', 'formrcamv', 'S', 'N'),
    (2381, 'Restrição de Produtos por RCA', 200, '2381', 'formrcapro', 'S', 'N'),
    (2382, 'Restrição de Venda', 200, '2382', 'formrestrvenda', 'S', 'N'),
    (2383, 'Gerentes de Categorias', 200, '2383', 'formgce', 'S', 'N'),
    (2384, 'Contratos de Verba', 200, '2384', 'formcontratoverba', 'S', 'N'),
    (2385, 'Utilização de Verba', 200, '2385', 'formutilizacaoverba', 'S', 'N'),
    (2386, 'Relação de Contratos de Verba', 200, '2386', 'formrelcontratoverba', 'S', 'N')
on conflict do nothing;

-- two representatives, a credit and a debit each
insert into rcamv (rcamvcod, rcamvcadusuparcod, rcamvcadhorario, rcamvempparcod, rcamvrcaparcod, rcamvsta, rcamvdtlanc, rcamvvalor,
                   rcamvnatureza, rcamvhistorico)
select nextval('rcamv_rcamvcod_seq'), 2, localtimestamp, 1, r.rcaparcod, 'A', current_date - m.dias, m.valor, m.natureza, m.historico
  from (select rcaparcod from rca order by rcaparcod limit 2) r,
       (values (10, 150.00, 'C', 'BONUS DE CAMPANHA'), (3, 42.50, 'D', 'ADIANTAMENTO DE DESPESAS')) as m (dias, valor, natureza, historico)
 where not exists (select 1 from rcamv);

-- the first representative sells only the rice and beans of the demo
insert into rcapro (rcaprocadusuparcod, rcaprocadhorario, rcaprorcaparcod, rcaproprocod)
select 2, localtimestamp, (select min(rcaparcod) from rca), p.procod
  from pro p
 where p.procatcod in (1, 2) and exists (select 1 from est e where e.estprocod = p.procod and e.estempparcod = 1)
   and not exists (select 1 from rcapro)
on conflict do nothing;

-- at most 20 of the first product's first packaging per customer every 30 days
insert into restrvenda (restrvendaempparcod, restrvendaprocod, restrvendauvecod, restrvendaqtde, restrvendadias)
select 1, u.uveprocod, u.uvecod, 20, 30
  from uve u
 where u.uvecod = (select min(x.uvecod) from uve x where x.uveprocod = (select min(e.estprocod) from est e where e.estempparcod = 1))
on conflict do nothing;

-- the first employee manages rice, the second beans
insert into gce (gceempparcod, gcefunparcod, gcecatcod, gceddvcat, gcemgprevcat)
select 1, f.funparcod, f.n, 30, 18.5
  from (select funparcod, row_number() over (order by funparcod) as n from fun) f
 where f.n <= 2 and exists (select 1 from cat where catcod = f.n)
on conflict do nothing;

-- a verba of 1 000,00 of the supplier with the most open payables, with its entry invoices
insert into contratoverba (contratoverbacod, contratoverbaempparcod, contratoverbaforparcod, contratoverbatipoverba, contratoverbavalortotal,
                           contratoverbadtinicio, contratoverbadtfim, contratoverbadtpag, contratoverbafinalidade,
                           contratoverbamargemcompensada, contratoverbastatus, contratoverbarepdes, contratoverbaobs)
select nextval('contratoverba_contratoverbacod_seq'), 1, d.docdevparcod, 'Abatimento em duplicata ', 1000.00, date_trunc('year', current_date)::date,
       (date_trunc('year', current_date) + interval '1 year - 1 day')::date, current_date + 30, 'Comercial', 'N', 'Ativa',
       'REPRESENTANTE DO FORNECEDOR', 'VERBA ANUAL DE ENXOVAL'
  from (select docdevparcod from doc where doctipo in ('CPF', 'CPO') and docdbai is null and coalesce(docsta, '') not in ('RN', 'BA', 'EX')
          and docempparcod = 1 and docdevparcod in (select forparcod from forn)
         group by docdevparcod order by count(*) desc, docdevparcod limit 1) d
 where not exists (select 1 from contratoverba);

insert into utilizacaonota (utilizacaonotacontrverbacod, utilizacaonotanfcod, utilizacaonotanfnum, utilizacaonotanfserie, utilizacaonotanfparcod)
select c.contratoverbacod, n.nfcod, n.nfnum, n.nfserie, n.nfparcod
  from contratoverba c
  join lateral (select nfcod, nfnum, nfserie, nfparcod from nf where nfparcod = c.contratoverbaforparcod and nfempparcod = 1
                   and coalesce(nfsta, '') <> 'EX' order by nfnum desc limit 2) n on true
on conflict do nothing;
