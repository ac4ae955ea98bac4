-- The serving lock for an order's last serving before its commit (the order save's
-- f_confirmar_atendimento_pedido, the counter save's second serving), held to the commit: one
-- of the company's serving places (f_vagas_atendimento) when every product of the order has
-- stock to spare, else all of them (f_travar_atendimento).
-- Servings in places of their own do not see each other until they commit, so a place is
-- taken only where they cannot serve the same units: every product's lines of the order ask at
-- most kCota base units, and what the committed servings leave free of it (the stock less the
-- blocked, pending and divergent units and every order's kept served part, this order's too)
-- is at least as many times that as there are places. With at most that many servings in
-- course, each taking at most kCota of a product that has that many times kCota free, what
-- they serve together never exceeds what is free; a serving that does not meet it waits for
-- every place, so it reads every serving before it committed. Both read after the place is
-- held: a serving that finds too little stock lets its place go (the inner block's
-- subtransaction) and takes them all.
-- Fiscal-only servings (p_contabil) always take them all.
-- A transaction serves once this way, at its end: taking every place while holding one
-- could wait on another's places in the opposite order.
create or replace function f_travar_atendimento_pedido(p_empresa integer, p_pedido integer, p_contabil boolean)
returns void
language plpgsql volatile
-- kept plans: its statement reaches its rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    kVagas  constant integer := f_vagas_atendimento();
    kCota   constant numeric := 1000;
    v_vaga  integer := pg_backend_pid() % kVagas;
    v_livre boolean := false;
begin
    if not p_contabil then
        begin
            -- the first free place from this session's own, else this session's own, waited for
            for v_i in 0 .. kVagas - 1 loop
                if pg_try_advisory_xact_lock(hashtext('pv.atendimento.' || ((v_vaga + v_i) % kVagas)), p_empresa) then
                    v_livre := true;
                    exit;
                end if;
            end loop;
            if not v_livre then
                perform pg_advisory_xact_lock(hashtext('pv.atendimento.' || v_vaga), p_empresa);
            end if;
            if exists (select 1
                         from (select i.pviprocod as procod,
                                      sum(i.pviqtde * greatest(coalesce(i.pviuvemult, 0), coalesce(u.uvemult, 0), 1)) as qtde
                                 from pvi i
                                 left join uve u on u.uvecod = i.pviuvecod
                                where i.pvipvcod = p_pedido and i.pvipvempparcod = p_empresa
                                group by i.pviprocod) d
                         left join est e on e.estempparcod = p_empresa and e.estprocod = d.procod
                        where e.estprocod is null or d.qtde > kCota
                           or coalesce(e.estqtde, 0) - coalesce(e.estqtdebloq, 0) - coalesce(e.estqtdepend, 0)
                              - coalesce(e.estqtdediverg, 0)
                              - (select coalesce(sum(k.espqtde), 0) from est_servido_pedido k
                                  where k.espempparcod = p_empresa and k.espprocod = d.procod) < kVagas * kCota) then
                raise exception using errcode = 'ZV2AT', message = 'serving needs every place';
            end if;
            return;
        exception when sqlstate 'ZV2AT' then
            null;
        end;
    end if;
    perform f_travar_atendimento(p_empresa);
end;
$$;
