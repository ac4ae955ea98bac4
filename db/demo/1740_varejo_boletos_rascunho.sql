-- Demo data of the cash-and-carry prints after the invoicing: bank slips of the sale's invoice
-- go to the text file as well, and the draft invoice uses the generic text layout.
insert into esi (esiempparcod, esiserv, esilay, esiimp)
select 1, 'BO', 0, '<Arquivo>' where exists (select 1 from emp where empparcod = 1)
on conflict do nothing;
update conf set conflayrascunho = 1 where confempparcod = 1 and coalesce(conflayrascunho, 0) = 0;
