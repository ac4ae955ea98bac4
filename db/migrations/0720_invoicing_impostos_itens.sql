-- Invoice item taxes, one set of rules for both invoicing roads (the server's order invoicing
-- and the counter's client invoicing): the item columns the rules write, the tax group
-- columns they read, the header's freight retention, and ICMS values kept to 4 decimals
-- (a reduced base of 61.11 at 18 % is 10.9998, never rounded on the way to the header).

alter table nf alter column nfvlicms type numeric(15,4);
alter table nf alter column nfvicms type numeric(15,4);
alter table nfi alter column nfivlicms type numeric(15,4);
alter table nf
    add column if not exists nf_p_form          char(1),
    add column if not exists nf_freteret_cod    integer,
    add column if not exists nf_freteret_valor  numeric(15,2) not null default 0,
    add column if not exists nf_freteret_icms   numeric(15,2) not null default 0,
    add column if not exists nf_vvinculado      numeric(15,2) not null default 0,
    add column if not exists nf_apelido         varchar(60),
    add column if not exists nf_cnpjcpf_ecf     varchar(20);

alter table nfi
    add column if not exists nfivisento         numeric(15,2) not null default 0,
    add column if not exists nfivoutros         numeric(15,2) not null default 0,
    add column if not exists nfimodbcicms       integer,
    add column if not exists nfigtpercrbcicms   numeric(15,4) not null default 0,
    add column if not exists nfigtpauta         numeric(15,4) not null default 0,
    add column if not exists nfipercipi         numeric(15,4) not null default 0,
    add column if not exists nfiipi_cst         varchar(4),
    add column if not exists nfipcredsn         numeric(15,4) not null default 0,
    add column if not exists nfivcredicmssn     numeric(15,4) not null default 0,
    add column if not exists nfialiqtare        numeric(15,4) not null default 0,
    add column if not exists nfiitem            integer,
    add column if not exists nfi_tp_perc_cred_extra numeric(15,4) not null default 0,
    add column if not exists nfiforparcod       integer;

alter table gt
    add column if not exists gtpercipi            numeric(15,4),
    add column if not exists gtpercipincontricms  numeric(15,4),
    add column if not exists gtipi_cst            varchar(4),
    add column if not exists gtipi_cstncontricms  varchar(4),
    add column if not exists gt_formula_st        integer,
    add column if not exists gt_formula_stncontr  integer,
    add column if not exists gtpcredsn            numeric(15,4);

alter table est
    add column if not exists estitem    integer,
    add column if not exists estgtcodme integer,
    add column if not exists estgtcodmi integer;

-- The items step takes the order lines to invoice and the loading's quantity.
drop function if exists f_fat_itens(integer);
