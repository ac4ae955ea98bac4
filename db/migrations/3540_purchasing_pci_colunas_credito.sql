-- Purchase order items: the ICMS-credit, PIS/COFINS-credit and supplier-expense columns take
-- the names the whole system uses for them (credit, credit, supplier's other expenses), each in
-- its three forms: percent, value per stock unit and value per supplier package.
do $$
declare
    par text[];
begin
    foreach par slice 1 in array array[
        ['pcipercicms', 'pciperccredicms'], ['pcivlunicms', 'pcivluncredicms'], ['pcivlicms', 'pcivlcredicms'],
        ['pcipercpiscofins', 'pciperccredpiscofins'], ['pcivlunpiscofins', 'pcivluncredpiscofins'], ['pcivlpiscofins', 'pcivlcredpiscofins'],
        ['pcipercdespforn', 'pcipercoutrasdespforn'], ['pcivlundespforn', 'pcivlunoutrasdespforn'], ['pcivldespforn', 'pcivloutrasdespforn']]
    loop
        if exists (select 1 from information_schema.columns where table_schema = current_schema() and table_name = 'pci' and column_name = par[1])
           and not exists (select 1 from information_schema.columns where table_schema = current_schema() and table_name = 'pci'
                           and column_name = par[2]) then
            execute format('alter table pci rename column %I to %I', par[1], par[2]);
        end if;
    end loop;
end $$;
