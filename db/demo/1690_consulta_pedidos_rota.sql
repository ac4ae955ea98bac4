-- Demo data of the order queries: the route listing shows each order's entry date and the
-- gross weight of its served lines, so the demo orders get an entry date and their
-- packagings a weight where they had none.
update pv set pvdlanc = pvcadhorario where pvdlanc is null and pvcadhorario is not null;
update uve set uvepesob = 1.5
 where uvepesob = 0
   and (uveprocod, uvecod) in (select pviprocod, pviuvecod from pvi where pviuvecod is not null);
