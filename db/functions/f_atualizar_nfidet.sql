-- After a return's rows are written: every item of the invoice carries the header's company,
-- party, number, series and the moment and user of the entry.
create or replace function f_atualizar_nfidet(p_nfcod integer)
returns void
language plpgsql volatile as $$
begin
    update nfi i
       set nfinfempparcod  = n.nfempparcod,
           nfinfparcod     = n.nfparcod,
           nfinfnum        = n.nfnum,
           nfinfserie      = n.nfserie,
           nficadhorario   = coalesce(i.nficadhorario, n.nfcadhorario),
           nficadusuparcod = coalesce(i.nficadusuparcod, n.nfcadusuparcod)
      from nf n
     where n.nfcod = p_nfcod and i.nfinfcod = n.nfcod;
end;
$$;
