-- The one writer of a loading's status history (cars). It records the new status of the
-- loading at the server's time, with the text of the change and its author, and makes it
-- the loading's status (carsta). Each writer closes earlier rows by its own rule (p_fechar):
--   'N' none: the separation map, the assembly from invoices;
--   'S' the open rows of the status the loading had before this change: the dispatch, the
--       removal of invoices;
--   'T' every open row: the invoicing of a loading.
-- The loading row is locked first, so two writers of one loading follow each other.
-- Returns the number of rows closed.
create or replace function f_car_historico(p_carcod integer, p_empresa integer, p_status text, p_texto text,
                                           p_parceiro integer, p_fechar text)
returns integer
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    v_anterior text;
    v_fechados integer := 0;
begin
    if p_fechar is null or p_fechar not in ('N', 'S', 'T') then
        raise exception 'Regra de fechamento do histórico do carregamento inválida: %.', coalesce(p_fechar, '(nula)');
    end if;
    if coalesce(trim(p_status), '') = '' then
        raise exception 'Status do carregamento não informado.';
    end if;
    select carsta into v_anterior from car where carcod = p_carcod and carempparcod = p_empresa for update;
    if not found then
        raise exception 'Carregamento % da empresa % não encontrado.', p_carcod, p_empresa;
    end if;
    if p_fechar = 'S' then
        update cars set carsdhf = now()
         where carscarcod = p_carcod and carscarempparcod = p_empresa and carsdhf is null and carscarsta = v_anterior;
        get diagnostics v_fechados = row_count;
    elsif p_fechar = 'T' then
        update cars set carsdhf = now()
         where carscarcod = p_carcod and carscarempparcod = p_empresa and carsdhf is null;
        get diagnostics v_fechados = row_count;
    end if;
    insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs, carsparcod)
    values (p_carcod, p_empresa, trim(p_status), now(), coalesce(p_texto, ''), p_parceiro);
    update car set carsta = trim(p_status) where carcod = p_carcod and carempparcod = p_empresa;
    return v_fechados;
end;
$$;
