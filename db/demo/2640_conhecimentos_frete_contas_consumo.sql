-- Demo data: freight bills and utility bills. The routines in the tree under "Compras"; an
-- operation of freight bills whose freight goes into the cost of the goods carried (with
-- titles); an entry operation of services for water, energy and gas bills with three
-- services; a carrier of service type that sends its bills in a sheet, and an energy company.
-- The freight bills the earlier demo stored without a kind are received ones.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (26401, 'Conhecimento de Frete - Entrada', 600, '26401', 'frmcfrete_ent', 'S', 'N'),
    (26402, 'Conhecimento de Frete - Saída', 600, '26402', 'frmcfrete_sai', 'S', 'N'),
    (26403, 'Consultar Conhecimento de Frete', 600, '26403', 'formconsultacfrete', 'S', 'N'),
    (26404, 'Importar Conhecimento de Frete', 600, '26404', 'frmcfretexml', 'S', 'N'),
    (26405, 'Entrada de Água/Energia Elétrica/Gás', 600, '26405', 'formnfentradaaguaenergiagas', 'S', 'N')
on conflict do nothing;

insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr, opnfcv)
values (2640, 'FRETE SOBRE COMPRAS (COMPOE CUSTO)', 'E', 'CT', 'G', 'A', 'CT', 'S', 'S'),
       (2641, 'CONTAS DE AGUA, ENERGIA E GAS', 'E', 'SE', 'G', 'A', 'NF', 'S', 'N')
on conflict (opnfcod) do nothing;

insert into proserv (proservcod, proservdes, proservvl) values
    (2641, 'CONSUMO DE ENERGIA ELETRICA', 0),
    (2642, 'CONSUMO DE AGUA E ESGOTO', 0),
    (2643, 'FORNECIMENTO DE GAS', 0)
on conflict (proservcod) do nothing;

with novos (pardes, parfan, parcnpjcpf, parrua, parnro, parbai, parcep, mundes, munufsigla, pardddfone, parfone, paremail) as (
    values
    ('TRANSPORTES PLANILHA EXPRESSO LTDA', 'PLANILHA EXPRESSO', '26401234000134', 'AVENIDA DAS NACOES', '900', 'CENTRO', '13010000', 'CAMPINAS', 'SP', '19',
     '32640100', 'fretes@planilhaexpresso.com.br'),
    ('COMPANHIA DE ENERGIA DO ESTADO', 'ENERGIA DO ESTADO', '26405678000148', 'AVENIDA PAULISTA', '1000', 'BELA VISTA', '01311000', 'SAO PAULO', 'SP', '11',
     '32640500', 'atendimento@energiadoestado.com.br')
)
insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parnro, parbai, parcep, parmuncod, parpaiscod, pardddfone, parfone,
                 pardddcel, parcel, paremail, parsit, pardcad, pardua, parcontricms, parconsfinal, parusaexportdravel)
select nextval('seq_par'), n.pardes, n.parfan, n.parcnpjcpf, 'ISENTO', n.parrua, n.parnro, n.parbai, n.parcep, m.muncod, 1058,
       n.pardddfone, n.parfone, n.pardddfone, '9' || n.parfone, n.paremail, 'A', current_date, current_date, 'S', 'N', 'N'
from novos n join mun m on m.mundes = n.mundes and m.munufsigla = n.munufsigla
where exists (select 1 from emp) and not exists (select 1 from par p where p.pardes = n.pardes);

insert into forn (forparcod, forpze, formargsegest, forcpg, fortforcod, fortf, fortccod, fornvlminpedcompra, forn_distri_cod,
                  forn_mod_cob_armaz, forn_simplesnacional, forconta_id, forcc_id)
select p.parcod, 1, 3, '30', 'SE', 'F', 2, 0.00, 1, 0, 'N', 2, 2
from par p
where p.pardes in ('TRANSPORTES PLANILHA EXPRESSO LTDA', 'COMPANHIA DE ENERGIA DO ESTADO')
  and exists (select 1 from tforn where tforcod = 'SE')
on conflict (forparcod) do nothing;

update cfrete set cfrete_tipo = 'E' where cfrete_tipo is null and cfrete_empparcod is not null;
