-- The kind of a stock movement holds the transfer kinds whole ("SAIDA TRANSFERENCIA",
-- "ENTRADA TRANSFERENCIA"), which ten characters cut short.
alter table estmv alter column estmvtipo type varchar(30);
