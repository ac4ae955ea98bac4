-- The sales area and the customer group of an order, copied from its customer when the order
-- is typed in the approval window (cli_av_codigo, cli_cg_codigo at that moment).
alter table pv
    add column if not exists pv_av_codigo integer,
    add column if not exists pv_cg_codigo integer;
