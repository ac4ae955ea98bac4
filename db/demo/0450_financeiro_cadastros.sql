-- Demo data of the finance registers: a bank-slip configuration linked to the bank-slip
-- charge type of company 1, a PIX and a card charge type with its fee.
insert into boleto (bolcod, boldes, bolcodban) values (1, 'BOLETO BANCO DO BRASIL', 1) on conflict do nothing;
select setval('seq_boleto', (select max(bolcod) from boleto) + 1, false);

insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc, tccom, tctipo, tc_usa_tctaxacartao_doc, tctaxacartao) values
    (45, 'PIX', 'DP', 'S', 'S', 'N', 'S', 'PIX', 'N', null),
    (46, 'CARTAO DE DEBITO', 'TEFD', 'S', 'N', 'N', 'S', 'CARTAO_DEBITO', 'S', 1.5)
on conflict do nothing;
update tc set tctipo = 'DINHEIRO' where tccod = 41 and tctipo is null;
update tc set tctipo = 'CHEQUE' where tccod = 42 and tctipo is null;
update tc set tctipo = 'BOLETO' where tccod = 43 and tctipo is null;
update tc set tctipo = 'CARTAO_CREDITO', tc_usa_tctaxacartao_doc = 'S', tctaxacartao = 3.2 where tccod = 44 and tctipo is null;
insert into tbe (tbeempparcod, tbetccod, tbebolcod)
select 1, 43, 1 where exists (select 1 from tc where tccod = 43) on conflict do nothing;
select setval('seq_tc', (select max(tccod) from tc) + 1, false);
