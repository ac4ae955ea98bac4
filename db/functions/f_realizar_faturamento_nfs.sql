-- Billing of a service invoice (serv): under the lock of the invoice row, checks that it is
-- still billable ("AA", "SA" or "NA"), that it has instalments and that they add up to its
-- total; when the operation creates titles (opnfcpr "S") posts one title with cprservcod
-- (receivable "CRC"; payable "CPF" for an entry-nature operation) with one open instalment
-- per negotiated instalment; creates the invoice's NF-e record (nfeserv) when missing; sets
-- the status "FT". A second workstation billing the same invoice waits for the lock and is
-- then refused, so an invoice is billed once.
-- Columns: the result (the service code; 0 refused), the title (0: none), the service code,
-- and the refusal text.
create or replace function f_realizar_faturamento_nfs(p_usuario integer, p_empresa integer, p_servcod integer,
                                                      p_reservado integer, p_data date, p_agora timestamptz)
returns table (resultado integer, cprcod integer, servcod integer, mensagem text)
language plpgsql volatile as $$
declare
    h record;
    v_cpr integer := 0;
    v_n integer;
    v_soma numeric;
    p record;
begin
    select s.*, coalesce(o.opnfcpr, 'N') as geracontas, coalesce(o.opnfnat, '') as natureza
      into h
      from serv s left join opnf o on o.opnfcod = s.servopnfcod
     where s.servcod = p_servcod and s.servempparcod = p_empresa
       for update of s;
    if not found then
        return query select 0, 0, p_servcod, 'Nota de Serviço não encontrada nesta empresa.'::text;
        return;
    end if;
    if h.servsta = 'FT' then
        return query select 0, 0, p_servcod, 'Nota de Serviço já faturada.'::text;
        return;
    end if;
    if coalesce(h.servsta, '') not in ('AA', 'SA', 'NA') then
        return query select 0, 0, p_servcod, format('Nota de Serviço na situação %s não pode ser faturada.', coalesce(h.servsta, ''));
        return;
    end if;
    if coalesce(h.servvltotal, 0) <= 0 then
        return query select 0, 0, p_servcod, 'O valor do pedido deve ser maior que zero.'::text;
        return;
    end if;
    select count(*), coalesce(sum(servplpgv), 0) into v_n, v_soma from servplpg where servplpgpvcod = p_servcod;
    if v_n = 0 then
        return query select 0, 0, p_servcod, 'Um Pedido deve ter ao menos um plano de pagamento lançado.'::text;
        return;
    end if;
    if v_soma <> h.servvltotal then
        return query select 0, 0, p_servcod,
            format('A soma das parcelas (%s) difere do valor total da nota (%s).', replace(to_char(v_soma, 'FM999999999990.00'), '.', ','),
                   replace(to_char(h.servvltotal, 'FM999999999990.00'), '.', ','));
        return;
    end if;
    if h.geracontas = 'S' then
        perform f_criar_sequencias_empresa(p_empresa);
        v_cpr := nextval(format('seq_cpr%s', p_empresa)::regclass);
        insert into cpr (cprempparcod, cprcod, cprparcod, cprdevparcod, cprfunparcod, cprtipo, cprnat, cprsta, cprprev,
                         cprdemi, cprdlan, cprvt, cprvtpg, cprservcod, cpr_notafiscal, cprdocnum, cprdocserie,
                         cpr_conta_id, cpr_cc_id, cprobs)
        values (p_empresa, v_cpr, h.servcliparcod, h.servcliparcod, p_usuario,
                case when h.natureza = 'E' then 'CPF' else 'CRC' end, 'A', 'A', 'N',
                coalesce(h.servdtemi, p_data), p_agora, h.servvltotal, 0, p_servcod,
                coalesce(h.servnfnum, 0)::text, coalesce(nullif(h.servnfnum, 0), p_servcod), coalesce(h.servnfserie, ''),
                nullif(h.serv_conta_id, 0), nullif(h.serv_cc_id, 0),
                format('NOTA DE SERVICO %s', p_servcod));
        for p in select * from servplpg where servplpgpvcod = p_servcod order by servplpgparc loop
            insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod,
                               cprpgsta, cprpgparc, cprpg_d_lanc, cprpgfunparcod, cprpgbolimpresso)
            values (p_empresa, v_cpr, p.servplpgparc, p.servplpgdtvenc, p.servplpgdtvenc, p.servplpgv, p.servplpgtccod,
                    'A', p.servplpgparc::text || '/' || v_n::text, p_agora, p_usuario, 'N');
        end loop;
    end if;
    insert into nfeserv (nfeservservcod, nfeservcadusuparcod, nfeservcadhorario, nfeservnfempparcod, nfeservnfparcod,
                         nfeservnfnum, nfeservnfserie)
    values (p_servcod, p_usuario, p_agora, p_empresa, h.servcliparcod, h.servnfnum, h.servnfserie)
    on conflict (nfeservservcod) do nothing;
    update serv set servsta = 'FT', servaltusuparcod = p_usuario, servalthorario = p_agora
     where serv.servcod = p_servcod;
    return query select p_servcod, v_cpr, p_servcod, ''::text;
end;
$$;
