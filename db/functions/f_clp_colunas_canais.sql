-- A new price column gets its price column ("tp_cl_" + its integer code) in every channel
-- column-price table, in its own save.
create or replace function f_clp_colunas_canais()
returns trigger
language plpgsql as $$
declare
    v_tab text;
begin
    foreach v_tab in array array['tp_tl', 'tp_bl', 'tp_av', 'tp_tl_ncontr', 'tp_bl_ncontr', 'tp_av_ncontr'] loop
        execute format('alter table %I add column if not exists %I numeric(15,4)', v_tab, 'tp_cl_' || new.clpcod);
    end loop;
    return null;
end
$$;

create or replace trigger clp_colunas_canais after insert on clp
    for each row execute function f_clp_colunas_canais();
