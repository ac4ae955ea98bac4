-- A copy of a purchase order: the source is locked; the new order is "AA" with a new code
-- from pc_pccod_seq, the given employee as creator and today as its launch and (when the
-- source's was earlier) delivery date; its items are the source's, its instalments the
-- source's plan at today over the same amounts; the quantity on order of its products is
-- recomputed. Returns the new code.
create or replace function f_pedido_compra_salvar_como(p_pedido integer, p_funcionario integer)
returns integer
language plpgsql as $$
declare
    v_origem pc%rowtype;
    v_novo integer;
    v_n integer := 0;
    v_dias integer;
    v_valores numeric[];
    v_total numeric;
    v_parte numeric;
    v_qtde integer;
begin
    select * into v_origem from pc where pccod = p_pedido for update;
    if not found then
        raise exception 'Pedido % não encontrado.', p_pedido;
    end if;
    v_novo := nextval('pc_pccod_seq');
    insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcrepparcod, pcopnfcod, pcplpgcod, pctccod, pcdtprog, pctipofrete,
                    pcqtdedias, pcvltotal, pcvlfrete, pcvlipi, pcvlst, pcvloutrasdesp, pcvldespforn, pcvldesc, pcvlicms,
                    pcvlpiscofins, pcpeso, pcobs, pccadusuparcod, pccadhorario, pcversao)
    select v_novo, pcempparcod, 'AA', pcforparcod, pcrepparcod, pcopnfcod, pcplpgcod, pctccod,
           greatest(coalesce(pcdtprog, current_date), current_date), pctipofrete,
           pcqtdedias, pcvltotal, pcvlfrete, pcvlipi, pcvlst, pcvloutrasdesp, pcvldespforn, pcvldesc, pcvlicms,
           pcvlpiscofins, pcpeso, pcobs, p_funcionario, localtimestamp, 0
      from pc where pccod = p_pedido;
    insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvedes, pciuveun, pciuvemult, pcimultentr, pciqtde,
                     pcivlun, pcivl, pcipercfrete, pcivlunfrete, pcivlfrete, pcipercipi, pcivlunipi, pcivlipi, pcipercst,
                     pcivlunst, pcivlst, pcipercoutrasdesp, pcivlunoutrasdesp, pcivloutrasdesp, pcipercoutrasdespforn,
                     pcivlunoutrasdespforn, pcivloutrasdespforn, pcipercdesc, pcivlundesc, pcivldesc, pciperccredicms, pcivluncredicms,
                     pcivlcredicms, pciperccredpiscofins, pcivluncredpiscofins, pcivlcredpiscofins, pcicustocompra, pcicustoreal,
                     pcivlvensug, pcipeso, pcicadusuparcod, pcicadhorario)
    select v_novo, pcipcempparcod, pciprocod, pciuvecod, pciuvedes, pciuveun, pciuvemult, pcimultentr, pciqtde,
           pcivlun, pcivl, pcipercfrete, pcivlunfrete, pcivlfrete, pcipercipi, pcivlunipi, pcivlipi, pcipercst,
           pcivlunst, pcivlst, pcipercoutrasdesp, pcivlunoutrasdesp, pcivloutrasdesp, pcipercoutrasdespforn,
           pcivlunoutrasdespforn, pcivloutrasdespforn, pcipercdesc, pcivlundesc, pcivldesc, pciperccredicms, pcivluncredicms,
           pcivlcredicms, pciperccredpiscofins, pcivluncredpiscofins, pcivlcredpiscofins, pcicustocompra, pcicustoreal,
           pcivlvensug, pcipeso, p_funcionario, localtimestamp
      from pci where pcipccod = p_pedido;
    -- instalments: the source's amount (value + IPI) split by its plan from today, equal parts
    -- truncated to cents, the remainder on the first
    v_total := round(coalesce(v_origem.pcvltotal, 0) + coalesce(v_origem.pcvlipi, 0), 2);
    select coalesce(array_agg(trim(d)::integer order by o), '{}')
      into v_valores
      from unnest(string_to_array(trim(both ';' from coalesce((select plpgcondicao from plpg where plpgcod = v_origem.pcplpgcod), '')), ';'))
           with ordinality as t(d, o)
     where trim(d) <> '';
    v_qtde := coalesce(array_length(v_valores, 1), 0);
    if v_qtde > 0 and v_total > 0 then
        v_parte := trunc(v_total / v_qtde, 2);
        foreach v_dias in array v_valores loop
            v_n := v_n + 1;
            insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgtccod, pcpgvl, pcpgdtvenc)
            values (v_origem.pcempparcod, v_novo, v_n, v_origem.pctccod,
                    case when v_n = 1 then v_total - v_parte * (v_qtde - 1) else v_parte end,
                    current_date + v_dias);
        end loop;
    else
        insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgtccod, pcpgvl, pcpgdtvenc)
        select pcpgpcempparcod, v_novo, pcpgcod, pcpgtccod, pcpgvl, current_date + (pcpgdtvenc - coalesce(v_origem.pccadhorario::date, current_date))
          from pcpg where pcpgpccod = p_pedido;
    end if;
    perform f_tratar_estoquecompra(v_origem.pcempparcod, v_novo);
    return v_novo;
end;
$$;
