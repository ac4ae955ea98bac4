-- The price of a product in a price book per sales channel, with the limits the order rules
-- read and the price-formation figures of the row; one row per book and product.
alter table tabelas_preco
    add column if not exists tp_disp                char(1) not null default 'S',
    add column if not exists tp_preco_venda         numeric(15,4) not null default 0,
    add column if not exists tp_preco_venda_balcao  numeric(15,4) not null default 0,
    add column if not exists tp_preco_venda_forca   numeric(15,4) not null default 0,
    add column if not exists tp_preco_venda_telem   numeric(15,4) not null default 0,
    add column if not exists tp_desconto_produto    numeric(9,4) not null default 0,
    add column if not exists tp_acrescimo_produto   numeric(9,4) not null default 0,
    add column if not exists tp_stp                 numeric(9,4) not null default 0,
    add column if not exists tp_mg_ideal            numeric(9,4) not null default 0,
    add column if not exists tp_comissao            numeric(9,4) not null default 0,
    add column if not exists tp_percncontricms      numeric(9,4) not null default 0,
    add column if not exists tp_dua                 numeric(9,4) not null default 0,
    add column if not exists tp_marjprinc           numeric(9,4) not null default 0;
create unique index if not exists tabelas_preco_livro_produto_ix on tabelas_preco (tp_lp_codigo, tp_pro_codigo);
