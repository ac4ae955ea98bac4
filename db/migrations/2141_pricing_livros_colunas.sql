-- Price columns and price books as their register windows keep them: a column's term in
-- days (the sort key of every list of columns) and where it is sold; a book's freight,
-- its base book with the markup over it and what it takes from it; a book's column with
-- its discount and financial percentage; the ideal margin and future price of a book
-- price, which a derived book takes from its base book.

alter table clp
    add column if not exists clpqtdedias  integer not null default 0,
    add column if not exists clp_impr_lp  char(1) not null default 'S',
    add column if not exists clpcom       char(1) not null default 'N',
    add column if not exists clpcomav     char(1) not null default 'N';
create sequence if not exists seq_clp;
select setval('seq_clp', greatest((select coalesce(max(clpcod), 0) from clp), 1), (select count(*) > 0 from clp));

alter table lp
    add column if not exists lppercfrete           numeric(9,4) not null default 0,
    add column if not exists lplpcod               integer,
    add column if not exists lplpperc              numeric(9,4) not null default 0,
    add column if not exists lpaplicmgideallpbase  char(1) not null default 'N',
    add column if not exists lpaplicdesclpbase     char(1) not null default 'N',
    add column if not exists lpaplicaumlpbase      char(1) not null default 'N',
    add column if not exists lppercfin             numeric(9,4) not null default 0;
create sequence if not exists lp_lpcod_seq;
select setval('lp_lpcod_seq', greatest((select coalesce(max(lpcod), 0) from lp), 1), (select count(*) > 0 from lp));

alter table lpclp
    add column if not exists lpclppercfin  numeric(9,4) not null default 0,
    add column if not exists lpclpdesc     numeric(9,4) not null default 0;

alter table preco
    add column if not exists precomargideal      numeric(9,4) not null default 0,
    add column if not exists precovlvendafuturo  numeric(15,4) not null default 0;
