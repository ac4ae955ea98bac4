-- Demo data of the batch control: the batch texts of the items of company 1's printed demo
-- invoice, as the warehouse typed them.
update nfi set nfi_lote = 'LT' || to_char(current_date, 'YYMM') || '-' || lpad(coalesce(nfiseq, 0)::text, 2, '0')
 where nfinfcod = (select nfcod from nf where nfempparcod = 1 and nfsta = 'IM' and nfpvcod is not null order by nfcod limit 1)
   and coalesce(nfi_lote, '') = '';
