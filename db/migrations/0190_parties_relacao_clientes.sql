-- The customer list filters by the supplier of the goods a customer bought: sd.vw_fat gains
-- fat_forn_cod, the product's principal supplier in the invoicing company (fpetipo 'P'),
-- added after whatever columns the view has by now.
create table if not exists fpe (
    fpeforparcod  integer not null,
    fpeempparcod  integer not null,
    fpeprocod     integer not null,
    primary key (fpeforparcod, fpeempparcod, fpeprocod)
);
alter table fpe
    add column if not exists fpetipo char(1) not null default 'A';
create index if not exists fpe_produto_empresa on fpe (fpeprocod, fpeempparcod);

do $$
begin
    if not exists (select 1 from information_schema.columns
                    where table_schema = 'sd' and table_name = 'vw_fat' and column_name = 'fat_forn_cod') then
        execute 'create or replace view sd.vw_fat as select v.*, '
             || '(select min(f.fpeforparcod) from fpe f where f.fpeprocod = v.fat_pro_cod '
             || 'and f.fpeempparcod = v.fat_emp_cod and f.fpetipo = ''P'') as fat_forn_cod '
             || 'from (' || rtrim(pg_get_viewdef('sd.vw_fat'::regclass), '; ') || ') v';
    end if;
end;
$$;
