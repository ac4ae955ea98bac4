-- Demo data of the basket proposal approval: the price defaults of a new basket in company 1
-- and the same basket defaults in every other demo company, and a third pending proposal, in
-- mode "C", of three items of basket 90150 (the first proposal updates 90150, the second
-- registers a new basket).
update confcb set contcbprecolpcod = coalesce(contcbprecolpcod, 1), contcbprecodisp = coalesce(contcbprecodisp, 'S'),
                  contcbprecoperccom = coalesce(contcbprecoperccom, 2.75), contcbprecomargideal = coalesce(contcbprecomargideal, 20),
                  contcbprecodesc = coalesce(contcbprecodesc, 0), contcbprecoaum = coalesce(contcbprecoaum, 0)
 where confcbempparcod = 1;
insert into confcb (confcbempparcod, confcbprodepcod, confcbprosecpcod, confcbprocatcod, confcbproscatcod, confcbpromarcascod, confcbproemb,
                    confcbproun, confcbproembmaster, confcbproncm, confcbuvedes, confcbuveun, confcbuvemult, confcbuvedivunit,
                    confcbestappcod, confcbestcecod, contcbfpeforparcod, contcbestdispven, contcbestdispfv, contcbprecolpcod, contcbprecodisp,
                    contcbprecoperccom, contcbprecomargideal, contcbprecodesc, contcbprecoaum)
select e.empparcod, c.confcbprodepcod, c.confcbprosecpcod, c.confcbprocatcod, c.confcbproscatcod, c.confcbpromarcascod, c.confcbproemb,
       c.confcbproun, c.confcbproembmaster, c.confcbproncm, c.confcbuvedes, c.confcbuveun, c.confcbuvemult, c.confcbuvedivunit,
       c.confcbestappcod, c.confcbestcecod, c.contcbfpeforparcod, c.contcbestdispven, c.contcbestdispfv, c.contcbprecolpcod, c.contcbprecodisp,
       c.contcbprecoperccom, c.contcbprecomargideal, c.contcbprecodesc, c.contcbprecoaum
  from emp e cross join confcb c
 where c.confcbempparcod = 1 and e.empparcod <> 1
on conflict (confcbempparcod) do nothing;

do $$
declare
    v_cod integer;
begin
    if exists (select 1 from cbprop where cbpropdes = 'CESTA DEMO ECONOMICA') then
        return;
    end if;
    v_cod := nextval('cbprop_cbpropcod_seq');
    insert into cbprop (cbpropcod, cbpropdes, cbpropcadhorario, cbpropacao, cbpropsta, cbproplpcod, cbpropcadcli, cbpropcliparcod,
                        cbpropplpgcod, cbproptccod, cbpropcadpro, cbpropcbprocod, cbproppercdesc, cbpropcadusuparcod)
    select v_cod, 'CESTA DEMO ECONOMICA', now(), 'INSERT-Tela Proposta Cesta Básica', 'P', p.cbproplpcod, p.cbpropcadcli, p.cbpropcliparcod,
           p.cbpropplpgcod, p.cbproptccod, 'C', p.cbpropcbprocod, 0, p.cbpropcadusuparcod
      from cbprop p where p.cbpropdes = 'CESTA DEMO TRADICIONAL';
    if not found then
        return;
    end if;
    insert into cbpropi (cbpropicbpropcod, cbpropiprocod, cbpropivl, cbpropiqtde, cbpropipercdesc, cbpropivlven)
    select v_cod, i.cbpropiprocod, i.cbpropivl, i.cbpropiqtde, 0, i.cbpropivl
      from cbpropi i join cbprop p on p.cbpropcod = i.cbpropicbpropcod
     where p.cbpropdes = 'CESTA DEMO TRADICIONAL'
     order by i.cbpropiprocod limit 3;
    update cbprop set cbpropvl = (select coalesce(sum(round(cbpropiqtde * cbpropivl, 2)), 0) from cbpropi where cbpropicbpropcod = v_cod)
     where cbpropcod = v_cod;
    update cbprop set cbpropvlven = cbpropvl where cbpropcod = v_cod;
end $$;
