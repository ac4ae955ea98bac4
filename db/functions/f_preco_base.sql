-- The base price of every sellable packaging of every book: the book price (preco) x uvemult
-- x (1 + uvepercdifpreco/100), before any price column, discount or promotion, as f_preco
-- starts from it. A plain SQL function, so a caller's conditions (one company's book, one
-- barcode) reach the tables' indexes. Its price rule (f_preco_embalagem.sql) is created after
-- this file, so the body is checked when it runs.
set local check_function_bodies = off;
create or replace function f_preco_base()
returns table (fprbaselpcod integer, fprbaseprocod integer, fprbaseembcod integer, fprbasevl1 numeric)
language sql stable as $$
    select pr.precolpcod, pr.precoprocod, u.uvecod,
           f_preco_base_embalagem(pr.precovlvendaatual, u.uvemult, u.uvepercdifpreco)
      from preco pr
      join uve u on u.uveprocod = pr.precoprocod and u.uvedispven = 'S'
     where pr.precovlvendaatual > 0
$$;
