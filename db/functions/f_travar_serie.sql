-- The counter row of the invoice series a company's fiscal operations number from (el, the
-- row f_seqnf advances), locked inside the caller's transaction before anything else it locks
-- after the order or document itself: a writer that draws an invoice number takes its series
-- first and its stock rows after (the lock order of every writer of both), so two writers of
-- the same series and products wait at the series and never deadlock. p_operacoes may name
-- several operations (an invoicing run, an invoice with its companion shipment); their rows
-- are taken in key order. Operations without a series lock nothing.
create or replace function f_travar_serie(p_empresa integer, p_operacoes integer[])
returns void
language plpgsql volatile
set plan_cache_mode = force_generic_plan
as $$
begin
    perform 1
       from el
      where (el.elempparcod, el.ellaycod) in (select o.eolempparcod, o.eollaycod from eol o
                                               where o.eolempparcod = p_empresa and o.eolopnfcod = any (p_operacoes))
      order by el.elempparcod, el.ellaycod
        for update of el;
end;
$$;
