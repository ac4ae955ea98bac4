-- Invoicing of an order, after the order step: when the order asks for a companion shipment
-- invoice (pvacompanhamento "S"), a second invoice of the same party and values under the
-- shipment operation (216 for an invoice of operation 214, else 270; operation type "AC"),
-- numbered by that operation's series, with the shipment text as observation, ICMS base and
-- value 0 and the items' values outside the ICMS base, its tax group and CFOP from the
-- operation (group by the states of company and customer's delivery address, CFOP by the
-- states and whether the customer pays ICMS), and its "FT" history row. A missing shipment
-- operation or series fails the run: the order would go out without the invoice it asks for.
-- The companion keeps no order code in its header (its items do), so that the order's invoice
-- is still found by the order alone.
-- Returns the companion invoice's code (0: the order asks for none).
create or replace function f_fat_remessa(p_nfcod integer)
returns integer
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h nf%rowtype;
    o record;
    v_op integer;
    v_numserie text;
    v_num integer;
    v_serie text;
    v_mesma boolean;
    v_gt record;
    v_cfop integer;
    v_obs text;
    v_outros numeric;
    v_nova integer;
begin
    select * into h from nf where nfcod = p_nfcod;
    if not exists (select 1 from pv where pvcod = h.nfpvcod and pvempparcod = h.nfempparcod and pvacompanhamento = 'S') then
        return 0;
    end if;
    v_op := case when h.nfopnfcod = 214 then 216 else 270 end;
    select * into o from opnf where opnfcod = v_op and opnftopnfcod = 'AC';
    if not found then
        raise exception 'O pedido % pede nota de simples remessa, mas a operação fiscal % (tipo AC) não está cadastrada.',
            h.nfpvcod, v_op;
    end if;
    v_numserie := f_elseqserie(h.nfempparcod, v_op);
    if coalesce(v_numserie, '') !~ '^[0-9]+;' then
        raise exception 'A operação fiscal % não tem série de nota fiscal na empresa %.', v_op, h.nfempparcod;
    end if;
    v_num := split_part(v_numserie, ';', 1)::integer;
    v_serie := substr(v_numserie, strpos(v_numserie, ';') + 1);
    select coalesce((select upper(m.munufsigla) from cli c join mun m on m.muncod = c.climuncodent where c.cliparcod = h.nfparcod), '')
           = coalesce((select upper(m.munufsigla) from par p join mun m on m.muncod = p.parmuncod where p.parcod = h.nfempparcod), '')
      into v_mesma;
    select gtcod, gtcst into v_gt from gt where gtcod = case when v_mesma then o.opnfgtcode else o.opnfgtcodi end;
    v_cfop := case when v_mesma then o.opnfcfopcode
                   when exists (select 1 from cli where cliparcod = h.nfparcod and clicontricms = 'S') then o.opnfcfopcodi
                   else o.opnfcfopcodincontricms end;
    v_obs := format(E'Nota Fiscal de Simples Remessa Referente a Nota Fiscal Tributada de Venda \r\nNo.: %s Data: %s',
                    h.nfnum, to_char(h.nfdtemi, 'DD/MM/YYYY'));
    v_outros := h.nfvlpro + h.nfvlfrete + h.nfvlseguro - h.nfvldesc;
    insert into nf
    select (jsonb_populate_record(null::nf, to_jsonb(h) - 'nfcod' || jsonb_build_object(
                'nfnum', v_num, 'nfserie', v_serie, 'nfsta', 'FT', 'nfopnfcod', v_op,
                'nfvl', v_outros, 'nfvc', v_outros, 'nfvloutros', v_outros, 'nfvoutros', v_outros,
                'nfbcicms', 0, 'nfvlicms', 0, 'nfvicms', 0, 'nfbcicmsst', 0, 'nfbcicmssub', 0,
                'nfvlicmsst', 0, 'nfvicmssub', 0, 'nfvlisento', 0, 'nfvisento', 0, 'nfvlipi', 0, 'nfvipi', 0,
                'nfvloutrasdesp', 0, 'nfvodesp', 0,
                'nfpvcod', null, 'nfespecie', 'NF', 'nfopnfesp', 'NF', 'nf_p_form', 'S', 'nfobs', v_obs))).*
    returning nfcod into v_nova;
    insert into nfi
    select (jsonb_populate_record(null::nfi, to_jsonb(i) - 'nficod' || jsonb_build_object(
                'nficod', nextval('nfi_nficod_seq'),
                'nfinfcod', v_nova, 'nfinfnum', v_num, 'nfinfserie', v_serie,
                'nfibcicms', 0, 'nfivbcicms', 0, 'nfialiqicms', 0, 'nfivlicms', 0, 'nfivisento', 0,
                'nfibcicmsst', 0, 'nfivbcicmsret', 0, 'nfivlicmsst', 0, 'nfivret', 0,
                'nfivdesprat', 0, 'nfivloutrasdesp', 0, 'nfivodesp', 0,
                'nfivoutros', i.nfivl, 'nfigtcod', v_gt.gtcod, 'nficstcod', left(coalesce(v_gt.gtcst, ''), 3),
                'nfigtcst', left(coalesce(v_gt.gtcst, ''), 3), 'nficfopcod', v_cfop, 'nfigtcfopcod', v_cfop,
                'nfigtmens', v_obs))).*
      from nfi i where i.nfinfcod = p_nfcod;
    if exists (select 1 from conf where confempparcod = h.nfempparcod and conf_usa_nfe = 'S') then
        insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod, nfecadhorario, nfecadusuparcod)
        values (v_nova, h.nfempparcod, v_num, v_serie, h.nfparcod, h.nfcadhorario, h.nfcadusuparcod);
    end if;
    perform f_fat_historico(v_nova);
    return v_nova;
end;
$$;
