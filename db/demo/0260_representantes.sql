-- Demo data of the sales representatives: a supervisor, three representatives of company 1
-- (one inactive), commission categories, demo customers in the portfolios of the first two
-- with open and settled titles, and the bulk administration of representatives in the menu.
insert into cr (crcod, crdes) values (1, 'VENDEDOR EXTERNO'), (2, 'VENDEDOR INTERNO') on conflict do nothing;
insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL'), (341, 'ITAU UNIBANCO') on conflict do nothing;
insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO BANCARIO', 'BOL'), (2, 'CARTEIRA', 'CAR') on conflict do nothing;

insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (2601, 'Administração de RCAs', 100, '', 'formadmrca', 'S', 'N')
on conflict do nothing;

do $$
declare
    v_mun  integer := (select muncod from mun where mundes = 'SAO PAULO' and munufsigla = 'SP' limit 1);
    v_camp integer := (select muncod from mun where mundes = 'CAMPINAS' and munufsigla = 'SP' limit 1);
    v_sup  integer := nextval('seq_par');
    v_rca1 integer := nextval('seq_par');
    v_rca2 integer := nextval('seq_par');
    v_rca3 integer := nextval('seq_par');
begin
    insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parmuncod, parrua, parbai, pardddfone, parfone,
                     pardddcel, parcel, parsit, pardcad, pardua, parrg) values
        (v_sup, 'MARCOS ANTONIO SUPERVISOR', 'MARCOS', '52998224725', '', v_mun, 'RUA DAS PALMEIRAS, 100', 'CENTRO',
         '11', '33330001', '11', '988880001', 'A', current_date, current_date, '123456'),
        (v_rca1, 'JOAO CARLOS REPRESENTACOES', 'JOAO', '11144477735', '', v_mun, 'AV. PAULISTA, 1500', 'BELA VISTA',
         '11', '33330002', '11', '988880002', 'A', current_date, current_date, '234567'),
        (v_rca2, 'MARIA HELENA VENDAS', 'MARIA', '39053344705', '', v_camp, 'RUA BARAO DE JAGUARA, 80', 'CENTRO',
         '19', '32320003', '19', '977770003', 'A', current_date, current_date, '345678'),
        (v_rca3, 'PEDRO ALVES (DESLIGADO)', 'PEDRO', '74682489070', '', v_mun, 'RUA AUGUSTA, 900', 'CONSOLACAO',
         '11', '33330004', '11', '988880004', 'I', current_date, current_date, '456789');
    insert into supervisor (supparcod) values (v_sup) on conflict do nothing;
    insert into rca (rcaparcod, rcasupparcod, rcacrcod, rca_fv_empparcod, rcamargempedido, rca_tipo_comissao, rcaav,
                     rca_usa_roterizacao, rcausadebcred, rcadclimite, rca_d_debcred, rca_usa_bonif_troca_dc,
                     rca_debcred_perc_bonus, rcabancod, rcaag, rcacc) values
        (v_rca1, v_sup, 1, 1, 10, 'P', 'S', 'S', 'S', 500.00, date_trunc('month', current_date)::date, 'S', 1.5, 1, '1234', '56789'),
        (v_rca2, v_sup, 1, 1, 15, 'P', 'S', 'N', 'N', null, null, 'N', null, 341, '0001', '12345'),
        (v_rca3, v_sup, 2, 1, 0, 'C', 'N', 'N', 'N', null, null, 'N', null, null, null, null);
    -- the demo customers without a representative: four to the first, three to the second
    update cli set clircaparcod = v_rca1, cliducomp = current_date - 12
     where cliparcod in (select cliparcod from cli where clircaparcod is null order by cliparcod limit 4);
    update cli set clircaparcod = v_rca2, cliducomp = current_date - 45
     where cliparcod in (select cliparcod from cli where clircaparcod is null order by cliparcod limit 3);
    insert into clirca (clircacliparcod, clircarcaparcod)
    select cliparcod, v_rca2 from cli where clircaparcod = v_rca1 order by cliparcod limit 1
    on conflict do nothing;
    insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdlan, docdemi, docdevparcod, docrcaparcod, doctccod,
                     doc_notafiscal, docnum, doc_cart_codigo)
    select 1, 'CRC', case when n % 3 = 0 then 'BA' else 'LA' end, 150.00 + 37.25 * n, current_date + 15 - 10 * n,
           current_date - 20 - n, current_date - 20 - n, cliparcod, clircaparcod, 1 + n % 2, 1000 + n, (1000 + n) || '-1', 1
      from (select cliparcod, clircaparcod, cast(row_number() over (order by cliparcod) as integer) as n
              from cli where clircaparcod in (v_rca1, v_rca2)) c;
end;
$$;
