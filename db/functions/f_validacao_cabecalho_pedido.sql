-- What the header checks of an order read, in one row: the operation's status and species
-- with the company's conf_usa_nfe (whether it issues NF-e), whether the charge type fits the
-- plan's average term, the stored status of the order and the customer's delivery street,
-- district and CPF/CNPJ (trimmed). Missing rows give empty values.
create or replace function f_validacao_cabecalho_pedido(p_empresa integer, p_pvcod integer, p_cliparcod integer,
                                                        p_opnfcod integer, p_plpgcod integer, p_tccod integer)
returns table (op_status text, op_especie text, emp_usa_nfe text, cobranca_valida boolean, status_armazenado text,
               cli_rua text, cli_bairro text, cli_documento text)
language plpgsql stable
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    return query
    select coalesce(o.opnfsta, '')::text, coalesce(o.opnfesp, '')::text,
           coalesce((select cf.conf_usa_nfe from conf cf where cf.confempparcod = p_empresa), '')::text,
           exists (select 1 from plpg pl join tc t on pl.plpgcod = p_plpgcod and t.tccod = p_tccod
                    where pl.plpgpzmedio between coalesce(t.tcpzmediomin, 0) and coalesce(t.tcpzmediomax, 0)),
           coalesce((select p.pvsta from pv p where p.pvcod = p_pvcod), '')::text,
           coalesce(trim(cl.cliruaent), '')::text, coalesce(trim(cl.clibaient), '')::text, coalesce(trim(pa.parcnpjcpf), '')::text
      from (select 1) um
      left join opnf o on o.opnfcod = p_opnfcod
      left join cli cl on cl.cliparcod = p_cliparcod
      left join par pa on pa.parcod = cl.cliparcod;
end;
$$;
