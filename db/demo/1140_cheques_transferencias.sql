-- Demo data of own cheques and transfers: four bank boxes with their cheque counters (banks 1,
-- 237, 70 and 341), the cheque and cash charge types a transfer may use, and open payables of
-- two suppliers waiting to be paid with a cheque.
insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsigla, cxbancod, cxag, cxcc, cxcheque) values
    (1141, 1, 'BANCO DO BRASIL CHEQUES', 'BANCO', 'BB', 1, '3310', '120045', 850010),
    (1142, 1, 'BRADESCO CHEQUES', 'BANCO', 'BR', 237, '2207', '771234', 410200),
    (1143, 1, 'BRB CHEQUES', 'BANCO', 'BB', 70, '0104', '55001', 3000),
    (1144, 1, 'ITAU CHEQUES', 'BANCO', 'IT', 341, '0912', '445566', 123)
on conflict do nothing;
select setval('seq_cx', (select max(cxcod) from cx) + 1, false);

insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc, tctransf) values
    (1141, 'CHEQUE PROPRIO', 'CH', 'N', 'N', 'N', 'S'),
    (1142, 'DINHEIRO TRANSFERENCIA', 'DH', 'N', 'N', 'N', 'S')
on conflict do nothing;
select setval('seq_tc', (select max(tccod) from tc) + 1, false);

do $$
declare
    v_fun integer := (select min(parcod) from par);
    v_for integer;
    v_doc integer;
    v_t timestamp := cast(current_date - 3 as timestamp) + interval '10 hours';
    v_n integer := 0;
    r record;
    v integer;
begin
    if exists (select 1 from doc where docnum like 'CH1140-%') then
        return;
    end if;
    for r in select forparcod from forn order by forparcod limit 2 loop
        v_for := r.forparcod;
        foreach v in array array[300, 200, 450] loop
            v_n := v_n + 1;
            v_doc := nextval('seq_doc');
            insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdvenc, docdsta, docfunparcod)
            values (v_doc, 1, 'CPF', 'LA', v, 'CH1140-' || v_n, 1142, v_for, v_t, current_date + 5 * v_n, v_t, v_fun);
            insert into docs values (1, v_doc, 'LA', v_t, v_fun);
        end loop;
    end loop;
end;
$$;
