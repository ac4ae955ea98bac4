-- Demo data of the order window's proposal import and of the tax rules by benefit: an open
-- proposal of each of two customers of the first company, with three items of products priced
-- in their book, the company's note for orders from proposals, a tax benefit and the first
-- product's rule under it.
do $$
declare
    v_emp integer := (select min(empparcod) from emp);
    v_prop integer;
    v_cli record;
    v_pro integer[];
begin
    if v_emp is null or exists (select 1 from pi) then
        return;
    end if;
    update conf set confpvobsprop = 'PEDIDO GERADO A PARTIR DE PROPOSTA' where confempparcod = v_emp and confpvobsprop is null;
    for v_cli in select c.cliparcod from cli c where f_livro_do_cliente(c.cliparcod, v_emp) > 0 order by c.cliparcod limit 2 loop
        select array_agg(procod order by procod) into v_pro
          from (select distinct pr.precoprocod as procod from preco pr
                  join uve u on u.uveprocod = pr.precoprocod and u.uvetipo = 'P' and u.uvedispven = 'S'
                 where pr.precolpcod = f_livro_do_cliente(v_cli.cliparcod, v_emp) and pr.precovlvendaatual > 0
                 order by 1 limit 3) p;
        if coalesce(array_length(v_pro, 1), 0) = 0 then
            continue;
        end if;
        v_prop := coalesce((select max(picod) from pi), 0) + 1;
        insert into pi (picod, piempparcod, pinum, picliparcod, picadhorario, pivl, piobs, pista)
        values (v_prop, v_emp, v_prop, v_cli.cliparcod, localtimestamp, 0, 'ENTREGAR CONFORME PROPOSTA', 'AA');
        insert into pii (piipicod, piiprocod, piiqtde) select v_prop, unnest(v_pro), 2;
    end loop;
end $$;

insert into benef (benefcod, benefdes)
select coalesce(max(benefcod), 0) + 1, 'REDUCAO DE BASE - CESTA BASICA' from benef
 where not exists (select 1 from benef where benefdes = 'REDUCAO DE BASE - CESTA BASICA');

insert into tribbenef (tribbenefregtribcod, tribbenefuforig, tribbenefufdest, tribbenefbenefcod, tribbenefprocod, tribbenefgtcod)
select distinct e.empregtribcod, upper(m.munufsigla), upper(l.lpuf), b.benefcod, s.estprocod, g.gtcod
  from emp e
  join par p on p.parcod = e.empparcod
  join mun m on m.muncod = p.parmuncod
  join lp l on l.lpempparcod = e.empparcod and coalesce(l.lpuf, '') <> ''
  join benef b on b.benefdes = 'REDUCAO DE BASE - CESTA BASICA'
  join est s on s.estempparcod = e.empparcod and s.estprocod = (select min(estprocod) from est where estempparcod = e.empparcod)
  join gt g on g.gtcod = (select min(gtcod) from gt)
 where coalesce(e.empregtribcod, 0) > 0
   and e.empparcod = (select min(empparcod) from emp)
on conflict do nothing;
