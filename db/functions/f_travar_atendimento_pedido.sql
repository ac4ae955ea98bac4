-- The serving lock for an order's last serving before its commit (the order save's
-- f_confirmar_atendimento_pedido, the counter save's second serving), held to the commit: the
-- company's serving lock shared (so a step holding it whole, f_travar_atendimento, waits for
-- this serving and this one for it), then one lock per product of the order, in ascending
-- product order, so two saves wait for each other only where they share a product and only
-- from this call to their commit.
-- A product's lock is exclusive where the serving depends on what the servings in course take
-- of it, shared where it cannot (f_atendimento_leve): with the free stock already below zero
-- each line gets what the rule gives without stock (all of it, or nothing under the lock on
-- selling without stock), whatever the others take; with at least kCota base units for every
-- session the server admits free of it, every line is served whole even if every other serving
-- in course takes its own kCota. Either way the line asks at most kCota base units, so what a
-- shared holder takes is bounded. The free stock is read again once the locks are held: a
-- product that is no longer so (an entry or an invoice committed meanwhile) makes the serving
-- let its locks go (the inner block's subtransaction) and take every product's exclusive.
-- An order of more than kProdutos products, and a fiscal-only serving (p_contabil), take the
-- company's lock whole: the server's lock table is not filled by one order's products.
-- A transaction serves once this way, at its end: taking the company's lock whole while holding
-- it shared could wait on another's shared holding in the opposite order.
-- Per product of an order: whether it is so (leve), whether its free stock is below zero
-- (abaixo: its lines get what the rule gives without stock), covers all its lines ask (cabe)
-- or it has no stock row at all.
drop function if exists f_atendimento_leve(integer, integer, numeric);
drop function if exists f_atendimento_leve(integer, integer, numeric, numeric);
create or replace function f_atendimento_leve(p_empresa integer, p_pedido integer, p_cota numeric, p_limite numeric)
returns table (procod integer, leve boolean, abaixo boolean, sem_estoque boolean, cabe boolean)
language plpgsql stable
-- planned once per session (a plain SQL function would be planned on every call)
set plan_cache_mode = force_generic_plan
as $$
begin
    return query
    select x.procod, x.qtde <= p_cota and (x.sem_estoque or x.abaixo or x.sobra), x.abaixo, x.sem_estoque, x.cabe
      from (select d.procod, d.qtde, e.estprocod is null as sem_estoque,
                   -- what the order's lines of it ask is free, whatever its own part
                   coalesce(e.estqtde, 0) - coalesce(e.estqtdebloq, 0) - coalesce(e.estqtdepend, 0)
                   - coalesce(e.estqtdediverg, 0) - greatest(k.todas, k.fora_digitacao) >= d.qtde as cabe,
                   -- below zero whatever this order's own part and the typing orders' rows
                   e.estprocod is not null
                   and coalesce(e.estqtde, 0) - coalesce(e.estqtdebloq, 0) - coalesce(e.estqtdepend, 0)
                       - coalesce(e.estqtdediverg, 0) - least(k.todas, k.fora_digitacao) + d.propria < 0 as abaixo,
                   coalesce(e.estqtde, 0) - coalesce(e.estqtdebloq, 0) - coalesce(e.estqtdepend, 0)
                   - coalesce(e.estqtdediverg, 0) - greatest(k.todas, k.fora_digitacao) >= p_limite as sobra
      from (select i.pviprocod as procod,
                   sum(i.pviqtde * greatest(coalesce(i.pviuvemult, 0), coalesce(u.uvemult, 0), 1)) as qtde,
                   sum(greatest(coalesce(i.pviqtdeate, 0), 0) * greatest(coalesce(i.pviuvemult, 0), coalesce(u.uvemult, 0), 1)) as propria
              from pvi i
              left join uve u on u.uvecod = i.pviuvecod
             where i.pvipvcod = p_pedido and i.pvipvempparcod = p_empresa
             group by i.pviprocod) d
      left join est e on e.estempparcod = p_empresa and e.estprocod = d.procod
     cross join lateral (select coalesce(sum(s.espqtde), 0) as todas,
                                coalesce(sum(s.espqtde) filter (where not s.espdigitando), 0) as fora_digitacao
                           from est_servido_pedido s
                          where s.espempparcod = p_empresa and s.espprocod = d.procod) k) x;
end;
$$;
-- Read by a caller holding its products' serving locks: whether a product it holds shared
-- (p_leves) is no longer so (mudou: it must take every product's exclusive instead), and
-- whether the order's lines already hold what a serving would give them now (pronto, below).
-- A product whose free stock covers its lines serves them whole: held exclusive, no other
-- serving of it is in course; held shared and still so, it is below zero or has stock to spare
-- for every serving in course.
drop function if exists f_atendimento_pronto(integer, integer, boolean, numeric, numeric);
drop function if exists f_atendimento_pronto(integer, integer, boolean, numeric, numeric, integer[]);
create or replace function f_atendimento_pronto(p_empresa integer, p_pedido integer, p_trava boolean, p_cota numeric,
                                                p_limite numeric, p_leves integer[], out mudou boolean, out pronto boolean)
language plpgsql stable
-- planned once per session (a plain SQL function would be planned on every call)
set plan_cache_mode = force_generic_plan
as $$
begin
    with a as materialized (select * from f_atendimento_leve(p_empresa, p_pedido, p_cota, p_limite))
    select exists (select 1 from a where not a.leve and a.procod = any (p_leves)),
           p_trava is not null
           and not exists (select 1 from restrvenda r where r.restrvendaempparcod = p_empresa and r.restrvendaqtde > 0)
           and not exists (select 1
                             from pvi i
                             left join a on a.procod = i.pviprocod
                            where i.pvipvcod = p_pedido and i.pvipvempparcod = p_empresa
                              and (a.procod is null or a.sem_estoque or not (a.abaixo or a.cabe)
                                   or i.pviqtdeate is distinct from case when a.abaixo and p_trava then 0 else i.pviqtde end
                                   or i.pviqtdeatecar is distinct from i.pviqtdeate))
      into mudou, pronto;
end;
$$;
-- Returns whether the order's lines already hold what a serving under the locks would give
-- them, so the caller need not serve them again (f_atendimento_pronto): every product with a
-- stock row, below zero or covering its lines, each line holding all it ordered (free stock,
-- or below zero without the lock on selling without stock, p_trava false) or nothing (below
-- zero under it), and no sales
-- restriction in the company (whose cut the caller's serving works out). Unknown p_trava
-- (null) never says so.
drop function if exists f_travar_atendimento_pedido(integer, integer, boolean);
drop function if exists f_travar_atendimento_pedido(integer, integer, boolean, boolean);
create or replace function f_travar_atendimento_pedido(p_empresa integer, p_pedido integer, p_contabil boolean,
                                                       p_trava boolean default null)
returns boolean
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    kCota     constant numeric := 1000;
    kProdutos constant integer := 32;
    v_limite  numeric := kCota * current_setting('max_connections')::integer;
    v_chave   integer := f_chave_atendimento_produto(p_empresa);
    v_todos   integer[];
    v_leves   integer[];
    v_produto integer;
    v_mudou   boolean;
    v_pronto  boolean;
begin
    if p_contabil then
        perform f_travar_atendimento(p_empresa);
        return false;
    end if;
    if (select count(distinct i.pviprocod) from pvi i where i.pvipvcod = p_pedido and i.pvipvempparcod = p_empresa) > kProdutos then
        perform f_travar_atendimento(p_empresa);
        -- (reading that many products costs as much as serving them again)
        return false;
    end if;
    select coalesce(array_agg(a.procod order by a.procod), '{}'), coalesce(array_agg(a.procod) filter (where a.leve), '{}')
      into v_todos, v_leves
      from f_atendimento_leve(p_empresa, p_pedido, kCota, v_limite) a;
    perform pg_advisory_xact_lock_shared(f_chave_atendimento(), p_empresa);
    if cardinality(v_leves) > 0 then
        begin
            foreach v_produto in array v_todos loop
                if v_produto = any (v_leves) then
                    perform pg_advisory_xact_lock_shared(v_chave, v_produto);
                else
                    perform pg_advisory_xact_lock(v_chave, v_produto);
                end if;
            end loop;
            -- read again under the locks: a product no longer so waits for every serving of it
            select p.mudou, p.pronto into v_mudou, v_pronto
              from f_atendimento_pronto(p_empresa, p_pedido, p_trava, kCota, v_limite, v_leves) p;
            if v_mudou then
                raise exception using errcode = 'ZV2AT', message = 'serving needs every product alone';
            end if;
            return v_pronto;
        exception when sqlstate 'ZV2AT' then
            null;
        end;
    end if;
    foreach v_produto in array v_todos loop
        perform pg_advisory_xact_lock(v_chave, v_produto);
    end loop;
    select p.pronto into v_pronto from f_atendimento_pronto(p_empresa, p_pedido, p_trava, kCota, v_limite, '{}') p;
    return v_pronto;
end;
$$;
