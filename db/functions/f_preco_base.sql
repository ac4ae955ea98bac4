-- The base price of every sellable packaging of every book: the book price (preco) x uvemult
-- x (1 + uvepercdifpreco/100), before any price column, discount or promotion, as f_preco
-- starts from it.
create or replace function f_preco_base()
returns table (fprbaselpcod integer, fprbaseprocod integer, fprbaseembcod integer, fprbasevl1 numeric)
language plpgsql stable as $$
begin
    return query
    select pr.precolpcod, pr.precoprocod, u.uvecod,
           f_preco_base_embalagem(pr.precovlvendaatual, u.uvemult, u.uvepercdifpreco)
      from preco pr
      join uve u on u.uveprocod = pr.precoprocod and u.uvedispven = 'S'
     where pr.precovlvendaatual > 0;
end
$$;
