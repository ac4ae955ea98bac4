-- The demo's purchase orders as the order window saves them for goods entry against an order:
-- their items' line values and sub-segment, the order's accounting value and each term's days,
-- percent, value and due date, filled for every order that lacks them.
update pci i
   set pciprcompra = i.pcivl * i.pciqtde, pciprcompraun = i.pcivlun, pciprbruto = i.pcivl * i.pciqtde,
       pci_custo_vipi = coalesce(i.pcivlipi, 0) * i.pciqtde, pci_custo_aliqipi = i.pcipercipi, pcipcsta = coalesce(i.pcipcsta, 'AA'),
       pciuvessegcod = coalesce(i.pciuvessegcod, (select u.uvessegcod from uve u where u.uvecod = i.pciuvecod and u.uveprocod = i.pciprocod))
  from pc c
 where c.pccod = i.pcipccod and c.pcvt_prcontabil = 0 and coalesce(i.pciprcompra, 0) = 0;

update pc
   set pcdlan = coalesce(pcdlan, pccadhorario::date), pcdemi = coalesce(pcdemi, pccadhorario::date), pcdpe = coalesce(pcdpe, pcdtprog),
       pcea = 'S', pcvt_bruto = s.bruto, pcvt_custo_vipi = s.ipi, pcqtdetitens = s.itens,
       pcvt = coalesce(t.valor, s.bruto + s.ipi), pcvt_prcontabil = coalesce(t.valor, s.bruto + s.ipi)
  from (select pcipccod, coalesce(sum(pciprcompra), 0) as bruto, coalesce(sum(pci_custo_vipi), 0) as ipi, count(*) as itens
          from pci group by pcipccod) s
  left join (select pcpgpccod, sum(pcpgvl) as valor from pcpg group by pcpgpccod) t on t.pcpgpccod = s.pcipccod
 where s.pcipccod = pccod and pcvt_prcontabil = 0;

update pcpg g
   set pcpgvalor = g.pcpgvl, pcpgdvenc = g.pcpgdtvenc, pcpgpz = g.pcpgdtvenc - c.pccadhorario::date,
       pcpgperc = case when c.pcvt > 0 then g.pcpgvl * 100 / c.pcvt else 0 end
  from pc c
 where c.pccod = g.pcpgpccod and coalesce(g.pcpgvalor, 0) = 0;
