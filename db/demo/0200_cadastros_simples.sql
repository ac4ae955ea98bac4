-- Demo data of the localities, payment plans, regions and small registers: three routes with
-- their localities, the usual payment plans, the company's departments and job functions, two
-- supervisors (one heading a region) and a few rows of each code table.
insert into rota (rotacod, rotades) values (1, 'ROTA CENTRO'), (2, 'ROTA ZONA NORTE'), (3, 'ROTA INTERIOR');
insert into prac (praccod, pracdes) values (1, 'PRACA SAO PAULO'), (2, 'PRACA CAMPINAS'), (3, 'PRACA RIBEIRAO PRETO');
insert into lp (lpcod, lpdes, lpuf) values (1, 'TABELA PADRAO', 'SP') on conflict (lpcod) do nothing;

insert into loc (loccod, locdes, locmuncod, locpraccod, locrotacod, loclpcod, locseq, locdist)
select v.cod, v.des, (select muncod from mun where mundes = v.mun and munufsigla = 'SP'), v.prac, v.rota, 1, v.seq, v.dist
from (values (1, 'SE', 'SAO PAULO', 1, 1, 1, 5), (2, 'REPUBLICA', 'SAO PAULO', 1, 1, 2, 7), (3, 'SANTANA', 'SAO PAULO', 1, 2, 1, 12),
             (4, 'TUCURUVI', 'SAO PAULO', 1, 2, 2, 15), (5, 'CAMPINAS CENTRO', 'CAMPINAS', 2, 3, 1, 95),
             (6, 'RIBEIRAO PRETO CENTRO', 'RIBEIRAO PRETO', 3, 3, 2, 315)) as v(cod, des, mun, prac, rota, seq, dist);

insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgcol, plpgtipo, plpgpercfin, plpgdisp, plpgnegociado, plpgdispfv) values
    (1, 'A VISTA', '0', 1, 0, 1, 'P', 0, 'S', 'N', 'S'),
    (2, '07 DIAS', '7', 1, 7, 2, 'P', 0.5, 'S', 'N', 'S'),
    (3, '28 DIAS', '28', 1, 28, 5, 'P', 2, 'S', 'N', 'S'),
    (4, '30/60', '30;60', 2, 45, 7, 'D', 3, 'S', 'N', 'S'),
    (5, '30/60/90', '30;60;90', 3, 60, 10, 'D', 4.5, 'S', 'N', 'S'),
    (6, '28/35/42', '28;35;42', 3, 35, 6, 'D', 2.5, 'S', 'S', 'N');

insert into depe (depecod, depedes) values (1, 'ADMINISTRATIVO'), (2, 'COMERCIAL'), (3, 'LOGISTICA');
insert into sece (secedepecod, sececod, secedes) values
    (1, 1, 'FINANCEIRO'), (1, 2, 'RECURSOS HUMANOS'), (2, 1, 'VENDAS INTERNAS'), (2, 2, 'VENDAS EXTERNAS'), (3, 1, 'EXPEDICAO');

insert into cbo (cbocod, cbodes) values
    (520105, 'SUPERVISOR DE VENDAS COMERCIAL'), (521110, 'VENDEDOR DE COMERCIO VAREJISTA'), (782510, 'MOTORISTA DE CAMINHAO'),
    (414105, 'ALMOXARIFE') on conflict (cbocod) do nothing;
insert into func (funccod, funcdes, funcsigla, funccbocod, func_desconto) values
    (1, 'SUPERVISOR DE VENDAS', 'SP', 520105, 5), (2, 'VENDEDOR', 'VD', 521110, 2), (3, 'MOTORISTA', 'MT', 782510, 0),
    (4, 'ALMOXARIFE', 'AL', 414105, 0);

-- two supervisors of the commercial department; the first heads the region of the capital
insert into par (parcod, pardes, parfan) values
    (nextval('seq_par'), 'CARLOS ALBERTO MENDES', 'CARLOS'), (nextval('seq_par'), 'MARIA HELENA SOUZA', 'MARIA HELENA');
insert into fun (funparcod, funsecedepecod, funsececod, funfunccod)
select parcod, 2, 2, 1 from par where pardes in ('CARLOS ALBERTO MENDES', 'MARIA HELENA SOUZA');
insert into reg (regcod, regfunparcod) select 1, parcod from par where pardes = 'CARLOS ALBERTO MENDES';

insert into area_venda (av_codigo, av_descricao) values (1, 'CAPITAL'), (2, 'GRANDE SAO PAULO'), (3, 'INTERIOR');
insert into ra (racod, rades) values (1, 'SUPERMERCADO'), (2, 'MERCEARIA'), (3, 'PADARIA'), (4, 'RESTAURANTE');
insert into camp (campcod, campdes, campsigla, campdlanc, campfunparcod, campdini, campdfim) values
    (1, 'CAMPANHA DE VERAO', 'V', localtimestamp, 2, date '2025-12-01', date '2026-02-28'),
    (2, 'VOLTA AS AULAS', 'A', localtimestamp, 2, date '2026-01-15', date '2026-02-15');
insert into canal_atendimento (ca_cod, ca_des, ca_dt_vinc_inicio, ca_dt_vinc_final, ca_ativo) values
    (1, 'TELEVENDAS', date '2024-01-01', null, 'S'), (2, 'APLICATIVO DE MENSAGENS', date '2024-06-01', null, 'S'),
    (3, 'BALCAO', date '2023-01-01', date '2024-12-31', 'N');
insert into pcred (pcredcod, pcreddes, pcredorg) values (1, 'SERASA', 'PR'), (2, 'SPC', 'PR'), (3, 'CADIN', 'GO');
insert into tme (tmecod, tmedes, tmettme) values
    (1, 'CLIENTE DESISTIU DA COMPRA', 'P'), (2, 'FALTA DE ESTOQUE', 'P'), (3, 'VEICULO QUEBRADO', 'C'),
    (4, 'LANCAMENTO EM DUPLICIDADE', 'L');

select setval('seq_rota', (select max(rotacod) from rota));
select setval('seq_prac', (select max(praccod) from prac));
select setval('seq_loc', (select max(loccod) from loc));
select setval('plpg_plpgcod_seq', (select max(plpgcod) from plpg));
select setval('seq_depe', (select max(depecod) from depe));
select setval('seq_func', (select max(funccod) from func));
select setval('seq_reg', (select max(regcod) from reg));
select setval('seq_area_venda', (select max(av_codigo) from area_venda));
select setval('seq_ra', (select max(racod) from ra));
select setval('seq_camp', (select max(campcod) from camp));
select setval('seq_canal_atendimento', (select max(ca_cod) from canal_atendimento));
select setval('seq_pcred', (select max(pcredcod) from pcred));
select setval('seq_tme', (select max(tmecod) from tme));

-- the registers in the routine tree, under "Cadastros"
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (2001, 'Localidades', 100, '2001', 'formloc', 'S', 'N'),
    (2002, 'Planos de Pagamento', 100, '2002', 'formpp', 'S', 'N'),
    (2003, 'Regionais', 100, '2003', 'formreg', 'S', 'N'),
    (2004, 'Departamentos', 100, '2004', 'formdepe', 'S', 'N'),
    (2005, 'Seções', 100, '2005', 'formsece', 'S', 'N'),
    (2006, 'Funções', 100, '2006', 'formfunc', 'S', 'N'),
    (2007, 'Áreas de Venda', 100, '2007', 'venav', 'S', 'N'),
    (2008, 'Campanhas', 100, '2008', 'formcamp', 'S', 'N'),
    (2009, 'Canais de Atendimento', 100, '2009', 'apoio_canal_atendimento', 'S', 'N'),
    (2010, 'Proteção ao Crédito', 100, '2010', 'formpcred', 'S', 'N'),
    (2011, 'Praças', 100, '2011', 'formpraca', 'S', 'N'),
    (2012, 'Ramos de Atividades', 100, '2012', 'formra', 'S', 'N'),
    (2013, 'Motivos de Exclusão', 100, '2013', 'cadtmex', 'S', 'N')
on conflict do nothing;
