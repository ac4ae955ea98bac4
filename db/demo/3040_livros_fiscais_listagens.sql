-- Demo data: the "Livros Fiscais" group of the routine tree with the fixed-width listings,
-- the report-server books and the PIS/COFINS report; the print manager's report layout of
-- the ICMS apuração book; and this month's invoices of two products of their own (soybean
-- oil and spaghetti, with stock rows, cost and reimbursement value) so that every listing
-- prints something: a purchase at 12 % and 7 % ICMS, a sale of CFOP 5102 at 12 % and 18 %
-- under ordinance items 1 and 2 with the special rate 1 % and PIS/COFINS 9,25 % reduced by
-- 40 %, and a customer return of part of the oil. The demo login keeps its three routines.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
select d.cod, d.des, 30400, case when d.form = '' then '' else d.cod::text end, d.form, 'S', 'N'
  from (values (30400, 'Livros Fiscais', ''),
               (30401, 'Registro de Apuração do ICMS', 'formlfapicms'),
               (30402, 'Apuração de Venda para CPF', 'frmlfapvencpf'),
               (30403, 'Registro de Crédito Outorgado', 'formlfcredout'),
               (30404, 'Registro de Entradas', 'formlfregent'),
               (30405, 'Registro de Inventário', 'formlfreginv'),
               (30406, 'Registro de Saídas', 'formlfregsaicpf'),
               (30407, 'Fiscal - Relação de Registros de Saída ICMS', 'formrelfiscalicmsregsaida'),
               (30408, 'Registro de Entradas/Saídas por CFOP', 'formlflistacfop'),
               (30409, 'Registro de Saídas por Item da Portaria e por CFOP', 'formlfregitem'),
               (30410, 'REA - POR ITEM E CFOP', 'formlfrea'),
               (30411, 'Registro de Inventário - credito', 'formlfreginvcredito'),
               (30412, 'Listagem do valor de ressarcimento de ICMS', 'formlistavalorressarc'),
               (30413, 'Relatório de PIS/COFINS', 'formlfpiscofins')) d (cod, des, form)
 where not exists (select 1 from menu m where m.menucod = d.cod or (d.form <> '' and m.menuform = d.form));

insert into operacaogerimpr (opgerimprdescricao, opgerimprsigla)
select 'APURACAO DE ICMS', 'APURACAO_ICMS'
 where not exists (select 1 from operacaogerimpr o where o.opgerimprsigla = 'APURACAO_ICMS');

insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)
select o.opgerimprcodigo, 'REGISTRO DE APURACAO DO ICMS', 'zb_fiscal_icms_apuracao', 'J', 'S'
  from operacaogerimpr o
 where o.opgerimprsigla = 'APURACAO_ICMS'
   and not exists (select 1 from gerimpr g where g.gerimpropgerimprcodigo = o.opgerimprcodigo);

-- the entries register's defaults: this month, species NF, page 1
update conf set confdtilfiscais = date_trunc('month', current_date)::date, confdtflfiscais = current_date
 where confempparcod = 1 and confdtilfiscais is null;

insert into seg (segcod, segdes) values (95401, 'OLEO DE SOJA'), (95402, 'MACARRAO ESPAGUETE') on conflict (segcod) do nothing;
insert into sseg (ssegcod, ssegdes) values (95401, 'CAIXA 20X900ML'), (95402, 'PACOTE 500G') on conflict (ssegcod) do nothing;
insert into pro (procod, prodes, proref, procatcod, prodeppcod, prosecpcod, proscatcod, promarcascod, proncm, prosegcod, prossegcod, prounem)
select d.cod, d.des, d.ref, procatcod, prodeppcod, prosecpcod, proscatcod, promarcascod, proncm, d.cod, d.cod, d.un
  from pro cross join (values (95401, 'OLEO DE SOJA 900ML - CAIXA', 'OSC20', 'CX'),
                              (95402, 'MACARRAO ESPAGUETE 500G', 'MEP5', 'PC')) d (cod, des, ref, un)
 where procod = 90001
on conflict (procod) do nothing;
insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedispven, uveestprocod, uveestempparcod, uvessegcod, uvepesob, uvecom)
select d.cod, nextval('uve_uvecod_seq'), d.des, 'S', d.un, 1, 'S', d.cod, 1, d.cod, d.peso, 'S'
  from (values (95401, 'CAIXA 20X900ML', 'CX', 18.5), (95402, 'PACOTE 500G', 'PC', 0.5)) d (cod, des, un, peso)
 where exists (select 1 from pro where procod = d.cod)
   and not exists (select 1 from uve u where u.uveestprocod = d.cod and u.uveestempparcod = 1);
insert into est (estempparcod, estprocod, estdispven, estcre, estvressarc)
select 1, d.cod, 'S', d.cre, d.ressarc
  from (values (95401, 96.00, 1.25), (95402, 2.40, null)) d (cod, cre, ressarc)
 where exists (select 1 from pro where procod = d.cod)
on conflict do nothing;

do $$
declare
    v_cli integer := (select min(cliparcod) from cli);
    v_forn integer := (select min(forparcod) from forn);
    v_nf integer;
    r record;
begin
    if v_cli is null or v_forn is null or not exists (select 1 from pro where procod = 95401)
       or exists (select 1 from nf where nfserie = 'LF' and nfnum between 93041 and 93043) then
        return;
    end if;
    for r in select * from (values
            -- number, party, operation, CFOP
            (93041, v_forn, 1102, 1102),
            (93042, v_cli, 5102, 5102),
            (93043, v_cli, 1202, 1202)) n (num, parte, op, cfop)
    loop
        insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro, nfespecie)
        values (1, r.parte, r.op, 'FT', r.num, 'LF', current_date, current_date, 0, 0, 'NF')
        returning nfcod into v_nf;
        insert into nfi (nfinfcod, nfiseq, nfipprocod, nfipuvessegcod, nfipuvemult, nfiqtde, nfivt, nfigtcfopcod, nfialiqicms,
                         nfivbcicms, nfiitem, nfialiqtare, nfipis, nficofins, nfipercredpiscofins)
        select v_nf, i.seq, i.pro, i.pro, 1, i.qtde, i.vt, r.cfop, i.aliq, i.vt, i.item, i.tare, i.pis, i.cofins, i.red
          from (values
                -- invoice, item, product, quantity, value, ICMS rate, ordinance item, special rate, PIS, COFINS, reduction
                (93041, 1, 95401, 120, 9600.00, 12, null, 0, 1.65, 7.60, 0),
                (93041, 2, 95402, 60, 120.00, 7, null, 0, 1.65, 7.60, 0),
                (93042, 1, 95401, 10, 1005.00, 12, 1, 1, 1.65, 7.60, 40),
                (93042, 2, 95402, 40, 200.00, 18, 2, 1, 0, 0, null),
                (93043, 1, 95401, 1, 100.50, 12, 1, 1, 1.65, 7.60, 40)) i (nf, seq, pro, qtde, vt, aliq, item, tare, pis, cofins, red)
         where i.nf = r.num;
        update nf set nfvl = s.vt, nfvlpro = s.vt, nfvc = s.vt
          from (select sum(nfivt) as vt from nfi where nfinfcod = v_nf) s
         where nfcod = v_nf;
    end loop;
end
$$;
