-- Demo data of the approval window's header values: the first order awaiting approval
-- carries freight and insurance, and its totals follow them.
update pv set pvvlfrete = 25.00, pvvlseguro = 5.00
 where pvcod = (select min(pvcod) from pv where pvsta = 'AP')
   and pvvlfrete = 0 and pvvlseguro = 0;
select f_pv_totais(pvcod) from pv where pvcod = (select min(pvcod) from pv where pvsta = 'AP');
