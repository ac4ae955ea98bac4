-- The basic-food basket on the invoice forms: the number of baskets of the invoice (copied from
-- the order's pv_qtde_cestas at invoicing), the basket of each item (nfi_cesta_id, copied from
-- pvi_cesta_id) and the basket register's tax data printed on its summary line: the CST, and
-- the ICMS rate and CFOP for a customer in the company's state (e) or in another state (i).
alter table nf add column if not exists nf_qtde_cestas integer not null default 0;
alter table nfi add column if not exists nfi_cesta_id integer;
alter table cesta
    add column if not exists cesta_cst         varchar(4) not null default '',
    add column if not exists cesta_aliq_icmse  numeric(7,4) not null default 0,
    add column if not exists cesta_cfope       integer,
    add column if not exists cesta_aliq_icmsi  numeric(7,4) not null default 0,
    add column if not exists cesta_cfopi       integer;
