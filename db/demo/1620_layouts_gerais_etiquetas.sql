-- Demo data of the general label layouts: an A4 sheet of 3 x 8 address labels and a small
-- test sheet of 2 rows x 3 columns with 4 lines of 10 characters.
select setval('confgetiq_confgetiqid_seq', greatest((select max(confgetiqid) from confgetiq), 0) + 1, false);
insert into confgetiq (confgetiqdes, confgetiqimpr, confgetiqpag, confgetiqfonte, confgetiqms, confgetiqme, confgetiqew, confgetiqeh,
                       confgetiqems, confgetiqeme, confgetiqeql, confgetiqecar, confgetiqle, confgetiqce, confgetiqdt)
select v.des, 'PDF', 'A4', 'Courier New', v.ms, v.me, v.ew, v.eh, 0.20, 0.30, v.eql, v.ecar, v.le, v.ce, now()
  from (values ('ENDERECAMENTO A4 3 X 8', 1.20, 0.50, 6.60, 3.40, 4, 30, 8, 3),
               ('TESTE 2 X 3 - 4 LINHAS DE 10', 1.00, 1.00, 6.50, 4.00, 4, 10, 2, 3))
       as v(des, ms, me, ew, eh, eql, ecar, le, ce)
 where not exists (select 1 from confgetiq c where c.confgetiqdes = v.des);
