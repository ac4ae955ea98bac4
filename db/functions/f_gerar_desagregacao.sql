-- Disaggregates an entry invoice into cuts: locks the invoice, refuses one already
-- disaggregated (a second station waits for the first and then meets the refusal), and for
-- each item of a main product (procorte) posts an exit of the main product and an entry of
-- each cut of quantity x percentage (2 decimals), whose stock takes the item's purchase and
-- real unit costs; then fills nfdesaghorario. Runs in the caller's transaction.
create or replace function f_gerar_desagregacao(p_nfcod integer, p_funcionario integer)
returns table (procod integer, qtde numeric)
language plpgsql volatile as $$
declare
    v_nf    record;
    v_item  record;
    v_corte record;
    v_qtde  numeric;
    v_titulo constant text := 'DESAGREGAÇÃO [v15.07.23.01]';
begin
    select n.nfcod, n.nfempparcod, n.nfparcod, n.nfopnfcod, n.nfdesaghorario, n.nfsta, coalesce(nullif(trim(o.opnfsta), ''), 'GC') as sta
      into v_nf
      from nf n left join opnf o on o.opnfcod = n.nfopnfcod
     where n.nfcod = p_nfcod
       for update of n;
    if not found then
        raise exception 'Nota de entrada não encontrada: %', p_nfcod;
    end if;
    if v_nf.nfdesaghorario is not null then
        raise exception 'A nota % já foi desagregada.', p_nfcod;
    end if;
    if v_nf.nfsta in ('NA', 'EX') then
        raise exception 'A nota % não pode ser desagregada (situação %).', p_nfcod, v_nf.nfsta;
    end if;
    -- the stock rows of the main products and of their cuts, in ascending product order (the
    -- lock order of every writer of est), before the movements take them one by one
    perform 1 from est e
      where e.estempparcod = v_nf.nfempparcod
        and e.estprocod in (select i.nfiprocod from nfi i where i.nfinfcod = p_nfcod
                            union
                            select c.procorteitemprocod from nfi i join procorte c on c.procorteprincprocod = i.nfiprocod
                             where i.nfinfcod = p_nfcod)
      order by e.estprocod
        for update;
    for v_item in
        select i.nfiprocod, i.nfiuvecod, i.nfiuvedes, i.nfiuveun, i.nfiuvemult, i.nfiqtde, i.nficustocompra, i.nficustoreal
          from nfi i
         where i.nfinfcod = p_nfcod and exists (select 1 from procorte c where c.procorteprincprocod = i.nfiprocod)
         order by i.nfiseq, i.nfiprocod
    loop
        perform f_insert_estmv(v_nf.nfempparcod, v_item.nfiprocod, v_item.nfiuvecod, v_item.nfiuvedes, v_item.nfiuveun,
                               v_item.nfiuvemult, 'S', v_nf.sta, v_item.nfiqtde, v_titulo,
                               'SAIDA DE PRODUTO PRINCIPAL EM DESAGREGACAO', p_nfcod, p_funcionario, v_nf.nfparcod,
                               v_nf.nfopnfcod, 'DESAGREGACAO');
        for v_corte in
            select c.procorteitemprocod, c.procortepercdesag, u.uvecod, u.uvedes, u.uveun
              from procorte c
              left join uve u on u.uveprocod = c.procorteitemprocod and u.uvetipo = 'P'
             where c.procorteprincprocod = v_item.nfiprocod
             order by c.procorteitemprocod
        loop
            v_qtde := round(v_item.nfiqtde * (v_corte.procortepercdesag / 100), 2);
            if v_qtde > 0 then
                perform f_insert_estmv(v_nf.nfempparcod, v_corte.procorteitemprocod, v_corte.uvecod, v_corte.uvedes, v_corte.uveun,
                                       1, 'E', v_nf.sta, v_qtde, v_titulo, 'ENTRADA DE CORTE EM DESAGREGACAO', p_nfcod,
                                       p_funcionario, v_nf.nfparcod, v_nf.nfopnfcod, 'DESAGREGACAO');
                update est set estcustocompra = coalesce(v_item.nficustocompra, 0), estcustoreal = coalesce(v_item.nficustoreal, 0)
                 where estempparcod = v_nf.nfempparcod and estprocod = v_corte.procorteitemprocod;
                procod := v_corte.procorteitemprocod;
                qtde := v_qtde;
                return next;
            end if;
        end loop;
    end loop;
    update nf set nfdesaghorario = localtimestamp where nfcod = p_nfcod;
end;
$$;
