-- The stock rows of a company's products for the caller's transaction, in ascending product
-- order, without holding any of them while another save holds one: the rows are first tried
-- together without waiting (nowait) and let go; when all were free they are taken at once
-- (by the transaction itself, so a later write of the row is a plain one); when one is held,
-- each row is waited for in turn while it is held (and let go at once) and all are tried
-- again. So a save never stretches the hold of a hot row it took while it waits for another,
-- and saves of the same products do not queue behind each other through the rows they already
-- took. After three tries the rows are taken in order the plain way (waiting while holding
-- the ones before), so a save of many products busy by turns is never left trying. Rows this
-- transaction already holds count as free.
create or replace function f_travar_estoque(p_empparcod integer, p_produtos integer[])
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    v_produto    integer;
    v_tentativas integer := 0;
begin
    if coalesce(cardinality(p_produtos), 0) = 0 then
        return;
    end if;
    loop
        v_tentativas := v_tentativas + 1;
        if v_tentativas > 3 then
            perform 1 from est e
              where e.estempparcod = p_empparcod and e.estprocod = any (p_produtos)
              order by e.estprocod
                for update;
            return;
        end if;
        begin
            perform 1 from est e
              where e.estempparcod = p_empparcod and e.estprocod = any (p_produtos)
              order by e.estprocod
                for update nowait;
            raise exception using errcode = 'ZV902';
        exception
            when sqlstate 'ZV902' then
                perform 1 from est e
                  where e.estempparcod = p_empparcod and e.estprocod = any (p_produtos)
                  order by e.estprocod
                    for update;
                return;
            when lock_not_available then
                null;
        end;
        foreach v_produto in array array(select e.estprocod from est e
                                          where e.estempparcod = p_empparcod and e.estprocod = any (p_produtos)
                                          order by e.estprocod) loop
            begin
                perform 1 from est e where e.estempparcod = p_empparcod and e.estprocod = v_produto for update;
                raise exception using errcode = 'ZV901';
            exception when sqlstate 'ZV901' then
                null;
            end;
        end loop;
    end loop;
end;
$$;
