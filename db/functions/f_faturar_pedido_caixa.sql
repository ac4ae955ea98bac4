-- The cashier's invoicing of a counter order, one statement (its own transaction when called
-- alone, so its commit follows its last step with no round trip to the station between): the
-- order held and still at the cash desk ("MP", not blocked: of two cashiers only one invoices
-- it), else the refusal "Pedido N não está mais disponível para faturamento."; then the
-- invoice (f_realizar_faturamento) at the server's time, under the number the station drew
-- for it (p_numero, f_reservar_numero_nf; none: the series' next). One row: the invoice code (0 when
-- refused), its number, the message and the invoice's kind (the operation's species).
drop function if exists f_faturar_pedido_caixa(integer, integer, integer);
create or replace function f_faturar_pedido_caixa(p_funcionario integer, p_empresa integer, p_pedido integer, p_numero integer default null,
                                                  out nfcod integer, out numero integer, out mensagem text, out especie text)
language plpgsql volatile
set plan_cache_mode = force_generic_plan
as $$
declare
    v_sta  text;
    v_bloq text;
    v_esp  text;
begin
    nfcod := 0;
    numero := 0;
    especie := '';
    select trim(coalesce(p.pvsta, '')), trim(coalesce(p.pvbloq, 'N')), trim(coalesce(o.opnfesp, ''))
      into v_sta, v_bloq, v_esp
      from pv p left join opnf o on o.opnfcod = p.pvopnfcod
     where p.pvcod = p_pedido and p.pvempparcod = p_empresa
       for update of p;
    if not found or v_sta <> 'MP' or v_bloq <> 'N' then
        mensagem := format('Pedido %s não está mais disponível para faturamento.', p_pedido);
        return;
    end if;
    select f.nfcod, f.nfnum, f.mensagem into nfcod, numero, mensagem
      from f_realizar_faturamento(p_funcionario, p_empresa, p_pedido, 0, localtimestamp(0), localtimestamp(0), 0, 0, 0, null, p_numero) f
     limit 1;
    if coalesce(nfcod, 0) > 0 then
        especie := v_esp;
    end if;
end;
$$;
