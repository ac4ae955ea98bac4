-- Demo data of the production-order query and of the customers and products sales reports:
-- their windows in the routine tree; two more orders of the demo's cake with their materials
-- and cost items, one open and already printed by the demo user three days ago, one excluded
-- last week with its reason in the note (so the query shows every status); and the cattle
-- heads of the customers who buy most, for "Clientes X Qtde Animais".
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (31461, 'Consulta Ordem de Produção', 500, '31461', 'formconsultaop', 'S', 'N'),
    (31462, 'Clientes X Produto', 800, '31462', 'frmrelclicomppro', 'S', 'N'),
    (31463, 'Clientes X Qtde Animais', 800, '31463', 'frmrelcliqtdeanimais', 'S', 'N')
on conflict do nothing;

do $$
declare
    v_sp integer;
    v_ex integer;
begin
    if exists (select 1 from op where opobs = 'PEDIDO DA FEIRA (IMPRESSA)')
       or not exists (select 1 from promp where prompprocod = 99801) then
        return;
    end if;
    v_sp := nextval('op_opcod_seq');
    v_ex := nextval('op_opcod_seq');
    insert into op (opcod, opempparcod, opsta, opcadusuparcod, opcadhorario, opacao, opobs)
    values (v_sp, 1, 'SP', 3, date_trunc('second', localtimestamp) - interval '3 days', 'TELA DE ORDEM DE PRODUÇÃO - INSERÇÃO DE ORDEM',
            'PEDIDO DA FEIRA (IMPRESSA)'),
           (v_ex, 1, 'EX', 2, date_trunc('second', localtimestamp) - interval '7 days', 'TELA DE ORDEM DE PRODUÇÃO - EXCLUSÃO DE ORDEM',
            'EXCLUIDA: PEDIDO CANCELADO PELO CLIENTE');
    insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate, opiqtdeperda, opiproacabqtde, opicustocompra, opicustoreal, opicustomediocompra,
                     opicustomedioreal)
    select o, 99801, q, 0, 0, 12, 2.78 + 4.50, 2.56 + 4.50, 2.78 + 4.50, 2.56 + 4.50
      from (values (v_sp, 6), (v_ex, 3)) as v (o, q);
    insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpcustocompra, opimpcustoreal, opimpcustomediocompra,
                       opimpcustomedioreal, opimpreprocesso)
    select o.o, 99801, m.prompmpcod, m.prompmpqtde, e.estcustocompra * m.prompmpqtde, e.estcustoreal * m.prompmpqtde,
           e.estcustocompra * m.prompmpqtde, e.estcustoreal * m.prompmpqtde, 'S'
      from (values (v_sp), (v_ex)) as o (o)
      cross join promp m join est e on e.estprocod = m.prompmpcod and e.estempparcod = 1
     where m.prompprocod = 99801;
    insert into opiicp (opiicpopiopcod, opiicpopiprocod, opiicpicpcod, opiicpicpv)
    select o.o, 99801, proicpicpcod, proicpv from (values (v_sp), (v_ex)) as o (o) cross join proicp where proicpprocod = 99801;
    -- the open order reserves its materials, as the order window leaves it
    perform f_tratar_reserva(1, null, v_sp);
end $$;

-- cattle heads of the customers with most sale invoices (the first customer buys for a farm)
update cli set cli_cabecas_gado = v.cabecas
  from (values (100, 350), (103, 120), (105, 40), (108, 900)) as v (cliente, cabecas)
 where cliparcod = v.cliente and cli_cabecas_gado is null;
