-- Entry against a purchase order to try ("Entrada Pedido de Compra" under Compras): an
-- approved order of the first company to its second supplier (the first when there is only
-- one) under the purchase with order, for 20 boxes of a product he delivers that is not the
-- demo's first product, with its tax values and two terms of 30 and 60 days; typing 10 in
-- "Qtde. Entrada" and "Calcular Nota" gives half the order and half each term.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (27601, 'Entrada Pedido de Compra', 600, '27601', 'formnfpedcompra', 'S', 'N')
on conflict do nothing;

do $$
declare
    v_emp integer;
    v_for integer;
    v_pc integer;
    v_tc integer;
    v_primeiro integer;
    r record;
begin
    select empparcod into v_emp from emp order by empparcod limit 1;
    select forparcod into v_for from forn order by forparcod offset 1 limit 1;
    if v_for is null then
        select forparcod into v_for from forn order by forparcod limit 1;
    end if;
    select procod into v_primeiro from pro order by procod limit 1;
    select tccod into v_tc from tc order by tccod limit 1;
    if v_emp is null or v_for is null or not exists (select 1 from opnf where opnfcod = 1910) then
        return;
    end if;
    select f.fpeprocod, u.uvecod, u.uvedes, u.uveun, u.uvemult, u.uvessegcod into r
      from fpe f
      join lateral (select uvecod, uvedes, uveun, uvemult, uvessegcod from uve where uveprocod = f.fpeprocod and uvedispentr = 'S'
                    order by uvecod limit 1) u on true
     where f.fpeempparcod = v_emp and f.fpeforparcod = v_for and f.fpeprocod <> v_primeiro
     order by f.fpeprocod desc
     limit 1;
    if r.fpeprocod is null then
        return;
    end if;
    v_pc := nextval('pc_pccod_seq');
    insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcopnfcod, pcdtprog, pctipofrete, pccadhorario, pcobs, pcvltotal, pcvt,
                    pcvt_prcontabil, pcvt_vbcicms, pcvt_vicms, pcea, pcdemi)
    values (v_pc, v_emp, 'AA', v_for, 1910, current_date + 5, 'C', localtimestamp, 'Pedido de demonstração da entrada pelo pedido de compra.',
            400, 400, 400, 400, 48, 'S', current_date);
    insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvedes, pciuveun, pciuvemult, pciuvessegcod, pciqtde, pcivlun, pcivl,
                     pciprcompra, pcialiqicms, pci_valor_vbcicms, pcigtcst, pcigtcfopcod)
    values (v_pc, v_emp, r.fpeprocod, r.uvecod, r.uvedes, r.uveun, r.uvemult, r.uvessegcod, 20, 20, 400, 400, 12, 400, '000', 1102);
    insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgtccod, pcpgvalor, pcpgvl, pcpgdvenc, pcpgdtvenc, pcpgpz, pcpgperc)
    values (v_emp, v_pc, 1, v_tc, 200, 200, current_date + 30, current_date + 30, 30, 50),
           (v_emp, v_pc, 2, v_tc, 200, 200, current_date + 60, current_date + 60, 60, 50);
    perform f_tratar_estoquecompra(v_emp, v_pc);
end $$;
