-- Demo data: the consumer-sales reports in the "Relatórios" group of the routine tree (the demo
-- login keeps its own routines), and a consumer customer (ANA LIMA, CPF 316.849.270-13) with two
-- of today's sales of the soybean oil and the spaghetti, whose purchase entry is today's invoice
-- 93041, and a cancelled sale that the reports leave out.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
select d.cod, d.des, 800, d.cod::text, d.form, 'S', 'N'
  from (values (31601, 'Vendas para CPF', 'frmrelvencpf'),
               (31602, 'Relatório Total de Vendas para CPF', 'formreltotalvencpf')) d (cod, des, form)
 where exists (select 1 from menu g where g.menucod = 800)
   and not exists (select 1 from menu m where m.menucod = d.cod or m.menuform = d.form);

insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parnro, parbai, parcep, parmuncod, parpaiscod, pardcad, pardua,
                 parcontricms, parconsfinal, pardddfone, parfone, parsit)
select nextval('seq_par'), 'ANA LIMA CONSUMIDORA', 'ANA LIMA', '31684927013', '', 'RUA DAS ACACIAS', '45', 'JARDIM', '01310100',
       m.muncod, 1058, current_date, current_date, 'N', 'S', '11', '98888-7777', 'A'
  from mun m
 where m.mundes = 'SAO PAULO' and m.munufsigla = 'SP'
   and not exists (select 1 from par p where p.parcnpjcpf = '31684927013');

insert into cli (cliparcod, clilim, clibloq)
select p.parcod, 1000, 'N' from par p where p.parcnpjcpf = '31684927013'
on conflict do nothing;

do $$
declare
    v_cli integer := (select min(parcod) from par where parcnpjcpf = '31684927013');
    v_nf integer;
    r record;
begin
    if v_cli is null or not exists (select 1 from emp where empparcod = 1) or not exists (select 1 from pro where procod = 95401)
       or not exists (select 1 from opnf where opnfcod = 5102)
       or exists (select 1 from nf where nfserie = 'CP' and nfnum between 93161 and 93163) then
        return;
    end if;
    for r in select * from (values
            -- number, status
            (93161, 'FT'),
            (93162, 'FT'),
            (93163, 'EX')) n (num, sta)
    loop
        insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro, nfespecie)
        values (1, v_cli, 5102, r.sta, r.num, 'CP', current_date, current_date, 0, 0, 'NF')
        returning nfcod into v_nf;
        insert into nfi (nfinfcod, nfiseq, nfipprocod, nfipuvessegcod, nfipuvemult, nfiqtde, nfivt, nfigtcfopcod, nfialiqicms, nfivbcicms)
        select v_nf, i.seq, i.pro, i.pro, 1, i.qtde, i.vt, 5102, i.aliq, i.vt
          from (values
                -- invoice, item, product, quantity, value, ICMS rate
                (93161, 1, 95401, 2, 201.00, 12),
                (93161, 2, 95402, 10, 50.00, 18),
                (93162, 1, 95401, 1, 100.50, 12),
                (93163, 1, 95402, 4, 20.00, 18)) i (nf, seq, pro, qtde, vt, aliq)
         where i.nf = r.num;
        update nf set nfvl = s.vt, nfvlpro = s.vt, nfbcicms = s.vt, nfvlicms = s.icms
          from (select sum(nfivt) as vt, sum(round(nfivt * nfialiqicms / 100, 2)) as icms from nfi where nfinfcod = v_nf) s
         where nfcod = v_nf;
    end loop;
end
$$;
