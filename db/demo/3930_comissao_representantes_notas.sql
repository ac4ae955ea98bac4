-- Demo data of commissions: every product of the demo company has a commission category (the
-- first one where none was given), so the representatives' categories price them and the
-- support desk sells the README's first product; the sale invoices carry the representative of
-- their order (or, without one, the customer's), as the invoicing writes it; and the invoices'
-- and orders' percentages are recalculated once, as "Recalcular Comissão" would.
update est set estcecod = 1
 where estempparcod = 1 and estcecod is null and exists (select 1 from ce where cecod = 1);

update nf n set nfrcaparcod = coalesce(nullif(p.pvrcaparcod, 0), nullif(p.pvparcod, 0))
  from pv p
 where p.pvcod = n.nfpvcod and p.pvempparcod = n.nfempparcod and n.nfempparcod = 1 and n.nfrcaparcod is null and n.nfsta <> 'EX'
   and exists (select 1 from rca where rcaparcod = coalesce(nullif(p.pvrcaparcod, 0), nullif(p.pvparcod, 0)));
update nf n set nfrcaparcod = c.clircaparcod
  from cli c, opnf o
 where c.cliparcod = n.nfparcod and o.opnfcod = n.nfopnfcod and o.opnfnat = 'S' and n.nfempparcod = 1 and n.nfrcaparcod is null
   and n.nfsta <> 'EX' and exists (select 1 from rca where rcaparcod = c.clircaparcod);

select f_recalcular_comissao(1, cast((select coalesce(min(cast(nfcadhorario as date)), current_date) from nf where nfempparcod = 1) as date),
                             current_date)
 where exists (select 1 from emp where empparcod = 1);
