-- Demo data of the customer's consultation pages: for a handful of demo customers, sales
-- invoices with items, receivable titles (open, overdue, paid, paid late), orders finished and
-- pending, stock kept at the customer's premises and credit movements, all in company 1.
insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat)
values (5102, 'VENDA DE MERCADORIA', 'VE', 'S')
on conflict (opnfcod) do nothing;
insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO BANCARIO', 'BOL') on conflict (tccod) do nothing;

insert into marcas (marcascod, marcasdes) values (900, 'MARCA DEMONSTRACAO') on conflict (marcascod) do nothing;
insert into pro (procod, prodes, promarcascod, proref) values
    (90001, 'ARROZ TIPO 1 5KG', 900, 'ARZ5'),
    (90002, 'FEIJAO CARIOCA 1KG', 900, 'FEJ1'),
    (90003, 'ACUCAR CRISTAL 5KG', 900, 'ACU5'),
    (90004, 'CAFE TORRADO 500G', 900, 'CAF5')
on conflict (procod) do nothing;
insert into uve (uveprocod, uvecod, uvedes, uvetipo, uvecodbar) values
    (90001, 1, 'FARDO 6X5KG', 'P', '7890000900011'),
    (90002, 2, 'FARDO 10X1KG', 'P', '7890000900028'),
    (90003, 3, 'FARDO 6X5KG', 'P', null),
    (90004, 4, 'CAIXA 20X500G', 'P', '7890000900042')
on conflict (uveprocod, uvecod) do nothing;
insert into est (estempparcod, estprocod, estqtde, estdispven) values
    (1, 90001, 120, 'S'), (1, 90002, 300, 'S'), (1, 90003, 80, 'S'), (1, 90004, 45, 'S')
on conflict (estempparcod, estprocod) do nothing;

do $$
declare
    c record;
    v_nf integer;
    v_pv integer;
    v_doc integer;
    v_dias integer;
    v_uf text;
    v_cfop integer;
    v_aliq numeric;
begin
    for c in select p.parcod, t.n, t.valor
               from (values ('MERCADO BOA VISTA', 1, 1850.00), ('SUPERMERCADO PRIMAVERA', 2, 4320.50),
                            ('PADARIA PAO DOURADO', 3, 980.00), ('DROGARIA SAUDE TOTAL', 4, 2460.90),
                            ('EMPORIO SAO JOSE', 5, 6125.00)) as t (nome, n, valor)
               join par p on p.pardes = t.nome
               join cli on cli.cliparcod = p.parcod
    loop
        -- a sale within the company's state (São Paulo) or to another one
        select coalesce(me.munufsigla, mp.munufsigla, 'SP') into v_uf
          from par p left join mun mp on mp.muncod = p.parmuncod
          left join cli on cli.cliparcod = p.parcod left join mun me on me.muncod = cli.climuncodent
         where p.parcod = c.parcod;
        v_cfop := case when v_uf = 'SP' then 5102 else 6102 end;
        v_aliq := case when v_uf = 'SP' then 18 when v_uf in ('RJ', 'MG', 'PR', 'SC', 'RS') then 12 else 7 end;
        -- three sales invoices a month apart, the newest one from an order
        for i in 0..2 loop
            v_dias := 15 + i * 30 + c.n;
            insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfrcaparcod, nfvlfrete)
            values (1, c.parcod, 5102, 'NA', 10000 + c.n * 10 + i, '1', current_date - v_dias, current_date - v_dias,
                    c.valor - i * 100, null, case when i = 0 then 35.00 else 0 end)
            returning nfcod into v_nf;
            insert into nfi (nfinfcod, nfiprocod, nfiuvedes, nfiuveun, nfiqtde, nfivlunit, nfivl) values
                (v_nf, 90001, 'FARDO 6X5KG', 'FD', 5, round((c.valor - i * 100) * 0.6 / 5, 2), round((c.valor - i * 100) * 0.6, 2)),
                (v_nf, 90002, 'FARDO 10X1KG', 'FD', 4, round((c.valor - i * 100) * 0.4 / 4, 2),
                 c.valor - i * 100 - round((c.valor - i * 100) * 0.6, 2));
            -- the item taxes as invoicing writes them: the sale's CFOP (6102 to another state),
            -- CST 000, the value as the ICMS base, the states' rate and the ICMS; the invoice's
            -- products value, base and ICMS summed from them
            update nfi set nficfopcod = v_cfop, nfigtcfopcod = v_cfop, nficstcod = '000', nfigtcst = '000',
                           nfibcicms = nfivl, nfivbcicms = nfivl, nfialiqicms = v_aliq, nfivlicms = round(nfivl * v_aliq / 100, 2)
             where nfinfcod = v_nf;
            update nf set nfvlpro = c.valor - i * 100, nfbcicms = c.valor - i * 100,
                          nfvlicms = (select sum(nfivlicms) from nfi where nfinfcod = v_nf)
             where nfcod = v_nf;
            -- one title per invoice: the oldest paid (the second customer's late), the middle one
            -- overdue for odd customers, the newest open and not yet due
            insert into doc (docempparcod, doctipo, docsta, docv, docdemi, docdlan, docdvenc, docdpag, docdbai, docdevparcod,
                             doc_notafiscal, docparc, docnum, doctccod)
            values (1, 'CRC', case when i = 2 then 'BA' else 'LA' end, c.valor - i * 100, current_date - v_dias, current_date - v_dias,
                    case when i = 0 then current_date + 13 when i = 1 and c.n % 2 = 1 then current_date - 12 else current_date - v_dias + 28 end,
                    case when i = 2 then current_date - v_dias + 28 + case when c.n = 2 then 6 else 0 end end,
                    case when i = 2 then current_date - v_dias + 28 + case when c.n = 2 then 6 else 0 end end,
                    c.parcod, 10000 + c.n * 10 + i, 'A', 'DM' || (10000 + c.n * 10 + i), 1)
            returning doccod into v_doc;
            if i = 0 then
                insert into clicred (clicredcliparcod, clicredv, clicreddlanc, clicredfunparcod, clicredtipo, clicredobs, clicreddoccod)
                values (c.parcod, 25.00, current_date - v_dias + 1, 2, 'C', 'CREDITO DE DEVOLUCAO PARCIAL', v_doc);
            end if;
            if i = 0 then
                v_pv := nextval('seq_pv1');
                insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvvltotal, pvvltotalatecar, pvtccod, pvplpgcod, pvopnfcod,
                                pvcadhorario, pvnumped)
                values (v_pv, 1, c.parcod, 'FT', c.valor, c.valor, 1, 2, 5102, current_date - v_dias - 1, 'P' || v_pv);
                insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviuvedes, pviqtde, pviqtdeatecar, pvivltab, pvivlven) values
                    (v_pv, 1, 90001, 1, 'FARDO 6X5KG', 5, 5, round(c.valor * 0.65 / 5, 2), round(c.valor * 0.6 / 5, 2)),
                    (v_pv, 1, 90002, 2, 'FARDO 10X1KG', 4, 4, round(c.valor * 0.4 / 4, 2), round(c.valor * 0.4 / 4, 2));
                update nf set nfpvcod = v_pv where nfcod = v_nf;
            end if;
        end loop;
        -- an order still pending
        v_pv := nextval('seq_pv1');
        insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvvltotal, pvtccod, pvplpgcod, pvopnfcod, pvcadhorario, pvnumped, pvobsped)
        values (v_pv, 1, c.parcod, 'AA', 420.00, 1, 2, 5102, localtimestamp - interval '1 day', 'P' || v_pv, 'ENTREGAR PELA MANHA');
        insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviuvedes, pviqtde, pvivltab, pvivlven) values
            (v_pv, 1, 90003, 3, 'FARDO 6X5KG', 2, 110.00, 105.00),
            (v_pv, 1, 90004, 4, 'CAIXA 20X500G', 1, 220.00, 210.00);
        -- stock kept at the customer and a use of its credit
        insert into estcli (estcliparcod, estcliprocod, estcliuvecod, estcliestmin, estclipercmax, estcliest) values
            (c.parcod, 90001, 1, 4, 20, 3 + c.n), (c.parcod, 90004, 4, 2, 10, c.n)
        on conflict do nothing;
        insert into clicred (clicredcliparcod, clicredv, clicreddlanc, clicredfunparcod, clicredtipo, clicredobs)
        values (c.parcod, 10.00, current_date - 2, 2, 'D', 'CREDITO USADO NO PEDIDO');
        update cli set clicred = 15.00, clidpcomp = current_date - (75 + c.n), cliducomp = current_date - (15 + c.n)
         where cliparcod = c.parcod;
    end loop;
    perform setval('seq_pv1', greatest((select max(pvcod) from pv where pvempparcod = 1), 1));
end;
$$;
