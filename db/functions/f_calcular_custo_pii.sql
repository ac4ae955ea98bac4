-- Unit costs of the items of an import proposal, in local currency, from the values typed in
-- the proposal (the formula is recorded with the decisions of the purchasing module):
--   exchange     = pidolarptax, or pivldolar when no PTAX rate was worked out
--   customs      = piivl + piivlfrete + piitaxaforn + piitaxaorigem
--   purchase     = customs × exchange / quantity
--   taxes        = II + Siscomex + merchant marine + insurance, plus ICMS, IPI and PIS/COFINS
--                  whose credit is not taken ('S' in the credit flags takes it)
--   local        = storage + destination fee + technical assistance + port and customer freight
--                  + bank fee + expenses not apportioned + the item's share of the other
--                  expenses (piivloutrasdesp × item value / products value of the proposal)
--   real         = ((customs + taxes) × exchange + local) / quantity
--   suggested    = real / (1 − ICMS rate / 100), the price that keeps the real cost after the
--                  ICMS of the sale; the real cost when the rate is not below 100
-- Items of quantity 0 get no costs. Any committed proposal is accepted; a code without a
-- proposal changes nothing. Returns the number of items costed.
create or replace function f_calcular_custo_pii(p_picod integer)
returns integer
language plpgsql as $$
declare
    v_cambio   numeric;
    v_produtos numeric;
    v_n        integer;
begin
    select coalesce(nullif(pidolarptax, 0), pivldolar, 0) into v_cambio from pi where picod = p_picod;
    if not found then
        return 0;
    end if;
    select coalesce(sum(piivl), 0) into v_produtos from pii where piipicod = p_picod;

    with c as (
        select i.ctid as linha, i.piiqtde as qtde, coalesce(i.piialiqicms, 0) as aliq,
               coalesce(i.piivl, 0) + coalesce(i.piivlfrete, 0) + coalesce(i.piitaxaforn, 0)
                 + coalesce(i.piitaxaorigem, 0) as aduaneiro,
               coalesce(i.piiimpvlii, 0) + coalesce(i.piiimpvlsiscomex, 0) + coalesce(i.piivlmarinhamerc, 0)
                 + coalesce(i.piivlseguro, 0)
                 + case when coalesce(i.piiaprovcredicms, 'N') = 'S' then 0 else coalesce(i.piivlicms, 0) end
                 + case when coalesce(i.piiaprovcredipi, 'N') = 'S' then 0 else coalesce(i.piivlipi, 0) end
                 + case when coalesce(i.piiaprovcredpiscofins, 'N') = 'S' then 0
                        else coalesce(i.piivlpis, 0) + coalesce(i.piivlcofins, 0) end as impostos,
               coalesce(i.piivlarmazenagem, 0) + coalesce(i.piitaxadestbrl, 0) + coalesce(i.piiasstecnica, 0)
                 + coalesce(i.piivlfreteporto, 0) + coalesce(i.piivlfretecliente, 0)
                 + coalesce(i.piitaxabancaria, 0) + coalesce(i.piivldespnrat, 0)
                 + case when v_produtos = 0 then 0
                        else coalesce(i.piivloutrasdesp, 0) * coalesce(i.piivl, 0) / v_produtos end as locais
          from pii i
         where i.piipicod = p_picod
    ), r as (
        select linha, aliq,
               case when qtde = 0 then null else round(aduaneiro * v_cambio / qtde, 6) end as compra,
               case when qtde = 0 then null
                    else round(((aduaneiro + impostos) * v_cambio + locais) / qtde, 6) end as real
          from c
    )
    update pii set piicustocompra = r.compra,
                   piicustoreal   = r.real,
                   piivlvensug    = case when r.real is null then null
                                         when r.aliq >= 100 then r.real
                                         else round(r.real / (1 - r.aliq / 100), 6) end
      from r
     where pii.piipicod = p_picod and pii.ctid = r.linha;
    get diagnostics v_n = row_count;
    return v_n;
end
$$;
