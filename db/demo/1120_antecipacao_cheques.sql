-- Demo data of anticipation and received cheques: the returned-cheque charge type, return
-- reasons (one of sigla "DR", which does not allow re-presenting), the anticipation-reversal
-- and card-fee accounts, open cheques of several customers, an anticipated cheque, a cheque in
-- custody, a returned re-presentable ("DR") cheque and open payables of a supplier.
update tc set tctdoc = 'CH' where tccod = 42 and coalesce(tctdoc, '') = '';
insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc)
select (select max(tccod) from tc) + 1, 'CHEQUE DEVOLVIDO', 'CHDV', 'N', 'S', 'N'
 where not exists (select 1 from tc where tctdoc = 'CHDV');
select setval('seq_tc', (select max(tccod) from tc) + 1, false);

insert into tdvch (tdvchcod, tdvchdes, tdvchalinea, tdvchsigla, tdvchmotivo) values
    (3, 'DEVOLUCAO DEFINITIVA', 12, 'DR', 'CHEQUE SEM FUNDOS - 2A APRESENTACAO')
on conflict do nothing;
select setval('seq_tdvch', (select max(tdvchcod) from tdvch) + 1, false);

update conf set confcontaestornoantecip = 45 where confempparcod = 1 and confcontaestornoantecip is null
   and exists (select 1 from conta where conta_id = 45);
update confconta set confcontataxacartao = 45 where confcontacod = 1 and confcontataxacartao is null
   and exists (select 1 from conta where conta_id = 45);

do $$
declare
    v_fun integer := (select min(parcod) from par);
    v_for integer := (select min(forparcod) from forn);
    v_cc integer := (select min(cc_id) from centro_custo);
    v_doc integer;
    v_mov integer;
    r record;
begin
    if not exists (select 1 from cli) or not exists (select 1 from cx where cxcod = 7)
       or not exists (select 1 from tc where tccod = 42 and tctdoc = 'CH') or exists (select 1 from doc where docnum like 'CH112%') then
        return;
    end if;
    for r in select c.n, c.valor, c.dias, c.sta, p.cliparcod
               from (values (1, 1000.00, 30, 'LA', 1), (2, 2000.00, 60, 'LA', 2), (3, 450.00, 15, 'LA', 3), (4, 800.00, 20, 'AN', 1),
                            (5, 620.00, 25, 'CS', 2), (6, 300.00, 10, 'DR', 3)) as c (n, valor, dias, sta, cliente)
               join (select cliparcod, row_number() over (order by cliparcod) as ordem from cli) as p
                 on p.ordem = ((c.cliente - 1) % (select count(*) from cli)) + 1 loop
        v_doc := nextval('seq_doc');
        insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdemi, docdvenc, docdsta,
                         doc_notafiscal, docparc, doc_conta_id, doc_cc_id, docfunparcod, docprovisionado, docbancod, docag, doccc)
        values (v_doc, 1, 'CRC', 'LA', r.valor, 'CH112' || r.n, 42, r.cliparcod, current_date - 5, current_date - 5, current_date + r.dias,
                current_date - 5, '112' || r.n, '1', 40, v_cc, v_fun, 'N', 1, '0001', '12345-' || r.n);
        insert into docs values (1, v_doc, 'LA', current_date - 5, v_fun);
        if r.sta in ('AN', 'CS') then
            v_mov := nextval('seq_cxmv');
            insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv, cxmvfunparcod, cxmvdsis,
                              cxmvsta, cxmv_conta_id, cxmv_cc_id, cxmvdoccod, cxmv_d_conc, cxmvtccod)
            values (1, v_mov, (select tcxmvcod from tcxmv where tcxmvsigla = case r.sta when 'AN' then 'ANCH' else 'CR' end), 'CH112' || r.n,
                    'C', 7, current_date - 1, r.valor, v_fun, current_date - 1, 'B', 40, v_cc, v_doc, current_date - 1, 42);
            insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsdhf, cxmvsobs, cxmvsparcod)
            values (1, v_mov, 'B', current_date - 1, current_date - 1,
                    case r.sta when 'AN' then 'Movimento referente a Antecipação de Títulos.' else 'Movimento referente a Baixa de Títulos.' end, v_fun);
            update doc set docsta = r.sta, docdsta = current_date - 1, doccxmvcod = v_mov, docdonocxcod = 7, docdonodt = current_date - 1,
                           docdonousuparcod = v_fun,
                           docantecipdt = case r.sta when 'AN' then current_date - 1 end, doctaxaantecip = case r.sta when 'AN' then 0 end,
                           docantecipusuparcod = case r.sta when 'AN' then v_fun end,
                           doccustoddt = case r.sta when 'CS' then current_date - 1 end, docdpag = case r.sta when 'CS' then current_date - 1 end
             where doccod = v_doc;
            insert into docs values (1, v_doc, r.sta, current_date - 1, v_fun);
        elsif r.sta = 'DR' then
            update doc set docsta = 'DR', docdsta = current_date - 1, doctdvchcod = 1, doccheqdevdt = current_date - 1,
                           doctccod = (select min(tccod) from tc where tctdoc = 'CHDV')
             where doccod = v_doc;
            insert into docs values (1, v_doc, 'DR', current_date - 1, v_fun);
        end if;
    end loop;
    -- open payables of a supplier, to be paid with received cheques
    if v_for is not null then
        for r in select * from (values (1, 1000.00, 10), (2, 350.00, 20)) as t (n, valor, dias) loop
            v_doc := nextval('seq_doc');
            insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdemi, docdvenc, docdsta,
                             doc_notafiscal, docparc, doc_conta_id, doc_cc_id, docfunparcod, docprovisionado)
            values (v_doc, 1, 'CPF', 'LA', r.valor, 'PG112' || r.n, 43, v_for, current_date - 5, current_date - 5, current_date + r.dias,
                    current_date - 5, '9112' || r.n, '1', 43, v_cc, v_fun, 'N');
            insert into docs values (1, v_doc, 'LA', current_date - 5, v_fun);
        end loop;
    end if;
end;
$$;
