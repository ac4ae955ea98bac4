-- Demo data of the counter order: the counter's operations (draft invoice, NF-e, fiscal
-- coupon), sold to CPF customers too, and the charge types of the counter (cash, card, cheque,
-- boleto).
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp)
values (211, 'VENDA BALCAO - NOTA IMPRESSA', 'S', 'VE', 'GC', 'A', 'G'),
       (213, 'VENDA BALCAO - NF-E', 'S', 'VE', 'GC', 'A', 'NF'),
       (214, 'VENDA BALCAO - CUPOM FISCAL', 'S', 'VE', 'GC', 'A', 'CF')
on conflict (opnfcod) do nothing;
insert into eol (eolempparcod, eolopnfcod, eol_vende_cpf)
select empparcod, o.cod, 'S' from emp, (values (211), (213), (214)) as o(cod) where empparcod = 1
on conflict (eolempparcod, eolopnfcod) do update set eol_vende_cpf = 'S';
insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax, tctipo)
values (1021, 'BALCAO DINHEIRO', 'DH', 'S', 0, 0, 'DINHEIRO'),
       (1022, 'BALCAO CARTAO', 'CT', 'S', 0, 30, 'CARTAO_CREDITO'),
       (1023, 'BALCAO CHEQUE', 'CH', 'S', 0, 30, 'CHEQUE'),
       (1024, 'BALCAO BOLETO', 'BO', 'S', 0, 60, 'BOLETO')
on conflict (tccod) do nothing;
