-- The demo's operations print their control copy: the operations of layout 1 (the plain
-- invoice form, which has no print of its own) move to layout 2, which takes over layout 1's
-- series and counter (its numbering goes on where layout 1's stopped) and a printer where it
-- has none. Layout 1 stays registered, with no operation on it.
insert into lay (laycod, laydes) values (2, 'NOTA FISCAL FORMULARIO CONTINUO') on conflict (laycod) do nothing;
insert into el (elempparcod, ellaycod, elseq, elserie, elimp)
select l1.elempparcod, 2, l1.elseq, l1.elserie, coalesce(nullif(l1.elimp, ''), 'matricial')
  from el l1
 where l1.ellaycod = 1 and exists (select 1 from eol where eolempparcod = l1.elempparcod and eollaycod = 1)
on conflict (elempparcod, ellaycod) do update
   set elseq = greatest(el.elseq, excluded.elseq),
       elserie = excluded.elserie,
       elimp = coalesce(nullif(el.elimp, ''), excluded.elimp);
update eol set eollaycod = 2 where eollaycod = 1;
