-- The price history of a product in a book: one row per change of its book price (written by
-- the price refresh of preco), with the author, the server time, the costs of the product's
-- stock row in the book's company and the channel prices and percentages the change left.
create table if not exists hist_tp (
    hist_tp_codigo                bigserial primary key,
    hist_tp_empparcod             integer,
    hist_tp_tp_pro_codigo         integer not null,
    hist_tp_tp_lp_codigo          integer not null,
    hist_tp_funparcod             integer,
    hist_tp_dt                    timestamp not null default now(),
    hist_tp_tp_disp               varchar(1),
    hist_tp_estcustoant           numeric(15,4),
    hist_tp_estcre                numeric(15,4),
    hist_tp_tp_stp                numeric(9,4),
    hist_tp_tp_comissao           numeric(9,4),
    hist_tp_tp_mg_ideal           numeric(9,4),
    hist_tp_tp_preco_venda        numeric(15,4),
    hist_tp_tp_preco_venda_balcao numeric(15,4),
    hist_tp_tp_preco_venda_forca  numeric(15,4),
    hist_tp_tp_preco_venda_telem  numeric(15,4),
    hist_tp_tp_desconto_produto   numeric(9,4),
    hist_tp_tp_acrescimo_produto  numeric(9,4),
    hist_tp_perc_cred_extra       numeric(15,4),
    hist_tp_tp_percncontricms     numeric(9,4),
    hist_tp_estaliqipi            numeric(15,4),
    hist_tp_estvvforn             numeric(15,4),
    hist_tp_tp_marjprinc          numeric(9,4),
    hist_tp_tp_dua                numeric(9,4)
);
-- the latest change of a product in a company, newest first
create index if not exists hist_tp_emp_pro_dt_ix on hist_tp (hist_tp_empparcod, hist_tp_tp_pro_codigo, hist_tp_dt desc);
create index if not exists hist_tp_lp_pro_ix on hist_tp (hist_tp_tp_lp_codigo, hist_tp_tp_pro_codigo);
