-- The item's twin columns: every pair (current name, older name) of an invoice item stays
-- equal (f_gemeas_aplicar), so that a reader of either set (the NF-e among them) finds what
-- the invoicing wrote; the packaging unit and multiplier keep their own meaning in each set
-- and are no pair. An item written under the older names (natural key of the header, no
-- invoice code) gets the header's code; one written with the code gets the header's natural
-- key. The trigger nfi_gemeas (migration 0660) runs it.
create or replace function f_nfi_gemeas() returns trigger language plpgsql as $$
declare
    v jsonb;
    h record;
begin
    v := f_gemeas_aplicar(to_jsonb(new), case when tg_op = 'UPDATE' then to_jsonb(old) end, array[
        'nfiprocod', 'nfipprocod', 'nfivlunit', 'nfivv', 'nfivltabunit', 'nfivtab', 'nfivl', 'nfivt',
        'nfivldesc', 'nfivdesc', 'nfivloutrasdesp', 'nfivodesp', 'nfivlfrete', 'nfi_frete',
        'nfivlseguro', 'nfi_seguro', 'nfibcicms', 'nfivbcicms', 'nfibcicmsst', 'nfivbcicmsret',
        'nfivlicmsst', 'nfivret', 'nfivlipi', 'nfivipi', 'nficstcod', 'nfigtcst', 'nficfopcod', 'nfigtcfopcod',
        'nfivldesprat', 'nfivdesprat', 'nfivldespnrat', 'nfivdespnrat', 'nfivlisento', 'nfivisento',
        'nfivloutros', 'nfivoutros', 'nficsosncod', 'nfigtcsosncod', 'nfivlpautaicms', 'nfigtpauta',
        'nfipercredbcicms', 'nfigtpercrbcicms', 'nfivlpautaicmsst', 'nfigtpautaret',
        'nfipercredbcicmsst', 'nfigtpercrbcicmsret', 'nfialiqicmsst', 'nfigtaliqicmsret',
        'nfialiqiva', 'nfigtaliqiva', 'nfialiqcredsn', 'nfipcredsn', 'nfivlcredicmssn', 'nfivcredicmssn',
        'nficstipicod', 'nfiipi_cst', 'nfialiqipi', 'nfipercipi', 'nfivlvensug', 'nfivvsug',
        'nficustoreal', 'nficre', 'nfialiqpis', 'nfipis', 'nfialiqcofins', 'nficofins',
        'nficstpiscofinscod', 'nfipis_cst', 'nfivlpautapis', 'nfipis_aliqvalor', 'nfivlpautacofins', 'nficofins_aliqvalor']);
    new := jsonb_populate_record(new, v);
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
