-- What a counter order's save writes, in one call, after the client's checks and
-- questions. Holds the order's row, then checks again what another station may have changed:
-- a stored status the save may no longer change ("EX", "FT", "CX") gives recusa "indisponivel",
-- "MP" gives recusa "mapeado" unless the clerk may alter mapped orders (p_altera_mapeado: the
-- caller asks for the right only when the order is mapped); an order another user holds in
-- edit gives recusa "editando" with his name in editor. Nothing is written then.
-- Otherwise: the items served from what the committed saves leave (f_atender_pedido_balcao
-- without the serving lock), the block by open discount requests (only with
-- p_verificar_bloqueio), the header with its totals and the edit marker cleared, and an
-- approved order ("AA") not blocked handed to the cash desk ("MP" with its status history);
-- the discount rule marked used and the freight shared. Then its products' serving locks
-- (f_travar_atendimento_pedido) and the
-- items served again under it (the totals and freight written
-- again only when the serving came out otherwise) and, for a counter order ("BL") chosen
-- approved (p_status_escolhido "AA") without a loading, its own loading, numbered last under
-- the company's loading lock. So the save holds the serving lock only from its second serving
-- to its commit, and takes no stock row: the reserved stock is moved by the company's
-- recompute after the commit (the serving reads the kept served rows).
-- p_status is the status to store (the chosen one, or "AB" when the clerk blocked it for
-- separation); p_situacao its pvsit.
create or replace function f_gravar_pedido_balcao(p_empresa integer, p_pedido integer, p_usuario integer, p_funcionario integer,
                                                  p_altera_mapeado boolean, p_status text, p_status_escolhido text, p_situacao text,
                                                  p_cliente integer, p_rca integer, p_operacao integer, p_plano integer, p_cobranca integer,
                                                  p_nome_consumidor text, p_cpf_consumidor text, p_indice numeric, p_programado date,
                                                  p_contabil boolean, p_trava boolean, p_verificar_bloqueio boolean,
                                                  out recusa text, out editor text, out cortou boolean, out restringiu boolean,
                                                  out linhas_cortadas integer[], out bloqueado boolean, out entregue boolean,
                                                  out carregamento integer)
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    v_status    text;
    v_editando  integer;
    v_car       integer;
    v_frete     numeric;
    v_seguro    numeric;
    v_canal     text;
    v_regra     integer;
    v_pedido    numeric;
    v_atendido  numeric;
    v_pedido2   numeric;
    v_atendido2 numeric;
    v_numero    integer;
begin
    recusa := '';
    editor := '';
    cortou := false;
    restringiu := false;
    linhas_cortadas := '{}';
    bloqueado := false;
    entregue := false;
    carregamento := 0;
    select coalesce(trim(p.pvsta), ''), coalesce(p.pvusuparcodalterando, 0), coalesce(p.pvcarcod, 0), coalesce(p.pvvlfrete, 0),
           coalesce(p.pvvlseguro, 0), coalesce(trim(p.pvcanal), ''), coalesce(p.pvdescpvcod, 0)
      into v_status, v_editando, v_car, v_frete, v_seguro, v_canal, v_regra
      from pv p
     where p.pvcod = p_pedido and p.pvempparcod = p_empresa
       for update;
    if not found or v_status in ('EX', 'FT', 'CX') then
        recusa := 'indisponivel';
        return;
    end if;
    if v_status = 'MP' and not p_altera_mapeado then
        recusa := 'mapeado';
        return;
    end if;
    if v_editando > 0 and v_editando <> p_usuario then
        recusa := 'editando';
        editor := coalesce((select pa.pardes from par pa where pa.parcod = v_editando), '');
        return;
    end if;

    select a.cortados, a.restricao, a.linhas, a.vl_pedido, a.vl_atendido
      into cortou, restringiu, linhas_cortadas, v_pedido, v_atendido
      from f_atender_pedido_balcao(p_empresa, p_pedido, p_cliente, p_contabil, p_trava, false) a;
    bloqueado := p_verificar_bloqueio and f_solicitacao_desconto_aberta(p_pedido);
    entregue := p_status = 'AA' and not bloqueado;

    update pv
       set pvcliparcod = p_cliente, pvrcaparcod = p_rca, pvopnfcod = p_operacao, pvplpgcod = p_plano, pvtccod = p_cobranca,
           pvnomecliente = p_nome_consumidor, pvecfcpf = p_cpf_consumidor, pvindice = p_indice,
           pvdtprog = coalesce(p_programado, pvdtprog, current_date), pvdlanc = coalesce(pvdlanc, localtimestamp),
           pvsta = case when entregue then 'MP' else p_status end, pvsit = p_situacao,
           pvbloq = case when bloqueado then 'S' else 'N' end,
           pvsupparcod = case when p_rca > 0 then (select r.rcasupparcod from rca r where r.rcaparcod = p_rca) else pvsupparcod end,
           pvvltotal = v_pedido + v_frete, pvvltotalate = v_atendido + v_frete, pvvltotalatecar = v_atendido + v_frete + v_seguro,
           pvaltusuparcod = p_funcionario, pvalthorario = now(), pvusuparcodalterando = 0
     where pvcod = p_pedido and pvempparcod = p_empresa;
    if entregue then
        update pvs set pvsdhf = now()
         where pvspvempparcod = p_empresa and pvspvcod = p_pedido and pvsdhf is null;
        insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsobs)
        values (p_empresa, p_pedido, p_funcionario, 'MP', 'Pedido enviado ao Caixa Balcão');
    end if;
    if v_regra > 0 then
        update descontopv set descpvsta = 'U' where descpvcod = v_regra;
    end if;
    perform f_ratear_frete_pedido(p_pedido);

    -- the serving again under its products' serving locks: what another save took meanwhile
    -- is no longer free
    -- (not again where the locks' reading shows the lines already hold what it would give)
    if f_travar_atendimento_pedido(p_empresa, p_pedido, p_contabil, p_trava) then
        v_pedido2 := v_pedido;
        v_atendido2 := v_atendido;
    else
        select a.cortados, a.restricao, a.linhas, a.vl_pedido, a.vl_atendido
          into cortou, restringiu, linhas_cortadas, v_pedido2, v_atendido2
          from f_atender_pedido_balcao(p_empresa, p_pedido, p_cliente, p_contabil, p_trava, false) a;
    end if;
    if v_atendido2 is distinct from v_atendido or v_pedido2 is distinct from v_pedido then
        update pv
           set pvvltotal = v_pedido2 + v_frete, pvvltotalate = v_atendido2 + v_frete, pvvltotalatecar = v_atendido2 + v_frete + v_seguro
         where pvcod = p_pedido and pvempparcod = p_empresa;
        perform f_ratear_frete_pedido(p_pedido);
    end if;

    -- the order's own loading, numbered last: the company's loading number is held only for
    -- the insert and the commit (no stock row is taken by this save)
    if v_canal = 'BL' and p_status_escolhido = 'AA' and v_car <= 0 then
        v_numero := f_proximo_carnum(p_empresa);
        insert into car (carcadusuparcod, carcadhorario, caracao, carempparcod, carcod, carsta, cartmecod, cartf, carparcod,
                         carveicod, carmotparcod, car_conf_cega_liberado, carobs, carnum)
        values (p_funcionario, now(), 'CARREGAMENTO VIA PEDIDO BALCAO', p_empresa, nextval('car_carcod_seq'), 'MT', null, 'F', null,
                null, null, 'N', 'Carregamento Balcão', v_numero)
        returning carcod into carregamento;
        update pv set pvcarcod = carregamento where pvcod = p_pedido and pvempparcod = p_empresa;
    end if;
end;
$$;
