-- Demo data: the Banco do Brasil slip's interest is a monthly percentage, as the register
-- holds it ("Juros %"): 1 % a month, as its instruction line says, not a daily fraction.
update boleto set boljuros = 1 where bolcod = 1 and bolcodban = 1 and boljuros = 0.0333;
