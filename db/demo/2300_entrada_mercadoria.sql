-- Goods entry to try: the entry operations a newcomer looks for (a purchase that asks for an
-- approved order, an accounting-only purchase, a customer return, a stock adjustment, bonus
-- goods against an order) and two operations of other documents (a freight bill spread over
-- the items, an expense typed item by item); and one approved order of the first company to its
-- first supplier under the purchase with order, for three of the products he delivers.
insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcped, opnfcv, opnftrat, opnftipoemissaonf, opnfsit,
                  opnf_cc_id, opnf_conta_id, opnfesp, opnfpiscofins, opnfpis_cst, opnfcofins_cst, opnfpis, opnfcofins, opnf_nao_mov_est)
values (1910, 'COMPRA COM PEDIDO', 'G', 'E', 'CO', 'S', 'S', 'N', '', 'T', 'A', 2, 11, 'NF', 'N', null, null, null, null, 'N'),
       (1911, 'COMPRA CONTABIL', 'C', 'E', 'CO', 'S', 'N', 'N', '', 'T', 'A', 2, 11, 'NF', 'N', null, null, null, null, 'N'),
       (1912, 'DEVOLUCAO DE CLIENTE', 'GC', 'E', 'DC', 'N', 'N', 'N', '', 'T', 'A', 2, 10, 'NF', 'N', null, null, null, null, 'N'),
       (1913, 'AJUSTE DE ESTOQUE - ENTRADA', 'G', 'E', 'AJ', 'N', 'N', 'N', '', 'T', 'A', 2, 11, 'NF', 'S', '98', '98', 0, 0, 'N'),
       (1914, 'BONIFICACAO RECEBIDA', 'G', 'E', 'BO', 'N', 'S', 'N', '', 'T', 'A', 2, 12, 'NF', 'S', '98', '98', 0, 0, 'N'),
       (1915, 'CONHECIMENTO DE FRETE', 'G', 'E', 'CT', 'S', 'N', 'N', 'G', 'T', 'A', 2, 11, 'CT', 'N', null, null, null, null, 'S'),
       (1916, 'DESPESA POR ITEM', 'G', 'E', 'SE', 'S', 'N', 'N', 'P', 'T', 'A', 2, 11, 'NF', 'N', null, null, null, null, 'S')
on conflict (opnfcod) do nothing;

do $$
declare
    v_emp integer;
    v_for integer;
    v_pc integer;
begin
    select empparcod into v_emp from emp order by empparcod limit 1;
    select forparcod into v_for from forn order by forparcod limit 1;
    if v_emp is null or v_for is null or not exists (select 1 from opnf where opnfcod = 1910) then
        return;
    end if;
    v_pc := nextval('pc_pccod_seq');
    insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcopnfcod, pcdtprog, pctipofrete, pccadhorario, pcobs, pcvltotal, pcvt)
    values (v_pc, v_emp, 'AA', v_for, 1910, current_date + 5, 'F', localtimestamp, 'Pedido de demonstração da entrada com pedido.', 300, 300);
    insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvedes, pciuveun, pciuvemult, pciqtde, pcivlun, pcivl)
    select v_pc, v_emp, f.fpeprocod, u.uvecod, u.uvedes, u.uveun, u.uvemult, 10, 10, 100
      from fpe f
      join lateral (select uvecod, uvedes, uveun, uvemult from uve where uveprocod = f.fpeprocod and uvedispentr = 'S'
                    order by uvecod limit 1) u on true
     where f.fpeempparcod = v_emp and f.fpeforparcod = v_for
     order by f.fpeprocod
     limit 3;
    perform f_tratar_estoquecompra(v_emp, v_pc);
end $$;
