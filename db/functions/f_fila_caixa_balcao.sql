-- The cash desk's queue of a company: its counter orders waiting for the cashier ("MP" in the
-- counter channels "BL" and "BR", with p_fv also the sales force's "FV", p_fv null as the
-- company's setting confusafvnocaixabalcao says), and with
-- p_bloqueados its blocked counter orders ("AA" and blocked) waiting for a release; with
-- p_outras every company's. With p_com_itens only orders with items. One row an order, newest
-- first: the order with its customer, representative, collection, plan, operation and who
-- typed it, and its items' count, subtotal and promotion read once by the order's key.
-- A function so that a session plans it once (generic plans: the orders are found through the
-- queue's partial indexes, every other row by its key): as a statement of its own the union of
-- joins was planned again at every refresh, a few milliseconds each, and with a busy day's
-- company beyond its statistics the plan read every item of the company for each order.
-- Stable: the orders and their rows are read in one snapshot.
drop function if exists f_fila_caixa_balcao(integer, boolean, boolean, boolean, boolean);
create or replace function f_fila_caixa_balcao(p_empresa integer, p_fv boolean, p_outras boolean,
                                               p_bloqueados boolean default true, p_com_itens boolean default true)
returns table (pvcod integer, pvempparcod integer, pvcliparcod integer, cliente text, fantasia text, rca text,
               pvrcaparcod integer, pvsta text, pvcanal text, pvbloq text, tempromocao text, tccod integer,
               cob text, tcdes text, plpgcod integer, plpg text, opnfcod integer, opnfdes text, opnfesp text,
               opnfsta text, pvcarcod integer, parcnpjcpf text, pvcadusuparcod integer, funcionario text,
               clipz integer, subtotal numeric, localidade text, cidade text, uf text, pvvlfrete numeric,
               pvvltotal numeric, pvvltotalate numeric, pvvltotalatecar numeric, pvvldesc numeric,
               pvcadhorario timestamp)
language plpgsql stable
set plan_cache_mode = force_generic_plan
-- the plan kept for the session is made at its first call, from the statistics of that moment:
-- with few orders then it scanned the orders and hashed every register at each refresh, work
-- that grew with the day's orders; every row here is reached by its key or a partial index
set enable_seqscan = off
set enable_hashjoin = off
set enable_mergejoin = off
as $$
#variable_conflict use_column
declare
    v_canais text[];
    v_pedidos integer[];
begin
    -- no p_fv: as the company's setting says (the channel "FV" unless it is "N")
    if coalesce(p_fv, coalesce((select trim(c.confusafvnocaixabalcao) from conf c where c.confempparcod = p_empresa), '') <> 'N') then
        v_canais := array['BL', 'BR', 'FV'];
    else
        v_canais := array['BL', 'BR'];
    end if;
    if p_outras then
        v_pedidos := array(select q.pvcod from pv q where q.pvsta = 'MP' and q.pvcanal = any (v_canais)
                           union all
                           select q.pvcod from pv q
                            where p_bloqueados and q.pvsta = 'AA' and q.pvbloq = 'S' and q.pvcanal in ('BL', 'BR'));
    else
        v_pedidos := array(select q.pvcod from pv q
                            where q.pvsta = 'MP' and q.pvempparcod = p_empresa and q.pvcanal = any (v_canais)
                           union all
                           select q.pvcod from pv q
                            where p_bloqueados and q.pvsta = 'AA' and q.pvbloq = 'S' and q.pvempparcod = p_empresa
                              and q.pvcanal in ('BL', 'BR'));
    end if;
    return query
    select p.pvcod, p.pvempparcod, coalesce(p.pvcliparcod, 0),
           coalesce(nullif(trim(p.pvnomecliente), ''), nullif(trim(c.parfan), ''), c.pardes, '')::text,
           coalesce(c.parfan, '')::text, coalesce(r.pardes, '')::text, coalesce(p.pvrcaparcod, 0),
           p.pvsta::text, coalesce(p.pvcanal, '')::text, coalesce(p.pvbloq, 'N')::text,
           case when a.promocao then 'S' else 'N' end,
           coalesce(p.pvtccod, 0), coalesce(t.tctdoc, '')::text, coalesce(t.tcdes, '')::text,
           coalesce(p.pvplpgcod, 0), coalesce(pl.plpgdes, '')::text,
           coalesce(p.pvopnfcod, 0), coalesce(o.opnfdes, '')::text, coalesce(o.opnfesp, '')::text,
           coalesce(o.opnfsta, '')::text, coalesce(p.pvcarcod, 0), coalesce(c.parcnpjcpf, '')::text,
           coalesce(p.pvcadusuparcod, 0), coalesce(f.pardes, '')::text,
           coalesce(cli.clipz, 0), a.subtotal,
           coalesce(l.locdes, '')::text, coalesce(m.mundes, '')::text, coalesce(m.munufsigla, '')::text,
           coalesce(p.pvvlfrete, 0), coalesce(p.pvvltotal, 0), coalesce(p.pvvltotalate, 0),
           coalesce(p.pvvltotalatecar, 0), coalesce(p.pvvldesc, 0), p.pvcadhorario::timestamp
      from pv p
      left join par c on c.parcod = p.pvcliparcod
      left join cli on cli.cliparcod = p.pvcliparcod
      left join mun m on m.muncod = cli.climuncodent
      left join loc l on l.loccod = cli.cliloccod
      left join par r on r.parcod = p.pvrcaparcod
      left join par f on f.parcod = p.pvcadusuparcod
      left join tc t on t.tccod = p.pvtccod
      left join plpg pl on pl.plpgcod = p.pvplpgcod
      left join opnf o on o.opnfcod = p.pvopnfcod
     cross join lateral (select count(*) as itens, coalesce(sum(x.pvivltotal), 0) as subtotal,
                                coalesce(bool_or(coalesce(x.pvipromcod, 0) > 0), false) as promocao
                           from pvi x where x.pvipvcod = p.pvcod and x.pvipvempparcod = p.pvempparcod) a
     where p.pvcod = any (v_pedidos)
       and (not p_com_itens or a.itens > 0)
     order by p.pvcod desc;
end;
$$;
