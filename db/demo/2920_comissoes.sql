-- Demo data of the commission tables: their windows in the routine tree (group "Vendas"),
-- acronyms of the categories, a second product commission category, the commission lines per
-- product of every category (the same percentages the order windows read from crce, with a
-- 5 % ceiling), commission per charge type of the representatives' categories, an open
-- voucher of the first representative and the commissions of the current month recalculated.
update cr set crsigla = case crcod when 1 then 'VE' when 2 then 'VI' when 3 then 'SV' when 4 then 'CC' else crsigla end
 where crsigla is null;
update ce set cesigla = 'G' where cecod = 1 and cesigla is null;
insert into ce (cecod, cedes, cesigla) values (2, 'COMISSAO PROMOCIONAL', 'P') on conflict (cecod) do nothing;
select setval('seq_ce', greatest((select max(cecod) from ce), (select last_value from seq_ce)));
select setval('seq_cr', greatest((select max(crcod) from cr), (select last_value from seq_cr)));

insert into comissao (comisscadhorario, comisssta, comisstipo, comisscatcomcod, comisscecod, comissempparcod, comissperccom,
                      comisspercdesc, comisspercinter, comisspercded, comisspercmin, comisspercmax)
select localtimestamp, 'A', 'RCA', c.crcecrcod, c.crcececod, c.crceempparcod, c.crceperccom, c.crcepercdesc, c.crcepercinter,
       c.crcepercded, least(c.crcepercmin, c.crceperccom), greatest(c.crceperccom, 5)
  from crce c
 where not exists (select 1 from comissao m where m.comisssta = 'A' and m.comisscatcomcod = c.crcecrcod
                      and m.comisscecod = c.crcececod and m.comissempparcod = c.crceempparcod);

-- the promotional category pays 3 % to the external sellers of company 1 (no product uses it yet)
insert into comissao (comisscadhorario, comisssta, comisstipo, comisscatcomcod, comisscecod, comissempparcod, comissperccom,
                      comisspercmin, comisspercmax)
select localtimestamp, 'A', 'RCA', 1, 2, 1, 3, 1, 5
 where exists (select 1 from emp where empparcod = 1)
   and not exists (select 1 from comissao where comisssta = 'A' and comisscatcomcod = 1 and comisscecod = 2 and comissempparcod = 1);
insert into crce (crcecrcod, crcececod, crceempparcod, crceperccom, crcepercmin)
select 1, 2, 1, 3, 1 where exists (select 1 from emp where empparcod = 1) on conflict do nothing;

-- per charge type: the internal sellers' category (representatives paid per charge type)
insert into crtc (crtccrcod, crtctccod, crtcempparcod, crtcperccom, crtcpercdesc, crtcpercded)
select 2, tccod, 1, case tccod when 1 then 2 else 1.5 end, 0, 0.5
  from tc where tccod in (1, 2) and exists (select 1 from emp where empparcod = 1)
on conflict do nothing;

-- an open voucher (advance) of the first representative, due today
insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdlan, docdemi, docdevparcod, docnum)
select 1, 'CRV', 'LA', 80.00, current_date, current_date, current_date, r.rcaparcod, 'VALE-' || r.rcaparcod
  from (select rcaparcod from rca join par on parcod = rcaparcod and parsit = 'A' order by rcaparcod limit 1) r
 where not exists (select 1 from doc where doctipo = 'CRV' and docnum = 'VALE-' || r.rcaparcod);

select f_recalcular_comissao(1, date_trunc('month', current_date)::date, current_date)
 where exists (select 1 from emp where empparcod = 1);

insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (2920, 'Comissões por Produto', 200, '2920', 'formcrce', 'S', 'N'),
    (2921, 'Comissões por Tipo de Cobrança', 200, '2921', 'formcrtc', 'S', 'N'),
    (2922, 'Categorias de R.C.A.', 200, '2922', 'formcr', 'S', 'N'),
    (2923, 'Categorias de Comissões dos Produtos', 200, '2923', 'formce', 'S', 'N'),
    (2924, 'Recalcular Comissão', 200, '2924', 'formrecalccom', 'S', 'N'),
    (2925, 'Manutenção de Vendas do RCA', 200, '2925', 'frmvendasrca', 'S', 'N'),
    (2926, 'Relatório de Comissão por RCA', 200, '2926', 'formrelcomissao', 'S', 'N')
on conflict do nothing;
