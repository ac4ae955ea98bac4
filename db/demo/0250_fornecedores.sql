-- Demo data of the supplier register: registers its lookups read, a handful of suppliers
-- with their representatives, product tax groups and reverse mappings.
insert into tc (tccod, tcdes, tcdispcompra) values
    (1, 'BOLETO BANCARIO', 'S'), (2, 'DEPOSITO EM CONTA', 'S'), (3, 'DINHEIRO', 'N')
on conflict (tccod) do update set tcdispcompra = excluded.tcdispcompra;

insert into distri (distri_cod, distri_des) values (1, 'DISTRIBUICAO PROPRIA'), (2, 'OPERADOR LOGISTICO')
on conflict (distri_cod) do nothing;
insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL'), (237, 'BRADESCO'), (341, 'ITAU UNIBANCO')
on conflict (bancod) do nothing;
insert into conta (conta_id, conta_descricao) values (1, 'FORNECEDORES DE MERCADORIAS'), (2, 'PRESTADORES DE SERVICO')
on conflict (conta_id) do nothing;
insert into centro_custo (cc_id, cc_descricao, cc_codigo, cc_nivel) values
    (1, 'ADMINISTRATIVO', '1', 1), (2, 'COMPRAS', '1.01', 2), (3, 'LOGISTICA', '1.02', 2)
on conflict (cc_id) do nothing;
insert into gtentr (gtentrcod, gtentr_des) values (1, 'TRIBUTADO INTEGRAL'), (2, 'SUBSTITUICAO TRIBUTARIA')
on conflict (gtentrcod) do nothing;
insert into cfop (cfopcod, cfopdes, cfopnat) values
    (5102, 'VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS', 'S'),
    (5405, 'VENDA DE MERCADORIA COM ST, NA CONDICAO DE SUBSTITUIDO', 'S'),
    (6102, 'VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS (INTERESTADUAL)', 'S'),
    (1102, 'COMPRA PARA COMERCIALIZACAO', 'E'),
    (1403, 'COMPRA PARA COMERCIALIZACAO EM OPERACAO COM ST', 'E'),
    (2102, 'COMPRA PARA COMERCIALIZACAO (INTERESTADUAL)', 'E')
on conflict (cfopcod) do nothing;
insert into regtrib (regtribcod, regtribdes) values (3, 'REGIME NORMAL') on conflict (regtribcod) do nothing;
update emp set empregtribcod = 3 where empparcod = 1 and empregtribcod is null;
insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_descricao, cstpiscofins_nat) values
    (3, '01', 'OPERACAO TRIBUTAVEL COM ALIQUOTA BASICA', 'S'),
    (3, '04', 'OPERACAO TRIBUTAVEL MONOFASICA - REVENDA A ALIQUOTA ZERO', 'S'),
    (3, '50', 'OPERACAO COM DIREITO A CREDITO', 'E'),
    (3, '70', 'OPERACAO DE AQUISICAO SEM DIREITO A CREDITO', 'E'),
    (3, '99', 'OUTRAS OPERACOES', 'A')
on conflict do nothing;

-- The suppliers and a supplier's representative.
with novos (pardes, parfan, parcnpjcpf, parierg, parrua, parnro, parbai, parcep, mundes, munufsigla, pardddfone, parfone, paremail, parsit) as (
    values
    ('ALIMENTOS BOA SAFRA LTDA', 'BOA SAFRA', '61234567000117', '110306869116', 'RUA DAS INDUSTRIAS', '1500', 'DISTRITO INDUSTRIAL', '13054000', 'CAMPINAS', 'SP', '19', '32321000', 'compras@boasafra.com.br', 'A'),
    ('BEBIDAS SERRA AZUL S/A', 'SERRA AZUL', '45876543000105', '145123450117', 'AVENIDA DO ESTADO', '8000', 'CAMBUCI', '01516000', 'SAO PAULO', 'SP', '11', '23450000', 'vendas@serraazul.com.br', 'A'),
    ('TRANSPORTES RODOVIA RAPIDA LTDA', 'RODOVIA RAPIDA', '33987654000100', 'ISENTO', 'RODOVIA PRESIDENTE DUTRA', 'KM 150', 'JARDIM AMERICA', '21240000', 'RIO DE JANEIRO', 'RJ', '21', '34560000', 'frete@rodoviarapida.com.br', 'A'),
    ('LIMPEZA TOTAL SERVICOS LTDA', 'LIMPEZA TOTAL', '*', '', 'RUA DO COMERCIO', '45', 'CENTRO', '14010000', 'RIBEIRAO PRETO', 'SP', '16', '36100000', 'contato@limpezatotal.com.br', 'A'),
    ('DOCES DA VOVO INDUSTRIA LTDA', 'DOCES DA VOVO', '27112233000132', '298765439110', 'RUA DOS CONFEITEIROS', '77', 'VILA MARIANA', '04101000', 'SAO PAULO', 'SP', '11', '50840000', 'pedidos@docesdavovo.com.br', 'I'),
    ('MARCOS ANTONIO REPRESENTACOES', 'MARCOS REPRESENTACOES', '52998224725', '', 'RUA CAMPOS SALES', '300', 'CENTRO', '13010000', 'CAMPINAS', 'SP', '19', '32330000', 'marcos@representacoes.com.br', 'A')
)
insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parnro, parbai, parcep, parmuncod, parpaiscod, pardddfone, parfone,
                 pardddcel, parcel, paremail, parsit, pardcad, pardua, parcontricms, parconsfinal, parusaexportdravel)
select nextval('seq_par'), n.pardes, n.parfan, n.parcnpjcpf, n.parierg, n.parrua, n.parnro, n.parbai, n.parcep, m.muncod, 1058,
       n.pardddfone, n.parfone, n.pardddfone, '9' || n.parfone, n.paremail, n.parsit, current_date, current_date,
       case when n.parierg = '' then 'N' else 'S' end, 'N', 'N'
from novos n join mun m on m.mundes = n.mundes and m.munufsigla = n.munufsigla
where not exists (select 1 from par p where p.pardes = n.pardes);

insert into rep (repparcod)
select parcod from par where pardes = 'MARCOS ANTONIO REPRESENTACOES'
on conflict (repparcod) do nothing;

with dados (pardes, forpze, forcpg, fortforcod, fortf, fortccod, fornvlminpedcompra, forn_distri_cod, forcn, forconta_id, forcc_id, forbancod, foragencia, forcontacorrente) as (
    values
    ('ALIMENTOS BOA SAFRA LTDA', 7, '28;35;42', 'RE', 'C', 1, 1500.00, 1, 'Desconto de 2% para pagamento antecipado.', 1, 2, 237, '1234', '567890'),
    ('BEBIDAS SERRA AZUL S/A', 5, '21;28', 'RE', 'F', 1, 3000.00, 2, 'Bonificacao de 1 caixa a cada 50.', 1, 2, 341, '0456', '112233'),
    ('TRANSPORTES RODOVIA RAPIDA LTDA', 2, '30', 'TR', 'F', 2, 0.00, 1, null, 2, 3, 1, '3344', '998877'),
    ('LIMPEZA TOTAL SERVICOS LTDA', 1, '15', 'SE', 'F', 2, 0.00, 1, null, 2, 2, null, null, null),
    ('DOCES DA VOVO INDUSTRIA LTDA', 10, '30;60;90', 'RE', 'F', 1, 800.00, 1, null, 1, 2, null, null, null)
)
insert into forn (forparcod, forpze, formargsegest, forcpg, fortforcod, fortf, fortccod, fornvlminpedcompra, forn_distri_cod,
                  forn_mod_cob_armaz, forn_simplesnacional, forcn, forconta_id, forcc_id, forbancod, foragencia, forcontacorrente)
select p.parcod, d.forpze, 3, d.forcpg, d.fortforcod, d.fortf, d.fortccod, d.fornvlminpedcompra, d.forn_distri_cod, 0, 'N', d.forcn,
       d.forconta_id, d.forcc_id, d.forbancod, d.foragencia, d.forcontacorrente
from dados d join par p on p.pardes = d.pardes
on conflict (forparcod) do nothing;

insert into fornrep (fornrep_forparcod, fornrep_repparcod)
select f.parcod, r.parcod from par f, par r
where f.pardes in ('ALIMENTOS BOA SAFRA LTDA', 'BEBIDAS SERRA AZUL S/A') and r.pardes = 'MARCOS ANTONIO REPRESENTACOES'
on conflict do nothing;

insert into cfop_reverso (cfoprevempparcod, cfoprevforparcod, cfoprevcfopcod, cfoprevcfopcodreverso)
select 1, parcod, s, e from par, (values (5102, 1102), (5405, 1403), (6102, 2102)) v(s, e)
where pardes = 'ALIMENTOS BOA SAFRA LTDA'
on conflict do nothing;
insert into cst_reverso (cstrevempparcod, cstrevforparcod, cstrevcstcod, cstrevcstreverso)
select 1, parcod, '01', '50' from par where pardes = 'ALIMENTOS BOA SAFRA LTDA'
on conflict do nothing;
insert into cst_ipi_reverso (cst_ipi_rev_empparcod, cst_ipi_rev_forparcod, cst_ipi_rev_cstcod, cst_ipi_rev_cstreverso)
select 1, parcod, '50', '00' from par where pardes = 'BEBIDAS SERRA AZUL S/A'
on conflict do nothing;
