-- Demo data of the correction letters: an authorised invoice with two items of the same
-- product whose first letter corrected the delivery street and one item's CFOP, and an
-- invoiced ("FT") service invoice with two items of one service, ready for its first letter.
do $$
declare
    v_cli integer;
    v_pro integer;
    v_nf integer;
    v_carta integer;
    v_serv integer;
begin
    if exists (select 1 from nf where nfempparcod = 1 and nfnum = 110001 and nfserie = '1') then
        return;
    end if;
    select p.parcod into v_cli from par p join cli on cli.cliparcod = p.parcod where p.pardes = 'MERCADO BOA VISTA';
    select procod into v_pro from pro order by procod limit 1;
    if v_cli is null or v_pro is null or not exists (select 1 from opnf where opnfcod = 5102) then
        return;
    end if;

    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nftipoemissao, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro,
                    nftipofrete, nfobs)
    values (1, v_cli, 5102, 'FT', 'P', 110001, '1', current_date - 2, current_date - 2, 60.00, 60.00, 'C',
            'ENTREGAR PELA MANHA')
    returning nfcod into v_nf;
    insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfivlunit, nfivl, nficfopcod, nficstcod) values
        (v_nf, 1, v_pro, 1, 1, 30, 30.00, 5102, '000'),
        (v_nf, 2, v_pro, 1, 1, 30, 30.00, 6102, '000');
    insert into nfe (nfenfcod, nfe_infprot_nprot) values (v_nf, '135260001100010') on conflict do nothing;

    insert into nfcce (nfccenfcod, nfcceseq, nfccecadusuparcod, nfccecadhorario)
    values (v_nf, 1, 2, localtimestamp - interval '1 day')
    returning nfccecod into v_carta;
    insert into nfccei (nfcceinfccecod, nfcceiseq, nfcceiitem, nfcceiitemcod, nfcceiitemdes, nfcceivaloranterior,
                        nfcceivaloratual, nfcceidescricao)
    select v_carta, 1, 'ENDERECO_DESTINATARIO', v_cli, 'cliente', coalesce(cliruaent, ''), 'RUA DAS PALMEIRAS 120',
           'No campo Endereço do destinatário, onde se lê: ' || coalesce(cliruaent, '') || ' leia-se: RUA DAS PALMEIRAS 120'
      from cli where cliparcod = v_cli;
    insert into nfccei (nfcceinfccecod, nfcceiseq, nfcceiitem, nfcceiitemcod, nfcceiitemdes, nfcceivaloranterior,
                        nfcceivaloratual, nfcceidescricao)
    values (v_carta, 2, 'CFOP', v_pro, 'nfi', '5102', '6102',
            'Produto:' || v_pro || '. No campo CFOP, onde se lê: 5102 leia-se: 6102');
    update cli set cliruaent = 'RUA DAS PALMEIRAS 120' where cliparcod = v_cli;

    insert into serv (servempparcod, servcliparcod, servsta, servnfnum, servnfserie, servopnfcod, servcadhorario, servvltotal,
                      servtipofrete, servobs)
    values (1, v_cli, 'FT', 110002, '1', 5102, localtimestamp - interval '1 day', 150.00, 'F', '')
    returning servcod into v_serv;
    insert into servi (serviservempparcod, serviservcod, serviproservcod, servicfopcod, serviqtde, servivltotal) values
        (1, v_serv, 1, 5933, 1, 100.00),
        (1, v_serv, 2, 5933, 1, 50.00);
end $$;
