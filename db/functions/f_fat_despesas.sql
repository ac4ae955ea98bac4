-- Invoicing of an order, after its items: the customer's fees per instalment when the
-- operation creates titles (bank-slip fee clidespbol when the invoice's charge type is a bank
-- slip, other expenses cliodesp for any charge type, each times the number of instalments of
-- the invoice's payment condition) go to the header's other expenses and total; then the
-- other expenses are shared over the items in item order, each share the amount / count
-- truncated to cents, the first item taking the remainder (10.00 over 3: 3.34, 3.33, 3.33).
-- The insurance is shared over the items in proportion to their values.
create or replace function f_fat_despesas(p_nfcod integer)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h record;
    v_n integer;
    v_taxa numeric := 0;
    v_itens integer;
    v_parte numeric;
begin
    select nf.nfempparcod, nf.nfparcod, nf.nfpvcod, nf.nfplpgcod, nf.nfvloutrasdesp, nf.nfvlseguro, nf.nfvlpro,
           coalesce(o.opnfcpr, 'N') as geracontas,
           coalesce(tc.tctdoc, '') as tctdoc, coalesce(c.clidespbol, 0) as despbol, coalesce(c.cliodesp, 0) as odesp
      into h
      from nf left join opnf o on o.opnfcod = nf.nfopnfcod left join tc on tc.tccod = nf.nftccod
      left join cli c on c.cliparcod = nf.nfparcod
     where nf.nfcod = p_nfcod;
    if h.geracontas = 'S' then
        select count(*) into v_n from pvplpg where pvplpgpvcod = h.nfpvcod;
        if v_n = 0 then
            select coalesce(array_length(c.p_dias, 1), 0) into v_n from f_fat_condicao(h.nfparcod, h.nfplpgcod) c;
        end if;
        if h.tctdoc = 'BO' and h.despbol * v_n > 0 then
            v_taxa := v_taxa + h.despbol * v_n;
        end if;
        if h.odesp * v_n > 0 then
            v_taxa := v_taxa + h.odesp * v_n;
        end if;
        if v_taxa > 0 then
            update nf set nfvloutrasdesp = nfvloutrasdesp + v_taxa, nfvl = nfvl + v_taxa where nfcod = p_nfcod;
        end if;
    end if;
    select count(*) into v_itens from nfi where nfinfcod = p_nfcod;
    -- the insurance goes to the items as the freight does, in proportion to their values; the
    -- cents left by the rounding on the first item, so that the shares add up to the header's
    if v_itens > 0 and coalesce(h.nfvlseguro, 0) <> 0 and coalesce(h.nfvlpro, 0) <> 0 then
        update nfi set nfivlseguro = r.parte
          from (select n.nfiseq,
                       round(coalesce(n.nfivl, 0) / h.nfvlpro * h.nfvlseguro, 2)
                       + case when row_number() over (order by n.nfiseq) = 1
                              then h.nfvlseguro - sum(round(coalesce(n.nfivl, 0) / h.nfvlpro * h.nfvlseguro, 2)) over ()
                              else 0 end as parte
                  from nfi n where n.nfinfcod = p_nfcod) r
         where nfi.nfinfcod = p_nfcod and nfi.nfiseq = r.nfiseq;
    end if;
    if v_itens = 0 or h.nfvloutrasdesp + v_taxa = 0 then
        return;
    end if;
    v_parte := trunc((h.nfvloutrasdesp + v_taxa) / v_itens, 2);
    update nfi set nfivdesprat = r.parte, nfivloutrasdesp = r.parte
      from (select n.nfiseq, v_parte + case when row_number() over (order by n.nfiseq) = 1
                                            then (h.nfvloutrasdesp + v_taxa) - v_parte * v_itens else 0 end as parte
              from nfi n where n.nfinfcod = p_nfcod) r
     where nfi.nfinfcod = p_nfcod and nfi.nfiseq = r.nfiseq;
end;
$$;
