-- Prices of the products of a price book for a sale: one row per product and sellable
-- packaging.
--   p_lp book, p_rca sales representative, p_cli customer, p_plano payment plan, p_tc charge
--   type; p_produto narrows to one product (its code as text) or to the descriptions like a
--   pattern (any other text; null, empty or left out: every product); p_limite the most rows
--   (null or left out: no limit).
-- Columns:
--   fprvltab        table price of the packaging: the book price of the product (preco) x
--                   uvemult x (1 + uvepercdifpreco/100), plus the percentage of the price
--                   column of the plan in this book (lpclp.lpclpperc); the column is the
--                   customer's own for the plan (clipp), else the plan's (pp.ppclpcod)
--   fprpercdesctab  the book's discount on the table price (lp.lppercdesc)
--   fprvlven        price for the customer, plan and book: the table price less the book's
--                   discount; with a promotion in force, a percentage promotion discounts
--                   the book price of the packaging (without column) and a fixed one costs
--                   its value x uvemult
--   fprpercdesc, fprpercaumtab  the product's allowed discount and increase in the book
--                   (preco), 0 under a promotion
--   fprpromcod      the promotion (0: none)
--   fprmens         how the price was obtained
--   fprindicest     ST of one unit of sale value (f_retornar_st in the book's company)
--   fprindiceipi    IPI rate of the product's stock row in the book's company, as a fraction
--   fprstp          STP of the product in the book, the price formation's load percentage:
--                   PIS + COFINS (the stock row's situation under the company's regime) +
--                   commission + the book's freight + commercial + other sales expenses
--                   (preco) + the effective ICMS rate of the product's tax group for the
--                   book's state (less its output reduction gtbenefredaliqsaida %) + the
--                   fixed expenses (preco, else the company's)
-- Prices are rounded to cents. A product without a price in the book gives no row.
drop function if exists f_preco(integer, integer, integer, integer, integer);
drop function if exists f_preco(integer, integer, integer, integer, integer, text, integer);
create or replace function f_preco(p_lp integer, p_rca integer, p_cli integer, p_plano integer,
                                   p_tc integer, p_produto text default null, p_limite integer default null)
returns table (fprprocod integer, fprembcod integer, fprvltab numeric, fprpercdesctab numeric,
               fprvlven numeric, fprpercdesc numeric, fprpercaumtab numeric, fprpromcod integer,
               fprmens text, fprindicest numeric, fprindiceipi numeric, fprstp numeric)
language plpgsql stable as $$
declare
    v_lp       lp%rowtype;
    v_clp      integer;
    v_clpdes   text;
    v_origem   text;
    v_perc     numeric;
    v_codigo   integer;
    v_padrao   text;
    v_cab      text;
begin
    select * into v_lp from lp where lpcod = p_lp;
    if not found then
        return;
    end if;
    if p_produto ~ '^\s*[0-9]{1,9}\s*$' then
        v_codigo := trim(p_produto)::integer;
    elsif coalesce(trim(p_produto), '') <> '' then
        v_padrao := upper(p_produto);
    end if;

    select c.clippclpcod, 'do plano especial do cliente' into v_clp, v_origem
      from clipp c where c.clippcliparcod = p_cli and c.clippppcod = p_plano and coalesce(c.clippclpcod, 0) > 0;
    if v_clp is null then
        select pp.ppclpcod, 'do plano ' || pp.ppcod || ' - ' || pp.ppdes into v_clp, v_origem
          from pp where pp.ppcod = p_plano and coalesce(pp.ppclpcod, 0) > 0;
    end if;
    v_cab := 'Livro ' || v_lp.lpcod || ' - ' || v_lp.lpdes || E'\r\n';
    if v_clp is not null then
        select x.lpclpperc into v_perc from lpclp x where x.lpclplpcod = p_lp and x.lpclpclpcod = v_clp;
        select clpdes into v_clpdes from clp where clpcod = v_clp;
        if v_perc is null then
            v_cab := v_cab || 'A coluna ' || v_clp || ' utilizada pelo plano não foi encontrada no livro: ' || p_lp || E'\r\n';
        else
            v_cab := v_cab || 'Coluna ' || v_clp || ' - ' || coalesce(v_clpdes, '') || ' ' || v_origem || ': '
                     || translate(to_char(v_perc, 'FM999990.00'), '.', ',') || E' %\r\n';
        end if;
    end if;
    v_perc := coalesce(v_perc, 0);

    -- one product (the order item's price, each row of a search page) has a statement of its
    -- own: its plan, kept for the session, reads the product by its key whatever the size of
    -- the book; a condition "code is null or code = ..." would make a kept plan read the book
    if v_codigo is not null then
        return query
        with base as (
            select p.procod, u.uvecod, u.uvemult,
                   f_preco_base_embalagem(pr.precovlvendaatual, u.uvemult, u.uvepercdifpreco) as vlbase,
                   pr.precopercdesc, pr.precopercaum,
                   coalesce(e.estaliqipi, 0) / 100 as indipi,
                   coalesce(c.cstpiscofins_aliq_pis, 0) + coalesce(c.cstpiscofins_aliq_cofins, 0)
                   + coalesce(pr.precoperccom, 0) + coalesce(v_lp.lppercfrete, 0) + coalesce(pr.precoperccomercial, 0)
                   + coalesce(pr.precopercoutrasdespvenda, 0)
                   + coalesce(g.gtaliqefet, 0) * case when coalesce(g.gtbenefredaliqsaida, 0) > 0
                                                      then 1 - g.gtbenefredaliqsaida / 100 else 1 end
                   + coalesce(pr.precopercdespfixa, em.emppercdespfixa, 0) as stp
              from preco pr
              join pro p on p.procod = pr.precoprocod
              join uve u on u.uveprocod = p.procod and u.uvedispven = 'S'
              left join est e on e.estprocod = p.procod and e.estempparcod = v_lp.lpempparcod
              left join emp em on em.empparcod = v_lp.lpempparcod
              left join cstpiscofins c on c.cstpiscofins_cod = e.estcstpiscofinscod and c.cstpiscofins_regtribcod = em.empregtribcod
              left join gt g on g.gtcod = f_gt_produto(v_lp.lpempparcod, p.procod, v_lp.lpuf)
             where pr.precolpcod = p_lp
               and pr.precovlvendaatual > 0
               and p.procod = v_codigo
             order by p.procod, u.uvecod
        ), promo as (
            select distinct on (b.procod, b.uvecod) b.procod, b.uvecod, v.pvpromcod, v.pvvalor, v.pvdescricao, v.pvtipo
              from base b
              join f_promocao_vigente(null, p_plano, p_cli, p_rca, v_lp.lpempparcod, p_tc, p_lp) v
                on v.pvprocod = b.procod and (v.pvuvecod is null or v.pvuvecod = b.uvecod)
             where v.pvprocod = v_codigo
             order by b.procod, b.uvecod, v.pvprioridade desc, (v.pvuvecod is not null) desc, v.pvpromcod desc
        ), calc as (
            select b.*, pm.pvpromcod, pm.pvdescricao,
                   f_preco_coluna(b.vlbase, v_perc) as vltab,
                   case when pm.pvpromcod is null then round(f_preco_coluna(b.vlbase, v_perc) * (1 - v_lp.lppercdesc / 100), 2)
                        when pm.pvtipo = 1 then round(pm.pvvalor * b.uvemult, 2)
                        else round(b.vlbase * (1 - pm.pvvalor / 100), 2)
                   end as vlven
              from base b
              left join promo pm on pm.procod = b.procod and pm.uvecod = b.uvecod
        )
        select x.procod, x.uvecod, x.vltab, v_lp.lppercdesc, x.vlven,
               case when x.pvpromcod is null then x.precopercdesc else 0::numeric end,
               case when x.pvpromcod is null then x.precopercaum else 0::numeric end,
               coalesce(x.pvpromcod, 0),
               v_cab
               || case when x.pvpromcod is null then ''
                       else 'Promoção ' || x.pvpromcod || ' - ' || x.pvdescricao || E'\r\n' end
               || 'Preço: ' || translate(to_char(x.vlven, 'FM999,999,990.00'), ',.', '.,'),
               case when x.vlven > 0 and v_lp.lpempparcod is not null
                    then round((select s.frrstvlst from f_retornar_st(v_lp.lpempparcod, p_lp, x.procod, x.vlven, 1) s) / x.vlven, 6)
                    else 0::numeric end,
               x.indipi,
               x.stp
          from calc x
         order by x.procod, x.uvecod
         limit p_limite;
        return;
    end if;
    return query
    with base as (
        select p.procod, u.uvecod, u.uvemult,
               f_preco_base_embalagem(pr.precovlvendaatual, u.uvemult, u.uvepercdifpreco) as vlbase,
               pr.precopercdesc, pr.precopercaum,
               coalesce(e.estaliqipi, 0) / 100 as indipi,
               coalesce(c.cstpiscofins_aliq_pis, 0) + coalesce(c.cstpiscofins_aliq_cofins, 0)
               + coalesce(pr.precoperccom, 0) + coalesce(v_lp.lppercfrete, 0) + coalesce(pr.precoperccomercial, 0)
               + coalesce(pr.precopercoutrasdespvenda, 0)
               + coalesce(g.gtaliqefet, 0) * case when coalesce(g.gtbenefredaliqsaida, 0) > 0
                                                  then 1 - g.gtbenefredaliqsaida / 100 else 1 end
               + coalesce(pr.precopercdespfixa, em.emppercdespfixa, 0) as stp
          from preco pr
          join pro p on p.procod = pr.precoprocod
          join uve u on u.uveprocod = p.procod and u.uvedispven = 'S'
          left join est e on e.estprocod = p.procod and e.estempparcod = v_lp.lpempparcod
          left join emp em on em.empparcod = v_lp.lpempparcod
          left join cstpiscofins c on c.cstpiscofins_cod = e.estcstpiscofinscod and c.cstpiscofins_regtribcod = em.empregtribcod
          left join gt g on g.gtcod = f_gt_produto(v_lp.lpempparcod, p.procod, v_lp.lpuf)
         where pr.precolpcod = p_lp
           and pr.precovlvendaatual > 0
           and (v_codigo is null or p.procod = v_codigo)
           and (v_padrao is null or p.prodes like v_padrao)
         order by p.procod, u.uvecod
    ), promo as (
        select distinct on (b.procod, b.uvecod) b.procod, b.uvecod, v.pvpromcod, v.pvvalor, v.pvdescricao, v.pvtipo
          from base b
          join f_promocao_vigente(null, p_plano, p_cli, p_rca, v_lp.lpempparcod, p_tc, p_lp) v
            on v.pvprocod = b.procod and (v.pvuvecod is null or v.pvuvecod = b.uvecod)
         order by b.procod, b.uvecod, v.pvprioridade desc, (v.pvuvecod is not null) desc, v.pvpromcod desc
    ), calc as (
        select b.*, pm.pvpromcod, pm.pvdescricao,
               f_preco_coluna(b.vlbase, v_perc) as vltab,
               case when pm.pvpromcod is null then round(f_preco_coluna(b.vlbase, v_perc) * (1 - v_lp.lppercdesc / 100), 2)
                    when pm.pvtipo = 1 then round(pm.pvvalor * b.uvemult, 2)
                    else round(b.vlbase * (1 - pm.pvvalor / 100), 2)
               end as vlven
          from base b
          left join promo pm on pm.procod = b.procod and pm.uvecod = b.uvecod
    )
    select x.procod, x.uvecod, x.vltab, v_lp.lppercdesc, x.vlven,
           case when x.pvpromcod is null then x.precopercdesc else 0::numeric end,
           case when x.pvpromcod is null then x.precopercaum else 0::numeric end,
           coalesce(x.pvpromcod, 0),
           v_cab
           || case when x.pvpromcod is null then ''
                   else 'Promoção ' || x.pvpromcod || ' - ' || x.pvdescricao || E'\r\n' end
           || 'Preço: ' || translate(to_char(x.vlven, 'FM999,999,990.00'), ',.', '.,'),
           case when x.vlven > 0 and v_lp.lpempparcod is not null
                then round((select s.frrstvlst from f_retornar_st(v_lp.lpempparcod, p_lp, x.procod, x.vlven, 1) s) / x.vlven, 6)
                else 0::numeric end,
           x.indipi,
           x.stp
      from calc x
     order by x.procod, x.uvecod
     limit p_limite;
end;
$$;

