-- Purchase orders to try: one open ("AA") order of the first company to its first supplier,
-- two of the company's stocked products at their purchase cost (4 and 10 packages), its
-- instalments from the supplier's plan (or 30 days), and the quantity on order recomputed.
do $$
declare
    v_emp integer;
    v_for integer;
    v_plano integer;
    v_cob integer;
    v_op integer;
    v_pc integer;
    v_total numeric;
    r record;
    v_n integer := 0;
begin
    select empparcod into v_emp from emp order by empparcod limit 1;
    select forparcod into v_for from forn order by forparcod limit 1;
    if v_emp is null or v_for is null or exists (select 1 from pc) then
        return;
    end if;
    select plpgcod into v_plano from plpg order by (plpgcondicao = '30'), plpgcod desc limit 1;
    select tccod into v_cob from tc order by tccod limit 1;
    select opnfcod into v_op from opnf where opnfnat = 'E' order by opnfcod limit 1;
    v_pc := nextval('pc_pccod_seq');
    insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcopnfcod, pcplpgcod, pctccod, pcdtprog, pctipofrete,
                    pccadusuparcod, pccadhorario, pcobs)
    values (v_pc, v_emp, 'AA', v_for, v_op, v_plano, v_cob, current_date + 10, 'F',
            (select usufunparcod from usu where usufunparcod is not null order by usulogin limit 1), localtimestamp,
            'Pedido de demonstração.');
    for r in select e.estprocod, u.uvecod, u.uvedes, u.uveun, greatest(coalesce(u.uvemult, 1), 1) as mult,
                    greatest(coalesce(e.estcustocompra, 0), 1) as custo
               from est e
               join lateral (select uvecod, uvedes, uveun, uvemult from uve where uveprocod = e.estprocod
                              order by uvemult desc, uvecod limit 1) u on true
              where e.estempparcod = v_emp
              order by e.estprocod limit 2 loop
        v_n := v_n + 1;
        insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvedes, pciuveun, pciuvemult, pcimultentr, pciqtde,
                         pcivlun, pcivl, pcivlvensug, pcicustocompra, pcicustoreal, pcicadhorario)
        values (v_pc, v_emp, r.estprocod, r.uvecod, r.uvedes, r.uveun, r.mult, r.mult, case v_n when 1 then 4 else 10 end,
                round(r.custo, 4), round(r.custo * r.mult, 2), round(r.custo * r.mult, 2), round(r.custo, 4), round(r.custo, 4),
                localtimestamp);
    end loop;
    select coalesce(sum(pcivl * pciqtde), 0) into v_total from pci where pcipccod = v_pc;
    update pc set pcvltotal = v_total where pccod = v_pc;
    if v_total > 0 then
        insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgtccod, pcpgvl, pcpgdtvenc)
        values (v_emp, v_pc, 1, v_cob, round(v_total, 2), current_date + 30);
    end if;
    perform f_tratar_estoquecompra(v_emp);
end;
$$;
