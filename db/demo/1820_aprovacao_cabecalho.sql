-- Demo data of the approval window's header: a manifest sale operation (the state is asked
-- when it is chosen) linked to every company, and the first order awaiting approval with a
-- guarantor and an alternative representative other than its own.
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr, opnfcv, opnfcfop, opnfcfopcode, opnfcfopcodi,
                  opnftipoemissaonf, opnf_nao_mov_est, opnfpiscofins, opnfipi)
values (5104, 'VENDA MANIFESTO', 'S', 'MF', 'GC', 'A', 'NF', 'S', 'N', 'S', 5104, 6104, 'P', 'N', 'N', 'N')
on conflict (opnfcod) do nothing;
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf)
select e.empparcod, 5104, 1, 'N' from emp e
on conflict (eolempparcod, eolopnfcod) do nothing;
update pv p set pvavalparcod = r.avalista, pvrcaaltparcod = r.alternativo
  from (select (select rcaparcod from rca order by rcaparcod limit 1) as avalista,
               (select rcaparcod from rca order by rcaparcod desc limit 1) as alternativo) r
 where p.pvcod = (select min(pvcod) from pv where pvsta = 'AP')
   and p.pvavalparcod is null
   and r.alternativo is distinct from p.pvrcaparcod;
