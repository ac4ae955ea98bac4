-- Demo data: the customer, supplier and access-control lists, the fiscal reports, the management
-- panel and the average price under "Relatórios"; the print manager's layout of the customer
-- list; a report-server address for the head office (the panel's reader); and this month's
-- invoices of rice in two packagings, of the head office and of its branch, for the average
-- price. The demo login keeps its three routines; the built-in login reaches every report.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
select d.cod, d.des, 800, d.cod::text, d.form, 'S', 'N'
  from (values (25001, 'Lista de Clientes', 'formrellistacliente'),
               (25002, 'Lista de Fornecedor', 'formrellistaforn'),
               (25003, 'Controle de Acesso', 'formrelcontroleacesso'),
               (25004, 'Apuração de PIS/COFINS', 'formlfappiscofins'),
               (25005, 'Apuração de ICMS Analítico', 'formrelapuracaoicmsanalitico'),
               (25006, 'Apuração de IPI', 'formrelapuracaoipi'),
               (25007, 'Entrada/Saída por Produto', 'formrelentrsaiproduto'),
               (25008, 'Relatório Anual de Lavra', 'formrelanuallavra'),
               (25009, 'Gerencial', 'formgerencial'),
               (25010, 'Preço Médio - Entradas e Saídas por Produto', 'frmrelnfi')) d (cod, des, form)
 where not exists (select 1 from menu m where m.menucod = d.cod or m.menuform = d.form);

insert into operacaogerimpr (opgerimprdescricao, opgerimprsigla)
select 'LISTA DE CLIENTES', 'RELATORIO_CLIENTE'
 where not exists (select 1 from operacaogerimpr o where o.opgerimprsigla = 'RELATORIO_CLIENTE');

insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)
select o.opgerimprcodigo, 'LISTA DE CLIENTES', 'zb_lista_cliente', 'J', 'S'
  from operacaogerimpr o
 where o.opgerimprsigla = 'RELATORIO_CLIENTE'
   and not exists (select 1 from gerimpr g where g.gerimpropgerimprcodigo = o.opgerimprcodigo);

-- the report server the management panel's reader opens
update conf set conf_jasper_ip = '127.0.0.1', conf_jasper_porta = 8080, conf_jasper_caminho = 'jasperreader'
 where confempparcod = 1 and conf_jasper_ip = '';

-- rice in bales of 6 and in single packs, for the head office (1) and the branch (2701): a
-- product of its own, so the demo's first products keep their one packaging
insert into pro (procod, prodes, proref, procatcod, prodeppcod, prosecpcod, proscatcod, promarcascod, proncm)
select 95001, 'ARROZ TIPO 1 5KG - FARDOS E PACOTES', 'APM5', procatcod, prodeppcod, prosecpcod, proscatcod, promarcascod, proncm
  from pro where procod = 90001
on conflict (procod) do nothing;
insert into sseg (ssegcod, ssegdes) values (90501, 'FARDO 6X5KG'), (90502, 'PACOTE 5KG') on conflict (ssegcod) do nothing;
insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedispven, uveestprocod, uveestempparcod, uvessegcod, uvepesob, uvecom)
select 95001, nextval('uve_uvecod_seq'), d.des, d.tipo, d.un, d.mult, 'S', 95001, e.emp, d.sseg, d.peso, 'S'
  from (values ('FARDO 6X5KG', 'S', 'FD', 6, 90501, 30.6), ('PACOTE 5KG', 'P', 'PC', 1, 90502, 5.1)) d (des, tipo, un, mult, sseg, peso)
 cross join (values (1), (2701)) e (emp)
 where exists (select 1 from pro where procod = 95001)
   and exists (select 1 from emp where empparcod = e.emp)
   and not exists (select 1 from uve u where u.uveestprocod = 95001 and u.uvessegcod = d.sseg and u.uveestempparcod = e.emp);
insert into est (estempparcod, estprocod, estdispven)
select e.emp, 95001, 'S' from (values (1), (2701)) e (emp)
 where exists (select 1 from emp where empparcod = e.emp) and exists (select 1 from pro where procod = 95001)
on conflict do nothing;

insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod)
values (1102, 'COMPRA PARA COMERCIALIZACAO', 'GC', 'A', 'E', 'CP')
on conflict (opnfcod) do nothing;

do $$
declare
    v_cli integer := (select min(cliparcod) from cli);
    v_forn integer := (select min(forparcod) from forn);
    v_nf integer;
    r record;
begin
    if v_cli is null or v_forn is null or not exists (select 1 from pro where procod = 95001)
       or exists (select 1 from nf where nfserie = 'PM' and nfnum between 92501 and 92509) then
        return;
    end if;
    for r in select * from (values
            -- number, company, party, operation, status, items: bales, bale value, packs, pack value
            (92501, 1, v_cli, 5101, 'FT', 10, 1500.00, 12, 330.00),
            (92502, 1, v_cli, 5101, 'FT', 4, 620.00, 0, 0.00),
            (92503, 1, v_cli, 5101, 'EX', 50, 7500.00, 0, 0.00),
            (92504, 1, v_forn, 1102, 'FT', 40, 5200.00, 0, 0.00),
            (92505, 2701, v_cli, 5101, 'FT', 20, 3100.00, 30, 840.00)) n (num, emp, parte, op, sta, fardos, vfardos, pacotes, vpacotes)
     where exists (select 1 from emp where empparcod = n.emp)
    loop
        insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro, nfespecie)
        values (r.emp, r.parte, r.op, r.sta, r.num, 'PM', current_date, current_date, r.vfardos + r.vpacotes, r.vfardos + r.vpacotes, 'NF')
        returning nfcod into v_nf;
        insert into nfi (nfinfcod, nfiseq, nfipprocod, nfipuvessegcod, nfipuvemult, nfiqtde, nfivt)
        values (v_nf, 1, 95001, 90501, 6, r.fardos, r.vfardos);
        if r.pacotes > 0 then
            insert into nfi (nfinfcod, nfiseq, nfipprocod, nfipuvessegcod, nfipuvemult, nfiqtde, nfivt)
            values (v_nf, 2, 95001, 90502, 1, r.pacotes, r.vpacotes);
        end if;
    end loop;
end
$$;
