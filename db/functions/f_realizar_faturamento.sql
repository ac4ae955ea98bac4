-- Invoices one order of a company inside the caller's transaction: locks the order, checks it
-- again (f_validar_faturamento: an order invoiced meanwhile by another session is refused; with
-- p_carregamento, the run of a loading, an order taken out of that loading meanwhile too),
-- writes the header, the items (with their taxes), the title, the order's status and its
-- loading's under number 0, then takes the next number of its operation's series (f_seqnf),
-- puts it on the header, its NF-e record, the items, the title and the order's history,
-- writes the invoice's history and, when the order asks for one, the companion shipment
-- invoice; only then takes the order's stock rows in product order (f_travar_estoque: the
-- series before the stock rows, as every writer of both takes them) and runs the steps that
-- need them: batches, stock movements and the order's products' reservation. So the invoice
-- holds its hot stock rows only for those steps and its commit, and other invoices of the
-- same series wait for the steps after the number. With p_numero (the cashier's invoice) the
-- number was drawn ahead (f_reservar_numero_nf) and is only taken out of the drawn ones, before
-- the header, which is written with it: no invoice waits for another's steps at the series, no
-- row is written twice for its number, and its stock rows are taken in product order through
-- the company's stock gate (f_travar_estoque_portao; it holds no series while it waits).
-- One row: the invoice code (0 when
-- refused), its number, its series and a message (the refusals, "; "-joined, when refused).
-- A failure inside a step raises, and the caller's run rolls back whole.
drop function if exists f_realizar_faturamento(integer, integer, integer, integer, timestamp, timestamp, integer, integer, integer);
drop function if exists f_realizar_faturamento(integer, integer, integer, integer, timestamp, timestamp, integer, integer, integer, integer);
create or replace function f_realizar_faturamento(p_funcionario integer, p_empresa integer, p_pedido integer,
                                                  p_tcboleto integer, p_agora timestamp, p_saida timestamp,
                                                  p_transportadora integer, p_veiculo integer, p_motorista integer,
                                                  p_carregamento integer default null, p_numero integer default null)
returns table (nfcod integer, nfnum integer, nfserie varchar, mensagem text)
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    v_opnf integer;
    v_carregamento integer;
    v_recusa text;
    v_numero integer;
    v_serie text;
    v_serie_lida text;
    v_nfcod integer;
    v_remessa boolean;
    v_produtos integer[];
    v_lotes boolean;
    v_simples boolean;
    v_contar boolean;
begin
    select pv.pvopnfcod, pv.pvcarcod, coalesce(pv.pvacompanhamento, 'N') = 'S' into v_opnf, v_carregamento, v_remessa
      from pv where pv.pvcod = p_pedido and pv.pvempparcod = p_empresa for update;
    if coalesce(p_carregamento, 0) <> 0 and v_carregamento is distinct from p_carregamento then
        return query select 0, 0, ''::varchar, format('Pedido %s não está mais no carregamento %s.', p_pedido, p_carregamento);
        return;
    end if;
    select string_agg(m, '; ') into v_recusa from f_validar_faturamento(p_empresa, p_pedido) as m;
    if v_recusa is not null then
        return query select 0, 0, ''::varchar, v_recusa;
        return;
    end if;
    -- the series the number will come from, read (not taken) to refuse an operation without
    -- one before anything is written
    select coalesce(el.elserie, '') into v_serie_lida
      from eol join el on el.elempparcod = eol.eolempparcod and el.ellaycod = eol.eollaycod
     where eol.eolempparcod = p_empresa and eol.eolopnfcod = v_opnf
     limit 1;
    if not found then
        return query select 0, 0, ''::varchar,
            format('A operação fiscal %s não tem série de nota fiscal na empresa %s.', v_opnf, p_empresa);
        return;
    end if;
    if p_numero is not null then
        -- a number drawn ahead for this invoice (f_reservar_numero_nf): taken out of the drawn
        -- ones, so no other invoice has it, and written on the header as it is inserted (every
        -- row after it copies it from there); the series' counter row is not touched
        delete from el_reserva r
         using eol
         where eol.eolempparcod = p_empresa and eol.eolopnfcod = v_opnf
           and r.elrempparcod = p_empresa and r.elrlaycod = eol.eollaycod and r.elrnum = p_numero
           and r.elrpid = pg_backend_pid()
        returning r.elrnum, r.elrserie into v_numero, v_serie;
        if not found then
            -- not this session's (never drawn, or no longer held): its own code, ZV202, so the
            -- cashier reads the counter's words and can invoice again with another number
            raise exception using errcode = 'ZV202',
                message = format('O número %s de nota fiscal não está reservado para a operação fiscal %s na empresa %s.', p_numero, v_opnf, p_empresa);
        end if;
        v_serie := coalesce(v_serie, '');
    end if;
    v_nfcod := f_fat_cabecalho(p_funcionario, p_empresa, p_pedido, p_tcboleto, coalesce(p_agora, localtimestamp),
                               p_saida, p_transportadora, p_veiculo, p_motorista, coalesce(v_numero, 0),
                               coalesce(v_serie, v_serie_lida));
    perform f_fat_itens(v_nfcod);
    -- the title, the order's status and its loading's need no stock row (without a number
    -- drawn ahead, the number is put on them below)
    perform f_fat_titulo(v_nfcod);
    perform f_fat_pedido(v_nfcod);
    perform f_fat_carregamento(v_nfcod);
    if p_numero is null then
        -- the series' number now (a numbering lock comes before the stock rows), then on the
        -- rows that carry it (the series too, had it changed meanwhile)
        select n.numero, n.serie into v_numero, v_serie from f_seqnf(p_empresa, v_opnf) n limit 1;
        if not found then
            raise exception 'A operação fiscal % não tem série de nota fiscal na empresa %.', v_opnf, p_empresa;
        end if;
        v_serie := coalesce(v_serie, '');
        update nf set nfnum = v_numero where nf.nfcod = v_nfcod;
        if v_serie is distinct from v_serie_lida then
            update nf set nfserie = v_serie where nf.nfcod = v_nfcod;
        end if;
        update nfe set nfenfnum = v_numero, nfenfserie = v_serie where nfe.nfenfcod = v_nfcod;
        update nfi set nfinfnum = v_numero, nfinfserie = v_serie where nfi.nfinfcod = v_nfcod;
        update cpr set cpr_notafiscal = v_numero::text, cprdocnum = v_numero, cprdocserie = v_serie
         where cpr.cprnfcod = v_nfcod and cpr.cprempparcod = p_empresa;
        update pvs set pvsobs = format('NOTA FISCAL %s/%s', v_numero, v_serie)
         where pvs.pvspvcod = p_pedido and pvs.pvspvempparcod = p_empresa and pvs.pvspvsta = 'FT' and pvs.pvsdhf is null;
    end if;
    perform f_fat_historico(v_nfcod);
    if v_remessa then
        perform f_fat_remessa(v_nfcod);
    end if;
    -- the stock rows of the order's products, in ascending product order, before the batches
    -- and the movements take them item by item (the lock order of every writer of est)
    v_produtos := array(select distinct i.pviprocod from pvi i where i.pvipvcod = p_pedido order by 1);
    -- what the reservation's step needs no stock row for, before they are taken
    perform f_reservar_diferenca_antes(p_empresa, v_produtos);
    if p_numero is not null then
        -- the cashier's invoice holds no series: what needs no stock row is asked first, then
        -- its rows are taken the plain ordered way, one invoice of the company at a time
        -- through the company's stock gate, released as soon as it holds them all (an invoice
        -- waiting for its next row while holding the ones before made the others wait for
        -- both; once taken, the rows are held only for the steps below and the commit)
        v_lotes := f_fat_ha_lotes(v_nfcod);
        v_simples := f_fat_estoque_simples(v_nfcod);
        v_contar := f_reservar_diferenca_cabe(p_empresa, v_produtos);
        perform f_travar_estoque_portao(p_empresa, v_produtos);
        if v_lotes then
            perform f_fat_lotes(v_nfcod);
        end if;
        if v_simples and v_contar then
            -- movements and the reservation's difference, each busy row written once
            perform f_fat_estoque_lancar(v_nfcod, v_produtos);
        else
            perform f_fat_estoque(v_nfcod);
            if not (v_contar and f_reservar_diferenca(p_empresa, v_produtos)) then
                perform f_tratar_reserva(p_empresa, p_pedido);
            end if;
        end if;
    else
        -- an invoice holding its series: the rows taken together, none held while another is
        -- waited for (f_travar_estoque)
        perform f_travar_estoque(p_empresa, v_produtos);
        perform f_fat_lotes(v_nfcod);
        perform f_fat_estoque(v_nfcod);
        -- the order invoiced reserves no more: its products' reservation, inside the invoice,
        -- moved by what its status change took out of the reserving orders' part, else
        -- recomputed
        if not f_reservar_diferenca(p_empresa, v_produtos) then
            perform f_tratar_reserva(p_empresa, p_pedido);
        end if;
    end if;
    return query select v_nfcod, v_numero, v_serie::varchar,
        format('Pedido %s faturado. Valor: %s', p_pedido,
               (select translate(to_char(n.nfvl, 'FM999,999,999,990.00'), ',.', '.,') from nf n where n.nfcod = v_nfcod));
end;
$$;
