-- Demo data of the bank-slip configuration: the Banco do Brasil agreement completed and its
-- return occurrences (settled, registered, refused).
update boleto set boldesban = 'BANCO DO BRASIL', boldesced = 'ZORVANE DISTRIBUIDORA', bolagced = '1234', boldvag = '5',
                  bolccced = '98765', boldvcc = '0', bolcart = '17', bolconv = '1234567', boljuros = 0.0333, bolmulta = 2,
                  boldiasprot = 5, bollocalpag = 'PAGAVEL EM QUALQUER BANCO ATE O VENCIMENTO', bol_esp_doc = 'DM',
                  bollin1 = 'APOS O VENCIMENTO COBRAR JUROS DE 1% AO MES', bollin2 = 'PROTESTAR APOS 5 DIAS DO VENCIMENTO',
                  bolambiente = 'H', bolusaws = 'N', boldiasbaixa = 1
 where bolcod = 1 and boldesced is null;
insert into carteiras (cartcod, cartdes) values (1, 'CARTEIRA SIMPLES') on conflict do nothing;
select setval('seq_carteiras', (select max(cartcod) from carteiras) + 1, false);
insert into boleto_ocorrencia (bo_ban_codigo, bo_ocorrencia, bo_carteira, bo_descricao, bo_carttalvik, bo_baixa, bo_sta, bo_lanc_caixa)
select 1, v.oc, '17', v.des, (select min(cartcod) from carteiras), v.baixa, v.sta, v.caixa
  from (values ('02', 'ENTRADA CONFIRMADA', 'N', 'LA', 'N'),
               ('03', 'ENTRADA REJEITADA', 'N', 'LA', 'N'),
               ('06', 'LIQUIDACAO NORMAL', 'S', 'BA', 'S'),
               ('09', 'BAIXA', 'S', 'BA', 'N')) as v(oc, des, baixa, sta, caixa)
 where exists (select 1 from boleto where bolcod = 1)
on conflict do nothing;
