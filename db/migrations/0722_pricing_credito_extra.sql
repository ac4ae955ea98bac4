-- The extra credit of a product in a price book and the state of a price book (invoicing reads
-- both; the pricing windows own them).
create table if not exists tabelas_preco (
    tp_lp_codigo  integer not null,
    tp_pro_codigo integer not null
);
alter table tabelas_preco add column if not exists tp_perc_cred_extra numeric(15,4) not null default 0;
alter table lp add column if not exists lpuf char(2);
