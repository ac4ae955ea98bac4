-- The item's twin columns: every pair (current name, older name) of an invoice item stays
-- equal, as f_gemeas_aplicar keeps the header's, so that a reader of either set (the NF-e
-- among them) finds what the invoicing wrote; the packaging unit and multiplier keep their own meaning in each set
-- and are no pair. An item written under the older names (natural key of the header, no
-- invoice code) gets the header's code; one written with the code gets the header's natural
-- key. The trigger nfi_gemeas (migration 0660) runs it.
create or replace function f_nfi_gemeas() returns trigger language plpgsql as $$
declare
    h record;
begin
    -- Each pair ends equal. A new row takes the older name's value where the current name is
    -- empty (null, zero or an empty text); a changed row takes the older name's new value where
    -- only that one changed. Written out pair by pair: the generic f_gemeas_aplicar does the same
    -- through jsonb, which cost more than the item's own write. Every pair already equal (an
    -- update of other columns) leaves nothing to do.
    if not (new.nfiprocod is not distinct from new.nfipprocod and
            new.nfivlunit is not distinct from new.nfivv and
            new.nfivltabunit is not distinct from new.nfivtab and
            new.nfivl is not distinct from new.nfivt and
            new.nfivldesc is not distinct from new.nfivdesc and
            new.nfivloutrasdesp is not distinct from new.nfivodesp and
            new.nfivlfrete is not distinct from new.nfi_frete and
            new.nfivlseguro is not distinct from new.nfi_seguro and
            new.nfibcicms is not distinct from new.nfivbcicms and
            new.nfibcicmsst is not distinct from new.nfivbcicmsret and
            new.nfivlicmsst is not distinct from new.nfivret and
            new.nfivlipi is not distinct from new.nfivipi and
            new.nficstcod is not distinct from new.nfigtcst and
            new.nficfopcod is not distinct from new.nfigtcfopcod and
            new.nfivldesprat is not distinct from new.nfivdesprat and
            new.nfivldespnrat is not distinct from new.nfivdespnrat and
            new.nfivlisento is not distinct from new.nfivisento and
            new.nfivloutros is not distinct from new.nfivoutros and
            new.nficsosncod is not distinct from new.nfigtcsosncod and
            new.nfivlpautaicms is not distinct from new.nfigtpauta and
            new.nfipercredbcicms is not distinct from new.nfigtpercrbcicms and
            new.nfivlpautaicmsst is not distinct from new.nfigtpautaret and
            new.nfipercredbcicmsst is not distinct from new.nfigtpercrbcicmsret and
            new.nfialiqicmsst is not distinct from new.nfigtaliqicmsret and
            new.nfialiqiva is not distinct from new.nfigtaliqiva and
            new.nfialiqcredsn is not distinct from new.nfipcredsn and
            new.nfivlcredicmssn is not distinct from new.nfivcredicmssn and
            new.nficstipicod is not distinct from new.nfiipi_cst and
            new.nfialiqipi is not distinct from new.nfipercipi and
            new.nfivlvensug is not distinct from new.nfivvsug and
            new.nficustoreal is not distinct from new.nficre and
            new.nfialiqpis is not distinct from new.nfipis and
            new.nfialiqcofins is not distinct from new.nficofins and
            new.nficstpiscofinscod is not distinct from new.nfipis_cst and
            new.nfivlpautapis is not distinct from new.nfipis_aliqvalor and
            new.nfivlpautacofins is not distinct from new.nficofins_aliqvalor) then
        if tg_op = 'INSERT' then
            if (new.nfiprocod is null or new.nfiprocod = 0) and new.nfipprocod is not null then new.nfiprocod := new.nfipprocod; end if;
            if (new.nfivlunit is null or new.nfivlunit = 0) and new.nfivv is not null then new.nfivlunit := new.nfivv; end if;
            if (new.nfivltabunit is null or new.nfivltabunit = 0) and new.nfivtab is not null then new.nfivltabunit := new.nfivtab; end if;
            if (new.nfivl is null or new.nfivl = 0) and new.nfivt is not null then new.nfivl := new.nfivt; end if;
            if (new.nfivldesc is null or new.nfivldesc = 0) and new.nfivdesc is not null then new.nfivldesc := new.nfivdesc; end if;
            if (new.nfivloutrasdesp is null or new.nfivloutrasdesp = 0) and new.nfivodesp is not null then new.nfivloutrasdesp := new.nfivodesp; end if;
            if (new.nfivlfrete is null or new.nfivlfrete = 0) and new.nfi_frete is not null then new.nfivlfrete := new.nfi_frete; end if;
            if (new.nfivlseguro is null or new.nfivlseguro = 0) and new.nfi_seguro is not null then new.nfivlseguro := new.nfi_seguro; end if;
            if (new.nfibcicms is null or new.nfibcicms = 0) and new.nfivbcicms is not null then new.nfibcicms := new.nfivbcicms; end if;
            if (new.nfibcicmsst is null or new.nfibcicmsst = 0) and new.nfivbcicmsret is not null then new.nfibcicmsst := new.nfivbcicmsret; end if;
            if (new.nfivlicmsst is null or new.nfivlicmsst = 0) and new.nfivret is not null then new.nfivlicmsst := new.nfivret; end if;
            if (new.nfivlipi is null or new.nfivlipi = 0) and new.nfivipi is not null then new.nfivlipi := new.nfivipi; end if;
            if (new.nficstcod is null or new.nficstcod = '') and new.nfigtcst is not null then new.nficstcod := new.nfigtcst; end if;
            if (new.nficfopcod is null or new.nficfopcod = 0) and new.nfigtcfopcod is not null then new.nficfopcod := new.nfigtcfopcod; end if;
            if (new.nfivldesprat is null or new.nfivldesprat = 0) and new.nfivdesprat is not null then new.nfivldesprat := new.nfivdesprat; end if;
            if (new.nfivldespnrat is null or new.nfivldespnrat = 0) and new.nfivdespnrat is not null then new.nfivldespnrat := new.nfivdespnrat; end if;
            if (new.nfivlisento is null or new.nfivlisento = 0) and new.nfivisento is not null then new.nfivlisento := new.nfivisento; end if;
            if (new.nfivloutros is null or new.nfivloutros = 0) and new.nfivoutros is not null then new.nfivloutros := new.nfivoutros; end if;
            if (new.nficsosncod is null or new.nficsosncod = '') and new.nfigtcsosncod is not null then new.nficsosncod := new.nfigtcsosncod; end if;
            if (new.nfivlpautaicms is null or new.nfivlpautaicms = 0) and new.nfigtpauta is not null then new.nfivlpautaicms := new.nfigtpauta; end if;
            if (new.nfipercredbcicms is null or new.nfipercredbcicms = 0) and new.nfigtpercrbcicms is not null then new.nfipercredbcicms := new.nfigtpercrbcicms; end if;
            if (new.nfivlpautaicmsst is null or new.nfivlpautaicmsst = 0) and new.nfigtpautaret is not null then new.nfivlpautaicmsst := new.nfigtpautaret; end if;
            if (new.nfipercredbcicmsst is null or new.nfipercredbcicmsst = 0) and new.nfigtpercrbcicmsret is not null then new.nfipercredbcicmsst := new.nfigtpercrbcicmsret; end if;
            if (new.nfialiqicmsst is null or new.nfialiqicmsst = 0) and new.nfigtaliqicmsret is not null then new.nfialiqicmsst := new.nfigtaliqicmsret; end if;
            if (new.nfialiqiva is null or new.nfialiqiva = 0) and new.nfigtaliqiva is not null then new.nfialiqiva := new.nfigtaliqiva; end if;
            if (new.nfialiqcredsn is null or new.nfialiqcredsn = 0) and new.nfipcredsn is not null then new.nfialiqcredsn := new.nfipcredsn; end if;
            if (new.nfivlcredicmssn is null or new.nfivlcredicmssn = 0) and new.nfivcredicmssn is not null then new.nfivlcredicmssn := new.nfivcredicmssn; end if;
            if (new.nficstipicod is null or new.nficstipicod = '') and new.nfiipi_cst is not null then new.nficstipicod := new.nfiipi_cst; end if;
            if (new.nfialiqipi is null or new.nfialiqipi = 0) and new.nfipercipi is not null then new.nfialiqipi := new.nfipercipi; end if;
            if (new.nfivlvensug is null or new.nfivlvensug = 0) and new.nfivvsug is not null then new.nfivlvensug := new.nfivvsug; end if;
            if (new.nficustoreal is null or new.nficustoreal = 0) and new.nficre is not null then new.nficustoreal := new.nficre; end if;
            if (new.nfialiqpis is null or new.nfialiqpis = 0) and new.nfipis is not null then new.nfialiqpis := new.nfipis; end if;
            if (new.nfialiqcofins is null or new.nfialiqcofins = 0) and new.nficofins is not null then new.nfialiqcofins := new.nficofins; end if;
            if (new.nficstpiscofinscod is null or new.nficstpiscofinscod = '') and new.nfipis_cst is not null then new.nficstpiscofinscod := new.nfipis_cst; end if;
            if (new.nfivlpautapis is null or new.nfivlpautapis = 0) and new.nfipis_aliqvalor is not null then new.nfivlpautapis := new.nfipis_aliqvalor; end if;
            if (new.nfivlpautacofins is null or new.nfivlpautacofins = 0) and new.nficofins_aliqvalor is not null then new.nfivlpautacofins := new.nficofins_aliqvalor; end if;
        else
            if new.nfipprocod is distinct from old.nfipprocod and new.nfiprocod is not distinct from old.nfiprocod then new.nfiprocod := new.nfipprocod; end if;
            if new.nfivv is distinct from old.nfivv and new.nfivlunit is not distinct from old.nfivlunit then new.nfivlunit := new.nfivv; end if;
            if new.nfivtab is distinct from old.nfivtab and new.nfivltabunit is not distinct from old.nfivltabunit then new.nfivltabunit := new.nfivtab; end if;
            if new.nfivt is distinct from old.nfivt and new.nfivl is not distinct from old.nfivl then new.nfivl := new.nfivt; end if;
            if new.nfivdesc is distinct from old.nfivdesc and new.nfivldesc is not distinct from old.nfivldesc then new.nfivldesc := new.nfivdesc; end if;
            if new.nfivodesp is distinct from old.nfivodesp and new.nfivloutrasdesp is not distinct from old.nfivloutrasdesp then new.nfivloutrasdesp := new.nfivodesp; end if;
            if new.nfi_frete is distinct from old.nfi_frete and new.nfivlfrete is not distinct from old.nfivlfrete then new.nfivlfrete := new.nfi_frete; end if;
            if new.nfi_seguro is distinct from old.nfi_seguro and new.nfivlseguro is not distinct from old.nfivlseguro then new.nfivlseguro := new.nfi_seguro; end if;
            if new.nfivbcicms is distinct from old.nfivbcicms and new.nfibcicms is not distinct from old.nfibcicms then new.nfibcicms := new.nfivbcicms; end if;
            if new.nfivbcicmsret is distinct from old.nfivbcicmsret and new.nfibcicmsst is not distinct from old.nfibcicmsst then new.nfibcicmsst := new.nfivbcicmsret; end if;
            if new.nfivret is distinct from old.nfivret and new.nfivlicmsst is not distinct from old.nfivlicmsst then new.nfivlicmsst := new.nfivret; end if;
            if new.nfivipi is distinct from old.nfivipi and new.nfivlipi is not distinct from old.nfivlipi then new.nfivlipi := new.nfivipi; end if;
            if new.nfigtcst is distinct from old.nfigtcst and new.nficstcod is not distinct from old.nficstcod then new.nficstcod := new.nfigtcst; end if;
            if new.nfigtcfopcod is distinct from old.nfigtcfopcod and new.nficfopcod is not distinct from old.nficfopcod then new.nficfopcod := new.nfigtcfopcod; end if;
            if new.nfivdesprat is distinct from old.nfivdesprat and new.nfivldesprat is not distinct from old.nfivldesprat then new.nfivldesprat := new.nfivdesprat; end if;
            if new.nfivdespnrat is distinct from old.nfivdespnrat and new.nfivldespnrat is not distinct from old.nfivldespnrat then new.nfivldespnrat := new.nfivdespnrat; end if;
            if new.nfivisento is distinct from old.nfivisento and new.nfivlisento is not distinct from old.nfivlisento then new.nfivlisento := new.nfivisento; end if;
            if new.nfivoutros is distinct from old.nfivoutros and new.nfivloutros is not distinct from old.nfivloutros then new.nfivloutros := new.nfivoutros; end if;
            if new.nfigtcsosncod is distinct from old.nfigtcsosncod and new.nficsosncod is not distinct from old.nficsosncod then new.nficsosncod := new.nfigtcsosncod; end if;
            if new.nfigtpauta is distinct from old.nfigtpauta and new.nfivlpautaicms is not distinct from old.nfivlpautaicms then new.nfivlpautaicms := new.nfigtpauta; end if;
            if new.nfigtpercrbcicms is distinct from old.nfigtpercrbcicms and new.nfipercredbcicms is not distinct from old.nfipercredbcicms then new.nfipercredbcicms := new.nfigtpercrbcicms; end if;
            if new.nfigtpautaret is distinct from old.nfigtpautaret and new.nfivlpautaicmsst is not distinct from old.nfivlpautaicmsst then new.nfivlpautaicmsst := new.nfigtpautaret; end if;
            if new.nfigtpercrbcicmsret is distinct from old.nfigtpercrbcicmsret and new.nfipercredbcicmsst is not distinct from old.nfipercredbcicmsst then new.nfipercredbcicmsst := new.nfigtpercrbcicmsret; end if;
            if new.nfigtaliqicmsret is distinct from old.nfigtaliqicmsret and new.nfialiqicmsst is not distinct from old.nfialiqicmsst then new.nfialiqicmsst := new.nfigtaliqicmsret; end if;
            if new.nfigtaliqiva is distinct from old.nfigtaliqiva and new.nfialiqiva is not distinct from old.nfialiqiva then new.nfialiqiva := new.nfigtaliqiva; end if;
            if new.nfipcredsn is distinct from old.nfipcredsn and new.nfialiqcredsn is not distinct from old.nfialiqcredsn then new.nfialiqcredsn := new.nfipcredsn; end if;
            if new.nfivcredicmssn is distinct from old.nfivcredicmssn and new.nfivlcredicmssn is not distinct from old.nfivlcredicmssn then new.nfivlcredicmssn := new.nfivcredicmssn; end if;
            if new.nfiipi_cst is distinct from old.nfiipi_cst and new.nficstipicod is not distinct from old.nficstipicod then new.nficstipicod := new.nfiipi_cst; end if;
            if new.nfipercipi is distinct from old.nfipercipi and new.nfialiqipi is not distinct from old.nfialiqipi then new.nfialiqipi := new.nfipercipi; end if;
            if new.nfivvsug is distinct from old.nfivvsug and new.nfivlvensug is not distinct from old.nfivlvensug then new.nfivlvensug := new.nfivvsug; end if;
            if new.nficre is distinct from old.nficre and new.nficustoreal is not distinct from old.nficustoreal then new.nficustoreal := new.nficre; end if;
            if new.nfipis is distinct from old.nfipis and new.nfialiqpis is not distinct from old.nfialiqpis then new.nfialiqpis := new.nfipis; end if;
            if new.nficofins is distinct from old.nficofins and new.nfialiqcofins is not distinct from old.nfialiqcofins then new.nfialiqcofins := new.nficofins; end if;
            if new.nfipis_cst is distinct from old.nfipis_cst and new.nficstpiscofinscod is not distinct from old.nficstpiscofinscod then new.nficstpiscofinscod := new.nfipis_cst; end if;
            if new.nfipis_aliqvalor is distinct from old.nfipis_aliqvalor and new.nfivlpautapis is not distinct from old.nfivlpautapis then new.nfivlpautapis := new.nfipis_aliqvalor; end if;
            if new.nficofins_aliqvalor is distinct from old.nficofins_aliqvalor and new.nfivlpautacofins is not distinct from old.nfivlpautacofins then new.nfivlpautacofins := new.nficofins_aliqvalor; end if;
        end if;
        new.nfipprocod := new.nfiprocod;
        new.nfivv := new.nfivlunit;
        new.nfivtab := new.nfivltabunit;
        new.nfivt := new.nfivl;
        new.nfivdesc := new.nfivldesc;
        new.nfivodesp := new.nfivloutrasdesp;
        new.nfi_frete := new.nfivlfrete;
        new.nfi_seguro := new.nfivlseguro;
        new.nfivbcicms := new.nfibcicms;
        new.nfivbcicmsret := new.nfibcicmsst;
        new.nfivret := new.nfivlicmsst;
        new.nfivipi := new.nfivlipi;
        new.nfigtcst := new.nficstcod;
        new.nfigtcfopcod := new.nficfopcod;
        new.nfivdesprat := new.nfivldesprat;
        new.nfivdespnrat := new.nfivldespnrat;
        new.nfivisento := new.nfivlisento;
        new.nfivoutros := new.nfivloutros;
        new.nfigtcsosncod := new.nficsosncod;
        new.nfigtpauta := new.nfivlpautaicms;
        new.nfigtpercrbcicms := new.nfipercredbcicms;
        new.nfigtpautaret := new.nfivlpautaicmsst;
        new.nfigtpercrbcicmsret := new.nfipercredbcicmsst;
        new.nfigtaliqicmsret := new.nfialiqicmsst;
        new.nfigtaliqiva := new.nfialiqiva;
        new.nfipcredsn := new.nfialiqcredsn;
        new.nfivcredicmssn := new.nfivlcredicmssn;
        new.nfiipi_cst := new.nficstipicod;
        new.nfipercipi := new.nfialiqipi;
        new.nfivvsug := new.nfivlvensug;
        new.nficre := new.nficustoreal;
        new.nfipis := new.nfialiqpis;
        new.nficofins := new.nfialiqcofins;
        new.nfipis_cst := new.nficstpiscofinscod;
        new.nfipis_aliqvalor := new.nfivlpautapis;
        new.nficofins_aliqvalor := new.nfivlpautacofins;
    end if;
    if new.nfinfcod is null then
        select nfcod into new.nfinfcod from nf
         where nfempparcod = new.nfinfempparcod and nfparcod = new.nfinfparcod
           and nfnum = new.nfinfnum and nfserie = new.nfinfserie
         order by nfcod desc limit 1;
    elsif tg_op = 'INSERT' and (new.nfinfempparcod is null or new.nfinfnum is null) then
        select nfempparcod, nfparcod, nfnum, nfserie into h from nf where nfcod = new.nfinfcod;
        if found then
            new.nfinfempparcod := coalesce(new.nfinfempparcod, h.nfempparcod);
            new.nfinfparcod := coalesce(new.nfinfparcod, h.nfparcod);
            new.nfinfnum := coalesce(new.nfinfnum, h.nfnum);
            new.nfinfserie := coalesce(new.nfinfserie, h.nfserie);
        end if;
    end if;
    if new.nfiuvecod is null and new.nfipuvessegcod is not null and new.nfiprocod is not null then
        select uvecod into new.nfiuvecod from uve
         where uveprocod = new.nfiprocod and uvessegcod = new.nfipuvessegcod order by uvecod limit 1;
    end if;
    return new;
end $$;
