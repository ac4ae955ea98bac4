-- The channel column-price tables: per channel (tl telesales, bl counter, av sales force) and
-- its variant for customers who are not ICMS contributors, the price of each packaging of a
-- product in a book in every price column (one column "tp_cl_" + the column code). Written
-- only by the price refresh that every writer of preco runs (f_atualizar_tabelas_preco).
do $$
declare
    v_tab text;
    v_clp integer;
begin
    foreach v_tab in array array['tp_tl', 'tp_bl', 'tp_av', 'tp_tl_ncontr', 'tp_bl_ncontr', 'tp_av_ncontr'] loop
        execute format('create table if not exists %I (tp_cl_lpcod integer not null, tp_cl_procod integer not null, '
                       'tp_cl_ssegcod integer not null, primary key (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod))', v_tab);
        for v_clp in select clpcod from clp order by clpcod loop
            execute format('alter table %I add column if not exists %I numeric(15,4)', v_tab, 'tp_cl_' || v_clp);
        end loop;
    end loop;
end
$$;
