-- Demo data of the stock adjustments: one adjustment of the first company ("QUEBRA NO
-- TRANSPORTE", class "G") with an entry of one packaging of the first demo product and an exit
-- of two units of the second, posted through the stock movement function as the window does.
do $$
declare
    v_emp integer := (select min(empparcod) from emp);
    v_fun integer := (select min(usufunparcod) from usu where usufunparcod is not null);
    v_cod integer;
    i record;
begin
    if v_emp is null or exists (select 1 from ajusteest) then
        return;
    end if;
    v_cod := nextval('ajusteest_ajusteestcod_seq');
    insert into ajusteest (ajusteestcod, ajusteestempparcod, ajusteestcadusuparcod, ajusteestcadhorario, ajusteestesp,
                           ajusteestmotivo, ajusteestacao)
    values (v_cod, v_emp, v_fun, localtimestamp - interval '1 day', 'G', 'QUEBRA NO TRANSPORTE',
            'INSERCAO - inserindo ajuste de estoque');
    for i in
        select e.estprocod, u.uvecod, u.uvedes, u.uveun, coalesce(nullif(u.uvemult, 0), 1) as mult,
               case when row_number() over (order by e.estprocod) = 1 then 'E' else 'S' end as nat,
               case when row_number() over (order by e.estprocod) = 1 then 1 else 2 end as qtde
          from est e
          join lateral (select * from uve where uveprocod = e.estprocod and uvedispven = 'S' order by uvemult, uvecod limit 1) u on true
         where e.estempparcod = v_emp and e.estqtde - e.estqtderes - e.estqtdebloq - e.estqtdepend >= 2 * coalesce(nullif(u.uvemult, 0), 1)
         order by e.estprocod
         limit 2
    loop
        insert into ajusteesti (ajusteestiajusteestcod, ajusteestiprocod, ajusteestiuvecod, ajusteestiuvedes, ajusteestiuveun,
                                ajusteestiuvemult, ajusteestinatureza, ajusteestiqtde)
        values (v_cod, i.estprocod, i.uvecod, coalesce(i.uvedes, 'UN'), coalesce(i.uveun, 'UN'), i.mult, i.nat, i.qtde);
        perform f_insert_estmv(v_emp, i.estprocod, i.uvecod, coalesce(i.uvedes, 'UN'), coalesce(i.uveun, 'UN'), i.mult, i.nat, 'G',
                               i.qtde, 'AJUSTE DE ESTOQUE [v24.01.17.01]', 'AJUSTE DE ESTOQUE', v_cod, v_fun);
    end loop;
    if not exists (select 1 from ajusteesti where ajusteestiajusteestcod = v_cod) then
        delete from ajusteest where ajusteestcod = v_cod;
    end if;
end $$;
