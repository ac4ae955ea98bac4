-- Demo data: a credit-kind ("E") transfer account beside the debit-kind one (1321), so the
-- transfer between boxes offers it in its credit list, and the company's credit transfer
-- account is that one.
insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_gc_id)
select 3951, 'TRANSFERENCIA ENTRE CAIXAS - CREDITO', '1.1.34', 'E', 'A', 11
 where exists (select 1 from grupo_conta where gc_id = 11)
on conflict do nothing;
select setval('seq_conta', greatest((select max(conta_id) from conta) + 1, (select last_value from seq_conta)), false);
update conf set confcontacredtransfcx = 3951
 where confempparcod = 1 and confcontacredtransfcx = 1321 and exists (select 1 from conta where conta_id = 3951 and conta_tipo = 'E');
