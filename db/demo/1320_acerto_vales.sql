-- Demo data of the cash adjustment and the receipt of vales: the "RETORNO DE VALE" account, the
-- transfer accounts of the adjustment, the shortage charge type, a driver's box holding cash
-- (300,00), two received cheques and a shortage of 40,00, and two open vales of 100,00 of a
-- second employee, with a charge type that settles on receipt and posts to the cash book.
insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_gc_id) values
    (1320, 'RETORNO DE VALE', '1.1.32', 'E', 'A', 11),
    (1321, 'TRANSFERENCIA ENTRE CAIXAS', '1.1.33', 'S', 'A', 11)
on conflict do nothing;
select setval('seq_conta', (select max(conta_id) from conta) + 1, false);
update conf set confcontacredtransfcx = 1321 where confempparcod = 1 and coalesce(confcontacredtransfcx, 0) = 0;
update conf set confcontadebtransfcx = 1321 where confempparcod = 1 and coalesce(confcontadebtransfcx, 0) = 0;

insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values
    (1320, 'FALTA DE CAIXA', 'DH', 'N', 'N', 'N'),
    (1321, 'DINHEIRO RECEBIMENTO DE VALE', 'DH', 'S', 'S', 'N')
on conflict do nothing;
select setval('seq_tc', (select max(tccod) from tc) + 1, false);
insert into confconta (confcontacod) values (1) on conflict do nothing;
update confconta set confconta_tc_falta = coalesce(confconta_tc_falta, 1320) where confcontacod = 1;

insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsigla) values (1320, 1, 'CAIXA MOTORISTA ACERTO', 'CAIXA', 'MA')
on conflict do nothing;
select setval('seq_cx', (select max(cxcod) from cx) + 1, false);

do $$
declare
    v_fun integer := (select funparcod from fun order by funparcod offset 1 limit 1);
    v_usu integer := (select min(parcod) from par);
    v_cli integer := coalesce((select min(cliparcod) from cli), (select min(parcod) from par));
    v_cheque integer := (select min(tccod) from tc where tctdoc = 'CH');
    v_t timestamp := cast(current_date - 1 as timestamp) + interval '9 hours';
    v_doc integer;
    v_mov integer;
    r record;
begin
    if exists (select 1 from doc where docnum like 'AC1320-%') then
        return;
    end if;
    if v_fun is null then
        v_fun := (select min(funparcod) from fun);
    end if;
    update fun set funcxcod = 1320 where funparcod = v_fun and funcxcod is null;
    -- the cash the driver brought back
    v_mov := nextval('seq_cxmv');
    insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv, cxmvfunparcod, cxmvdsis, cxmvsta,
                      cxmv_conta_id, cxmv_d_conc, cxmvobs)
    values (1, v_mov, (select tcxmvcod from tcxmv where tcxmvsigla = 'BR' order by tcxmvcod limit 1), 'AC1320-0', 'C', 1320, v_t, 300, v_usu, v_t,
            'B', 1320, current_date - 1, 'DINHEIRO DA ENTREGA');
    insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsdhf, cxmvsobs, cxmvsparcod)
    values (1, v_mov, 'B', v_t, v_t, 'DINHEIRO DA ENTREGA', v_usu);
    -- two received cheques and a shortage held by the driver's box
    for r in select * from (values (1, 180.00, v_cheque), (2, 95.50, v_cheque), (3, 40.00, 1320)) as l(n, v, tc) loop
        v_doc := nextval('seq_doc');
        insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdvenc, docdsta, docfunparcod,
                         docdonocxcod, docdonousuparcod, docdonodt, doc_conta_id)
        values (v_doc, 1, 'CRC', 'LA', r.v, 'AC1320-' || r.n, r.tc, case when r.n = 3 then v_fun else v_cli end, v_t, current_date + 20, v_t,
                v_usu, 1320, v_usu, v_t, 1320);
        insert into docs values (1, v_doc, 'LA', v_t, v_usu);
    end loop;
    -- two open vales of the employee
    for r in select * from (values (4), (5)) as l(n) loop
        v_doc := nextval('seq_doc');
        insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdvenc, docdsta, docfunparcod,
                         doc_conta_id)
        values (v_doc, 1, 'CRV', 'LA', 100, 'AC1320-' || r.n, 90, v_fun, v_t, current_date + 10, v_t, v_usu, 907);
        insert into docs values (1, v_doc, 'LA', v_t, v_usu);
    end loop;
end;
$$;
