-- The peers of a representative for the goal history's suggestion: the other active
-- representatives whose portfolio (distinct active customers) is 0.50 to 2.00 times the
-- representative's and who invoiced sales ("VE", "VI", "VV", not "EX") above zero from three
-- months before the start to the end, in the company (0: every company). med_pares is the
-- peers' average of that invoicing / 3, to cents; qt_pares their number. A PL/pgSQL body, so
-- its plan is made once per session. A null representative answers 0 and 0 at once: the history
-- passes one only when its suggestion needs the peers.
create or replace function f_meta_pares(p_rca integer, p_emp integer, p_ini date, p_fim date,
                                        out med_pares numeric, out qt_pares integer)
language plpgsql stable
as $$
begin
    med_pares := 0;
    qt_pares := 0;
    if p_rca is null then
        return;
    end if;
    with cart as (
        select r.rcaparcod as x, count(distinct c.cliparcod) filter (where cp.parsit = 'A') as n
          from rca r
          join par rp on rp.parcod = r.rcaparcod and rp.parsit = 'A'
          left join cli c on c.clircaparcod = r.rcaparcod
          left join par cp on cp.parcod = c.cliparcod
         group by r.rcaparcod),
    ftri as (
        select nf.nfrcaparcod as y, sum(nfi.nfivl) as vl
          from nf
          join nfi on nfi.nfinfcod = nf.nfcod
          join opnf o on o.opnfcod = nf.nfopnfcod
         where nf.nfdtemi between (p_ini - interval '3 months')::date and p_fim
           and (coalesce(p_emp, 0) = 0 or nf.nfempparcod = p_emp)
           and o.opnftopnfcod in ('VE', 'VI', 'VV') and coalesce(nf.nfsta, '') <> 'EX'
         group by nf.nfrcaparcod
        having sum(nfi.nfivl) > 0)
    select round(avg(ft.vl / 3), 2), count(*)
      into med_pares, qt_pares
      from cart a
      join cart b on b.x <> a.x and b.n between a.n * 0.50 and a.n * 2.00
      join ftri ft on ft.y = b.x
     where a.x = p_rca;
    med_pares := coalesce(med_pares, 0);
    qt_pares := coalesce(qt_pares, 0);
end;
$$;
