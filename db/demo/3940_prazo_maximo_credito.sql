-- Demo data: each company's "Prazo Max. P/Credito" covers the average term of every payment
-- plan of the demo (07 DIAS, 28 DIAS, ...), so a term plan chosen for a customer whose own term
-- allows it is not refused with "Prazo maior que o permitido.".
update conf
   set confchlimcredpzmaior = (select coalesce(max(pp_pz_medio), 0) from pp)
 where coalesce(confchlimcredpzmaior, 0) < (select coalesce(max(pp_pz_medio), 0) from pp);
