-- The account the reversal of an anticipation posts to (per company), and one closing per
-- cash box and day: two users closing the same day write one set of rows. Closings written
-- twice for one day by older versions keep their latest row.

alter table conf add column if not exists confcontaestornoantecip integer;

delete from cxf a
 using cxf b
 where a.cxfcxempparcod = b.cxfcxempparcod
   and a.cxfcxcod = b.cxfcxcod
   and cast(a.cxfdfech as date) = cast(b.cxfdfech as date)
   and a.cxfcod < b.cxfcod;
create unique index if not exists cxf_caixa_dia on cxf (cxfcxempparcod, cxfcxcod, (cast(cxfdfech as date)));
