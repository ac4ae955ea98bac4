-- Demo data: every number series a company already uses hands out numbers past those its own
-- demo invoices, titles and documents carry (the representatives' documents 1001-1 to 1007-1,
-- the invoices the demo steps numbered themselves), so that an invoice made in a fresh demo
-- never repeats the number of an older invoice, title or document. A series only moves
-- forward; the series not yet used are left as they are.
update el
   set elseq = u.numero
  from (select e.elempparcod, e.ellaycod,
               greatest(coalesce((select max(nfnum) from nf where nfempparcod = e.elempparcod and nfserie = e.elserie), 0),
                        coalesce((select max(cprdocnum) from cpr where cprempparcod = e.elempparcod and cprdocserie = e.elserie), 0),
                        coalesce((select max(cast(doc_notafiscal as integer)) from doc
                                   where docempparcod = e.elempparcod and doc_notafiscal ~ '^[0-9]{1,9}$'), 0)) as numero
          from el e
         where e.elseq > 0) u
 where el.elempparcod = u.elempparcod and el.ellaycod = u.ellaycod
   and u.numero > el.elseq;
