-- Demo data: a second company (a branch of company 1, with its own number series), employees
-- with function, section, cash box, cost centre and payroll values, drivers, a promoter, a
-- supervisor and a supplier's representative. Party codes 2701-2720 are kept for these rows.
insert into regtrib (regtribcod, regtribdes, regtribtipo) values
    (1, 'SIMPLES NACIONAL', 'SIMPLES'),
    (3, 'REGIME NORMAL', 'NORMAL')
on conflict do nothing;
update emp set empregtribcod = 3 where empparcod = 1 and empregtribcod is null;

insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parbai, parcep, parmuncod, parpaiscod,
                 pardddfone, parfone, paremail, parsit, pardcad, pardua) values
    (2701, 'ZORVANE DISTRIBUIDORA DEMONSTRACAO LTDA - FILIAL CAMPINAS', 'ZORVANE CAMPINAS', '11222333000262', '244555666111',
     'AVENIDA DAS AMOREIRAS 1200', 'JARDIM DO TREVO', '13040000',
     (select muncod from mun where mundes = 'CAMPINAS' and munufsigla = 'SP'), 1058, '19', '32345678',
     'campinas@zorvane.com.br', 'A', current_date, current_date)
on conflict do nothing;
-- the trigger on emp gives the company its series seq_pc2701, seq_cpr2701 and seq_pv2701
insert into emp (empparcod, empsta, empmatrizempparcod, empregtribcod, emp_sped_perfil, empspedtipoativid)
values (2701, 'F', 1, 3, 'A', 2)
on conflict do nothing;
-- the branch's settings start as a copy of the head office's
insert into conf
select (jsonb_populate_record(null::conf, to_jsonb(c) || jsonb_build_object('confempparcod', 2701))).*
from conf c where c.confempparcod = 1
on conflict do nothing;
insert into usuemp (usuempfunparcod, usuempempparcod) values (2, 2701) on conflict do nothing;

-- the registers employees refer to
insert into depe (depecod, depedes) values (1, 'ADMINISTRACAO'), (2, 'LOGISTICA') on conflict do nothing;
insert into sece (secedepecod, sececod, secedes) values (1, 1, 'INFORMATICA'), (1, 2, 'VENDAS'), (2, 1, 'EXPEDICAO')
on conflict do nothing;
insert into func (funccod, funcdes) values (1, 'ADMINISTRADOR DE SISTEMAS'), (2, 'VENDEDOR INTERNO'), (3, 'MOTORISTA')
on conflict do nothing;
select setval('seq_depe', greatest((select max(depecod) from depe), 1));
select setval('seq_func', greatest((select max(funccod) from func), 1));
insert into cx (cxcod, cxempparcod, cxdes) values (1, 1, 'CAIXA GERAL'), (2, 2701, 'CAIXA FILIAL CAMPINAS') on conflict do nothing;
insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (1, 'ADMINISTRATIVO', 1), (2, 'COMERCIAL', 1), (3, 'OPERACIONAL', 1)
on conflict do nothing;
insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL'), (104, 'CAIXA ECONOMICA FEDERAL'), (341, 'ITAU UNIBANCO')
on conflict do nothing;
insert into cr (crcod, crdes) values (1, 'MOTORISTA DE ENTREGA'), (2, 'PROMOTOR DE VENDAS'), (3, 'SUPERVISOR DE VENDAS')
on conflict do nothing;
select setval('seq_cr', greatest((select max(crcod) from cr), 1));

-- people: employees, drivers, a promoter, a supervisor, a supplier's representative
insert into par (parcod, pardes, parfan, parcnpjcpf, parrg, parrgorg, parrguf, parrua, parbai, parcep, parmuncod,
                 pardddfone, parfone, pardddcel, parcel, paremail, parsit, pardcad, pardua) values
    (2702, 'MARIA APARECIDA DOS SANTOS', 'MARIA APARECIDA DOS SANTOS', '12345678909', '12345678', 'SSP', 'SP',
     'RUA DAS FLORES 10', 'CENTRO', '01001000', (select muncod from mun where mundes = 'SAO PAULO' and munufsigla = 'SP'),
     '11', '33334444', '11', '988887777', 'maria@zorvane.com.br', 'A', current_date, current_date),
    (2703, 'JOSE CARLOS PEREIRA', 'JOSE CARLOS PEREIRA', '23456789173', '23456789', 'SSP', 'SP',
     'RUA BARAO DE JAGUARA 500', 'CENTRO', '13015000', (select muncod from mun where mundes = 'CAMPINAS' and munufsigla = 'SP'),
     '19', '32221111', '19', '977776666', 'jose@zorvane.com.br', 'A', current_date, current_date),
    (2704, 'ANTONIO MARCOS OLIVEIRA', 'ANTONIO MARCOS OLIVEIRA', '34567891228', '34567891', 'SSP', 'SP',
     'RUA DO ROSARIO 80', 'VILA NOVA', '13010000', (select muncod from mun where mundes = 'CAMPINAS' and munufsigla = 'SP'),
     '19', '32225555', '19', '966665555', '', 'A', current_date, current_date),
    (2705, 'PAULO ROBERTO LIMA', 'PAULO ROBERTO LIMA', '45678912364', '45678912', 'SSP', 'SP',
     'RUA AUGUSTA 1500', 'CONSOLACAO', '01304000', (select muncod from mun where mundes = 'SAO PAULO' and munufsigla = 'SP'),
     '11', '32556677', '11', '955554444', '', 'I', current_date, current_date),
    (2706, 'FERNANDA COSTA RIBEIRO', 'FERNANDA COSTA RIBEIRO', '56789123482', '56789123', 'SSP', 'SP',
     'AVENIDA PAULISTA 900', 'BELA VISTA', '01310000', (select muncod from mun where mundes = 'SAO PAULO' and munufsigla = 'SP'),
     '11', '31112222', '11', '944443333', 'fernanda@zorvane.com.br', 'A', current_date, current_date),
    (2707, 'RICARDO ALVES MOREIRA', 'RICARDO ALVES MOREIRA', '67891234582', '67891234', 'SSP', 'SP',
     'RUA VERGUEIRO 3000', 'VILA MARIANA', '04101000', (select muncod from mun where mundes = 'SAO PAULO' and munufsigla = 'SP'),
     '11', '35556666', '11', '933332222', 'ricardo@zorvane.com.br', 'A', current_date, current_date),
    (2708, 'LUCIANA MENDES REPRESENTACOES', 'LUCIANA MENDES REPRESENTACOES', '78912345664', '', '', '',
     'RUA XV DE NOVEMBRO 45', 'CENTRO', '80020000', (select muncod from mun where mundes = 'CURITIBA' and munufsigla = 'PR'),
     '41', '33221100', '41', '922221111', 'luciana@representacoes.com.br', 'A', current_date, current_date)
on conflict do nothing;

-- employees: two at the head office, one at the branch
insert into fun (funparcod, funempparcod, funfunccod, funsecedepecod, funsececod, funcxcod, funcentrocustocod,
                 funbancod, funag, funcc, funccdv, funadmissao, funmatricula, funpis,
                 funfolhasalario, funfolhavlsalario, funfolhapercfgts, funfolhapercinss, funvlvaletransporte,
                 fungerarfolha, fungerarvale, fundcad, funusucad, fundalt, funusualt) values
    (2702, 1, 1, 1, 1, 1, 1, 1, '1234', '56789', '0', date '2019-03-01', '000123', '12345678901',
     4500.00, 4500.00, 8.0000, 11.0000, 220.00, 'S', 'S', localtimestamp, 2, localtimestamp, 2),
    (2703, 2701, 2, 1, 2, 2, 2, 341, '0456', '112233', '4', date '2021-07-15', '000245', '23456789012',
     3200.00, 3200.00, 8.0000, 9.0000, 180.00, 'S', 'N', localtimestamp, 2, localtimestamp, 2),
    (2704, 1, 3, 2, 1, 1, 3, 104, '0789', '445566', '1', date '2022-01-10', '000301', '34567890123',
     2800.00, 2800.00, 8.0000, 9.0000, 200.00, 'S', 'S', localtimestamp, 2, localtimestamp, 2)
on conflict do nothing;
-- the employees behind the demo users work at the head office
insert into fun (funparcod) values (2), (3) on conflict do nothing;
update fun set funempparcod = 1 where funparcod in (2, 3) and funempparcod is null;
update fun set funcxcod = 1 where funparcod in (2, 3) and funcxcod is null;
update fun set funcentrocustocod = 1 where funparcod in (2, 3) and funcentrocustocod is null;

-- drivers: one employee who also drives, and an inactive driver
insert into mot (motparcod, motcrcod, motcnhcat, motcnhreg, motcnhemissao, motcnhvalidade, motbloqauto) values
    (2704, 1, 'D', '01234567890', date '2020-05-10', date '2030-05-10', 'N'),
    (2705, 1, 'C', '09876543210', date '2015-02-01', date '2025-02-01', 'S')
on conflict do nothing;
insert into prom (promparcod, promcrcod) values (2706, 2) on conflict do nothing;
insert into supervisor (supparcod, supcrcod) values (2707, 3) on conflict do nothing;
insert into rep (repparcod) values (2708) on conflict do nothing;

select setval('seq_par', greatest((select last_value from seq_par), 2720));

-- the new registers in the routine tree
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (2701, 'Motoristas', 100, '2701', 'formmot', 'S', 'N'),
    (2702, 'Promotores', 100, '2702', 'formprom', 'S', 'N'),
    (2703, 'Supervisores', 100, '2703', 'formsup', 'S', 'N')
on conflict do nothing;
