-- Purchases to try as a new user would: the purchase with order (1910) gives its items the
-- purchase CFOPs (1102 in the state, 2102 from another), so an order keeps its CFOP up to the
-- entry; an entry may differ from the current cost by up to 20 %; supplier 143 delivers
-- product 90136 in its box of 12.
update opnf set opnfcfopcode = coalesce(opnfcfopcode, 1102), opnfcfopcodi = coalesce(opnfcfopcodi, 2102)
 where opnfcod = 1910 and exists (select 1 from cfop where cfopcod = 1102) and exists (select 1 from cfop where cfopcod = 2102);
update conf set confdifcustoentrada = 20 where coalesce(confdifcustoentrada, 0) = 0;
update fpe set fpemult = 12 where fpeforparcod = 143 and fpeempparcod = 1 and fpeprocod = 90136 and coalesce(fpemult, 0) <= 1;
