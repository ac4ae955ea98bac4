-- Demo rows the customer window offers in its lookups: benefits, portfolios and the outgoing
-- invoice operations of the demo company's layouts.
insert into benef (benefcod, benefdes) values (1, 'SEM BENEFICIO'), (2, 'CLIENTE FIDELIDADE')
on conflict (benefcod) do nothing;

insert into clicart (clicartcod, clicartdes) values (1, 'CARTEIRA PADRAO'), (2, 'GRANDES CONTAS')
on conflict (clicartcod) do nothing;

insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values
    (5101, 'VENDA DE MERCADORIA', 'GC', 'A', 'S', 'VE'),
    (5910, 'BONIFICACAO', 'GC', 'A', 'S', 'BO')
on conflict (opnfcod) do nothing;

insert into eol (eolempparcod, eolopnfcod) values (1, 5101), (1, 5910)
on conflict do nothing;
