-- Demo data: the fleet (fuels, fleet categories, two regions with their trip commissions, five
-- vehicles, one of them inactive), three checkers, and loadings of both companies in each
-- status with their history. Party codes 3501-3510 are kept for these rows.
insert into combustivel (comcod, comdes) values (1, 'DIESEL S10'), (2, 'GASOLINA'), (3, 'ETANOL') on conflict do nothing;

insert into categoriafrota (categfrotacod, categfrotades, categfrotacapacidade) values
    (1, 'TRUCK', 14000), (2, 'TOCO', 10000), (3, 'VAN', 1500)
on conflict do nothing;
select setval('categoriafrota_categfrotacod_seq', (select max(categfrotacod) from categoriafrota));

insert into comissaoregiao (comissregcod, comissregdes, comissregkmde, comissregkmate) values
    (1, 'ATE 100 KM', 0, 100), (2, 'DE 100 A 300 KM', 100, 300)
on conflict do nothing;
select setval('comissaoregiao_comissregcod_seq', (select max(comissregcod) from comissaoregiao));

insert into comissaoviagem (comissviagcod, comissviagcomissregcod, comissviagcategfrotacod, comissviagvlpton, comissviagvlptab) values
    (1, 1, 1, 180.00, 50.00), (2, 1, 2, 150.00, 40.00), (3, 1, 3, 90.00, null),
    (4, 2, 1, 320.00, 80.00), (5, 2, 2, 260.00, 60.00)
on conflict do nothing;
select setval('comissaoviagem_comissviagcod_seq', (select max(comissviagcod) from comissaoviagem));

-- vehicles of both companies; the drivers are the demo drivers 2704 and 2705
insert into vei (veicod, veides, veiplaca, veimotcod, vei_capacidade, vei_volume, veiufplaca, vei_rntc, veicategfrotacod, veitipofrota,
                 veiempparcod, veimodelo, veirenavam, veichassi, veimaxqtdeentrega, veimaxqtdepalet, veicombustivel, veiativo) values
    (1, 'CAMINHAO TOCO 01', 'FRT1A23', 2704, 10000, 40, 'SP', '012345678', 2, 'P', 1, 'VW DELIVERY 11.180', '00123456789',
     '9BWZZZ377VT004251', 25, 8, 1, 'A'),
    (2, 'CAMINHAO TRUCK 02', 'FRT2B34', 2704, 14000, 60, 'SP', '012345679', 1, 'P', 1, 'MB ATEGO 2426', '00123456790',
     '9BM958074XB123456', 30, 12, 1, 'A'),
    (3, 'VAN DE ENTREGA 03', 'VAN3C45', null, 1500, 10, 'SP', null, 3, 'P', 1, 'RENAULT MASTER', '00123456791',
     '93YMAF4XEJJ123456', 15, 2, 1, 'A'),
    (4, 'CAMINHAO TOCO FILIAL', 'CMP4D56', 2705, 10000, 40, 'SP', '012345680', 2, 'T', 2701, 'FORD CARGO 1119', '00123456792',
     '9BFXCE2U0EB123456', 25, 8, 1, 'A'),
    (5, 'CAMINHAO ANTIGO', 'OLD5E67', null, 8000, 30, 'SP', null, 2, 'P', 1, 'VW 8.150', '00123456793',
     '9BWAA05W0AP123456', 20, 6, 1, 'I')
on conflict do nothing;
select setval('seq_vei', (select max(veicod) from vei));

-- checkers: parties with their category
insert into cr (crcod, crdes) values (4, 'CONFERENTE DE CARGA') on conflict do nothing;
insert into par (parcod, pardes, parfan, parcnpjcpf, parmuncod, parpaiscod, pardddcel, parcel, parsit, pardcad, pardua) values
    (3501, 'MARCOS ANTONIO PEREIRA', 'MARCOS ANTONIO PEREIRA', '81234567804',
     (select muncod from mun where mundes = 'SAO PAULO' and munufsigla = 'SP'), 1058, '11', '988887777', 'A', current_date, current_date),
    (3502, 'PAULA REGINA SOUZA', 'PAULA REGINA SOUZA', '82345678960',
     (select muncod from mun where mundes = 'SAO PAULO' and munufsigla = 'SP'), 1058, '11', '977776666', 'A', current_date, current_date),
    (3503, 'JOSE CARLOS LIMA', 'JOSE CARLOS LIMA', '83456789018',
     (select muncod from mun where mundes = 'CAMPINAS' and munufsigla = 'SP'), 1058, '19', '966665555', 'I', current_date, current_date)
on conflict do nothing;
insert into conferente (conferenteparcod, conferentecrcod) values (3501, 4), (3502, 4), (3503, 4) on conflict do nothing;
select setval('seq_par', greatest((select last_value from seq_par), 3510));

-- loadings: numbered per company by the shared routine, each status with its history
do $$
declare
    v_car integer;
    r record;
begin
    if exists (select 1 from car) then
        return;
    end if;
    for r in select * from (values
        (1,    'MT', 1, 2704, 3501, 'CARREGAMENTO MONTADO',                 3),
        (1,    'MP', 2, 2704, 3502, 'CARREGAMENTO MAPEADO',                 4),
        (1,    'FT', 1, 2704, 3501, 'CARREGAMENTO FATURADO E MAPEADO',      6),
        (1,    'AT', 2, 2704, 3502, 'CARREGAMENTO EXPEDIDO',                9),
        (1,    'EX', 3, 2704, 3501, 'CARREGAMENTO EXCLUIDO',                5),
        (2701, 'MT', 4, 2705, 3503, 'CARREGAMENTO DA FILIAL',               2),
        (2701, 'FT', 4, 2705, 3503, 'CARREGAMENTO FATURADO DA FILIAL',      7)
    ) as t(empresa, status, veiculo, motorista, conferente, obs, dias) loop
        insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, cartf, carveicod, carmotparcod,
                         carconferenteparcod, carobs, car_conf_cega_liberado)
        values (r.empresa, f_proximo_carnum(r.empresa), 'MT', 2, localtimestamp - make_interval(days => r.dias),
                'INSERT-TELA MONTAGEM DE CARREGAMENTO', 'F', r.veiculo, r.motorista, r.conferente, r.obs, 'S')
        returning carcod into v_car;
        -- the history as the writers leave it
        insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsdhf, carsobs, carsparcod)
        values (v_car, r.empresa, 'MT', localtimestamp - make_interval(days => r.dias),
                case when r.status in ('MP', 'FT', 'AT') then localtimestamp - make_interval(days => r.dias - 1) end,
                'Carregamento Montado.', 2);
        if r.status in ('MP', 'FT', 'AT') then
            insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsdhf, carsobs, carsparcod)
            values (v_car, r.empresa, 'MP', localtimestamp - make_interval(days => r.dias - 1),
                    case when r.status in ('FT', 'AT') then localtimestamp - make_interval(days => r.dias - 2) end,
                    'Carregamento Mapeado.', 2);
        end if;
        if r.status in ('FT', 'AT') then
            insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsdhf, carsobs, carsparcod)
            values (v_car, r.empresa, 'FT', localtimestamp - make_interval(days => r.dias - 2),
                    case when r.status = 'AT' then localtimestamp - make_interval(days => r.dias - 3) end,
                    'Carregamento Faturado.', 2);
        end if;
        if r.status = 'AT' then
            insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs, carsparcod)
            values (v_car, r.empresa, 'AT', localtimestamp - make_interval(days => r.dias - 3), 'Carregamento Expedido.', 2);
        end if;
        if r.status = 'EX' then
            update car set cartmecod = (select min(tmecod) from tme where tmettme = 'C'), caracao = 'EXCLUSÃO',
                           caraltusuparcod = 2, caralthorario = localtimestamp
             where carcod = v_car;
        end if;
        update car set carsta = r.status where carcod = v_car;
    end loop;
end;
$$;

-- the fleet registers in the routine tree, under "Cadastros" (vehicles are already there)
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (3501, 'Categorias de Frota', 100, '3501', 'formcategfrota', 'S', 'N'),
    (3502, 'Regiões de Frota', 100, '3502', 'formcomissregiao', 'S', 'N'),
    (3503, 'Comissões de Frota', 100, '3503', 'formcomissviagem', 'S', 'N'),
    (3504, 'Conferentes', 100, '3504', 'formconferente', 'S', 'N')
on conflict do nothing;
