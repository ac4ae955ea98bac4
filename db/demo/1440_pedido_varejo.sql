-- Demo data of the cash-and-carry sale: company 1 sells to its first customer at the counter
-- by default, in cash (DINHEIRO) into the shop's cash box, settles the sale on the spot and
-- opens the fiscal printer's drawer (the simulated printer of the station); the invoice, the
-- separation map and the draft go to the text file.
update conf set conf_efetiva_pvvarejo = 'S', conf_ecf_usa_gaveta = 'S' where confempparcod = 1;
update conf set conf_tc_pvvarejo = 41 where confempparcod = 1 and coalesce(conf_tc_pvvarejo, 0) = 0 and exists (select 1 from tc where tccod = 41);
update conf set conf_cx_pvvarejo = 3 where confempparcod = 1 and coalesce(conf_cx_pvvarejo, 0) = 0 and exists (select 1 from cx where cxcod = 3);
update conf set conf_opnf_pvvarejo = (select min(opnfcod) from opnf where opnfcod in (5102, 5101) and opnfnat = 'S')
 where confempparcod = 1 and coalesce(conf_opnf_pvvarejo, 0) = 0;
update conf set conf_cli_pvvarejo = (select min(cliparcod) from cli) where confempparcod = 1 and coalesce(conf_cli_pvvarejo, 0) = 0;
update conf set conf_rca_pvvarejo = (select min(rcaparcod) from rca) where confempparcod = 1 and coalesce(conf_rca_pvvarejo, 0) = 0;
insert into esi (esiempparcod, esiserv, esilay, esiimp)
select 1, s.serv, 0, '<Arquivo>' from (values ('MP'), ('RC'), ('NF')) as s(serv)
 where exists (select 1 from emp where empparcod = 1)
on conflict do nothing;
