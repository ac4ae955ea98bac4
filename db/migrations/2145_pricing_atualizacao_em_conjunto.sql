-- The price refresh after a statement on preco now works over all the books the statement
-- touched at once (f_preco_atualizar_tabelas); the per-book step it called is gone.
drop function if exists f_atualizar_livro_e_derivados(integer, integer[]);
