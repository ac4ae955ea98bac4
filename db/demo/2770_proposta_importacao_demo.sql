-- A worked import proposal a newcomer can open ("&Buscar" in "Proposta de Importação"): the
-- second supplier's offer of two items of the second and third products at the demo company,
-- FOB exchange 5,00, freight exchange 5,10, PTAX 2 %, two expenses (dispatcher and destination
-- fee), its costs worked out by the server. Typed once: a later load leaves it as it is.
do $$
declare
    v_emp   integer := (select min(empparcod) from emp where empparcod > 0);
    v_forn  integer := (select forparcod from forn order by forparcod offset 1 limit 1);
    v_picod integer;
    v_seq   integer := 0;
    r       record;
begin
    if v_emp is null or v_forn is null or exists (select 1 from pi where pinumproc = 'DEMO-IMP-01') then
        return;
    end if;
    v_picod := nextval('pi_picod_seq');
    insert into pi (picod, piempparcod, piparcod, pinum, pinumproc, picadusuparcod, picadhorario, pivldolar, pivldolarfrete,
                    piptax, pidolarptax, pitaxafuel, piadicao, pitaxaorigem, pivlpro, pivl, pipesobruto, pipesoliq, pista, piobs)
    values (v_picod, v_emp, v_forn, 'COT-2770', 'DEMO-IMP-01', 0, now(), 5.00, 5.10, 2, 5.10, 10, 2, 150.00, 3000.00, 0, 120, 110,
            'AA', 'PROPOSTA DE DEMONSTRACAO: EMBARQUE VIA SANTOS');
    for r in select p.procod, p.prodes, u.uvecod, u.uvedes, u.uveun, coalesce(nullif(u.uvemult, 0), 1) as uvemult
               from pro p
               join uve u on u.uveprocod = p.procod and u.uvetipo = 'P'
              where p.procod > (select min(procod) from pro)
              order by p.procod
              limit 2
    loop
        v_seq := v_seq + 1;
        insert into pii (piipicod, piipiempparcod, piipiparcod, piiprocod, piiuvecod, piiseq, piiuvedes, piiuveun, piiuvemult, piiqtde,
                         piivl, piivlunit, piivltabunit, piiforparcod, piivlfrete, piitaxaforn, piitaxaorigem, piiimpaliqii, piiimpbcii,
                         piiimpvlii, piialiqipi, piibcipi, piivlipi, piialiqpis, piibcpis, piivlpis, piialiqcofins, piibccofins,
                         piivlcofins, piialiqicms, piibcicms, piivlicms, piiimpvlsiscomex, piivloutrasdesp, piiaprovcredicms,
                         piiaprovcredipi, piiaprovcredpiscofins, piicstcod, piicfopcod, piicstipicod, piicstpiscofinscod,
                         piiimpcodexportador, piiimpufdesembaraco, piiimplocaldesembaraco, piiimpdtdesembaraco, piicadusuparcod,
                         piicadhorario)
        values (v_picod, v_emp, v_forn, r.procod, r.uvecod, v_seq, r.uvedes, r.uveun, r.uvemult, 100,
                1500.00, 15.00, 15.00, v_forn, 60.00, 20.00, 75.00, 14, 1655.00, 231.70, 10, 1886.70, 188.67, 2.10, 1655.00, 34.76,
                9.65, 1655.00, 159.71, 18, 2900.00, 522.00, 124.00, 100.00, 'S', 'S', 'S', '100', 3102, '49', '70',
                'EXP-DEMO', 'SP', 'SANTOS', current_date, 0, now());
    end loop;
    insert into piod (piodpicod, piodcod, piodpiempparcod, piodpiparcod, piodtopcod, piodvldolar, piodvc, pioddlan)
    select v_picod, k.cod, v_emp, v_forn, k.top, 5.10, k.valor, now()
      from (values (1, 7, 120.00), (2, 6, 80.00)) as k (cod, top, valor)
     where exists (select 1 from pitop where pitopcod = k.top);
    update pi set pivl = (select coalesce(sum(piibcicms), 0) from pii where piipicod = v_picod),
                  pibcicms = (select coalesce(sum(piibcicms), 0) from pii where piipicod = v_picod),
                  pivlicms = (select coalesce(sum(piivlicms), 0) from pii where piipicod = v_picod),
                  pivlfrete = (select coalesce(sum(piivlfrete), 0) from pii where piipicod = v_picod),
                  pivlipi = (select coalesce(sum(piivlipi), 0) from pii where piipicod = v_picod)
     where picod = v_picod;
    perform f_calcular_custo_pii(v_picod);
end;
$$;
