-- Invoicing of an order, step 4: the first history row of the new invoice, "FT", open, at the
-- server's time, by the invoicing employee, without a note.
create or replace function f_fat_historico(p_nfcod integer)
returns void
language plpgsql volatile as $$
begin
    insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsobs, nfsparcod)
    select nfempparcod, nfparcod, nfnum, nfserie, 'FT', now(), '', nfcadusuparcod from nf where nfcod = p_nfcod;
end;
$$;
