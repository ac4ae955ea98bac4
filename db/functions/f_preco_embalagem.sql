-- The one price rule of a packaging: the book price (preco) x uvemult x
-- (1 + uvepercdifpreco/100) to 4 places is the packaging's base price; a price column's price
-- is that base + the column's percentage in the book (lpclp.lpclpperc), to cents. f_preco,
-- f_preco_base and the channel price tables all price through these two.
create or replace function f_preco_base_embalagem(p_preco numeric, p_uvemult numeric, p_uvepercdifpreco numeric)
returns numeric
language sql immutable as $$
    select round(p_preco * p_uvemult * (1 + coalesce(p_uvepercdifpreco, 0) / 100), 4)
$$;

create or replace function f_preco_coluna(p_base numeric, p_lpclpperc numeric)
returns numeric
language sql immutable as $$
    select round(p_base * (1 + coalesce(p_lpclpperc, 0) / 100), 2)
$$;
