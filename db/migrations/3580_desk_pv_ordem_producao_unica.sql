-- A production order is imported into one basket order at most; an excluded order gives it
-- back (the exclusion clears pvcbopcod, and an excluded order never counts).
do $$
declare
    repetidas text;
begin
    select string_agg(pvcbopcod::text, ', ' order by pvcbopcod) into repetidas
      from (select pvcbopcod from pv where pvcbopcod is not null and pvsta <> 'EX' group by pvcbopcod having count(*) > 1) d;
    if repetidas is not null then
        raise exception 'Ordens de produção importadas por mais de um pedido: %. Exclua os pedidos repetidos antes de atualizar o banco.', repetidas;
    end if;
end $$;
drop index if exists pv_pvcbopcod;
create unique index if not exists pv_pvcbopcod_unico on pv (pvcbopcod) where pvcbopcod is not null and pvsta <> 'EX';
