-- CFOP of an invoice item: the operation's own CFOPs when it has them (same state; other
-- state for a contributor or not), else the tax group's (contributor or not).
create or replace function f_fat_cfop_item(p_gtcod integer, p_opnf integer, p_contribuinte boolean, p_mesma_uf boolean)
returns integer
language plpgsql stable as $$
begin
    return (select case when coalesce(o.opnfcfop, 'N') = 'S'
                        then case when p_mesma_uf then o.opnfcfopcode
                                  when p_contribuinte then o.opnfcfopcodi
                                  else o.opnfcfopcodincontricms end
                        else (select case when p_contribuinte then g.gtcfopcod else coalesce(g.gtcfopncontricms, g.gtncontribcfopcod) end
                                from gt g where g.gtcod = p_gtcod) end
              from (select 1) x left join opnf o on o.opnfcod = p_opnf);
end;
$$;
