-- Company settings read by the shared routines.
alter table conf
    add column if not exists conf_valida_pv_nfe  char(1) not null default 'N', -- check the NCM of orders before invoicing
    add column if not exists confexccarmap       char(1) not null default 'N'; -- a mapped loading may be deleted
