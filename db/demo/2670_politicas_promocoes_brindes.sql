-- Demo data of quantity discounts, promotions, gift campaigns, special plans and repricing:
-- the policy of the fardo gets its description and a second policy for book 1; a general
-- promotion of 3 % on the cleaning department for the second customer; a gift campaign
-- (buy 10 of the detergents, get 1 soap); the second customer's special plans; and the
-- companies' default book. The sequences follow the rows loaded with fixed codes.
update descqtde set dqdescricao = coalesce(dqdescricao, dqdes, 'POLITICA ' || dqcod), dqcadusuparcod = coalesce(dqcadusuparcod, 1),
                    dqcadhorario = coalesce(dqcadhorario, now());
do $$
declare
    v_pro integer;
    v_uve integer;
    v_cli integer;
    v_promo integer;
begin
    select p.procod, u.uvecod into v_pro, v_uve
      from pro p join uve u on u.uveprocod = p.procod
     where p.procod in (select precoprocod from preco where precolpcod = 1) and p.procod <> 90001
     order by p.procod, u.uvecod limit 1;
    if v_pro is not null then
        insert into descqtde (dqcod, dqdescricao, dqdes, dqprocod, dquvecod, dqsta, dqdtini, dqdtfim, dqempparcod, dqlpcod, dqcadusuparcod, dqcadhorario)
        values (2, 'CAIXAS NA TABELA PADRAO', 'CAIXAS NA TABELA PADRAO', v_pro, v_uve, 'A', current_date - 1, current_date + 180, 0, 1, 1, now())
        on conflict do nothing;
        insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa, dqivl)
        values (2, 10, 49, 2, 0), (2, 50, 999, 4, 0)
        on conflict do nothing;
    end if;
    perform setval('descqtde_dqcod_seq', greatest(coalesce((select max(dqcod) from descqtde), 0), 1));

    select cliparcod into v_cli from cli order by cliparcod offset 1 limit 1;
    if v_cli is not null then
        insert into promocao (promcod, promdes, promsta, promdtini, promdtfim, promtipo, promtipovalor, promvalor, promempparcod, promcliparcod,
                              promdeppcod, promusuparcod, promhorario)
        values (nextval('promocao_promcod_seq'), 'LIMPEZA 3% CLIENTE ESPECIAL', 'A', current_date - 1, current_date + 30, 'G', 'P', 3, 1, v_cli, 2, 1, now());
        -- special plans: the longest plan at the column "PRAZO 30" with its own condition
        insert into clipp (clippcliparcod, clippppcod, clippclpcod, clipptipo, clippparc, clipp_pp_pz_medio, clipppercfin, clippdesc, clippprorrog)
        select v_cli, pp.ppcod, 2, 1, '30;60;90', 60, 1.5, 0, 5
          from pp order by coalesce(pp.ppclpcod, 0) desc, pp.ppcod limit 1
        on conflict do nothing;
    end if;

    insert into promo (promo_id, promo_des, promo_dini, promo_dfim, promo_dcad, promo_funparcod, promo_qtdev, promo_qtdeb)
    values (nextval('seq_promo'), 'LEVE 10 LIMPEZA GANHE 1', current_date - 1, current_date + 60, current_date, 1, 10, 1)
    returning promo_id into v_promo;
    insert into promoi (promoi_promo_id, promoi_procod)
    select v_promo, procod from pro where procod in (90117, 90119) on conflict do nothing;
    insert into promob (promob_promo_id, promob_procod)
    select v_promo, procod from pro where procod = 90115 on conflict do nothing;
end;
$$;
update conf set conflpcod = 1 where conflpcod is null and confempparcod = 1;
