-- What the invoice query reads that no owner has made yet: the purchase order of an invoice
-- and who cancelled its NF-e, when and why. Their owners extend them.
alter table nf
    add column if not exists nfpccod  integer;
alter table nfe
    add column if not exists nfecancusuparcod  integer,
    add column if not exists nfecancdthorario  timestamp,
    add column if not exists nfecancmotivo     text;
