-- Why an order of a company may not be invoiced now: one row per refusal, none when it may.
-- The rules, in order:
--   the order exists in the company;
--   status: "AA", "MP" (approved, waiting) or "MT" (on a loading); "FT" is already invoiced;
--   situation "APROVADO" and not blocked (pvbloq "N");
--   a served value above 0;
--   the customer is not blocked (cli.clibloq "N");
--   an outgoing fiscal operation with a number series in the company;
--   no invoice of the order that is not cancelled.
create or replace function f_validar_faturamento(p_empresa integer, p_pedido integer)
returns setof text
language plpgsql stable
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    p record;
    v_nota integer;
begin
    select pv.pvcod, pv.pvsta, pv.pvsit, pv.pvbloq, pv.pvvltotalate, pv.pvcliparcod, pv.pvopnfcod,
           coalesce(cli.clibloq, 'N') as clibloq, par.pardes, o.opnfnat, o.opnfcod
      into p
      from pv
      left join cli on cli.cliparcod = pv.pvcliparcod
      left join par on par.parcod = pv.pvcliparcod
      left join opnf o on o.opnfcod = pv.pvopnfcod
     where pv.pvcod = p_pedido and pv.pvempparcod = p_empresa;
    if not found then
        return next format('Pedido %s não encontrado na empresa %s.', p_pedido, p_empresa);
        return;
    end if;
    if p.pvsta = 'FT' then
        return next format('Pedido %s já faturado.', p_pedido);
        return;
    end if;
    if coalesce(p.pvsta, '') not in ('AA', 'MP', 'MT') then
        return next format('Pedido %s com status %s não pode ser faturado.', p_pedido, coalesce(p.pvsta, ''));
    end if;
    if coalesce(p.pvsit, '') <> 'APROVADO' then
        return next format('Pedido %s não está aprovado.', p_pedido);
    end if;
    if coalesce(p.pvbloq, 'N') <> 'N' then
        return next format('Pedido %s está bloqueado.', p_pedido);
    end if;
    if coalesce(p.pvvltotalate, 0) <= 0 then
        return next format('Pedido %s não possui valor atendido.', p_pedido);
    end if;
    if p.clibloq <> 'N' then
        return next format('Pedido %s: o cliente %s - %s está bloqueado.', p_pedido, p.pvcliparcod, coalesce(p.pardes, ''));
    end if;
    if p.opnfcod is null or coalesce(p.opnfnat, '') <> 'S' then
        return next format('Pedido %s: a operação fiscal %s não é de saída.', p_pedido, coalesce(p.pvopnfcod::text, ''));
    elsif not exists (select 1 from eol join el on el.elempparcod = eol.eolempparcod and el.ellaycod = eol.eollaycod
                       where eol.eolempparcod = p_empresa and eol.eolopnfcod = p.pvopnfcod) then
        return next format('Pedido %s: a operação fiscal %s não tem série de nota fiscal na empresa %s.',
                           p_pedido, p.pvopnfcod, p_empresa);
    end if;
    select nfnum into v_nota from nf where nfpvcod = p_pedido and nfempparcod = p_empresa and nfsta <> 'EX' limit 1;
    if found then
        return next format('Pedido %s já possui a nota fiscal %s.', p_pedido, v_nota);
    end if;
end;
$$;
