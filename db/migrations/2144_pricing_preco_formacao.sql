-- A book price row with its price formation: who created and last changed it and by which
-- action, whether the product is offered in the book, its commission, expense, non-contributor
-- and markup percentages and the price it replaced. Every writer names its columns; the
-- allowed discount and increase are precopercdesc and precopercaum.
alter table preco
    add column if not exists precocadusuparcod         integer,
    add column if not exists precocadhorario           timestamp default now(),
    add column if not exists precoaltusuparcod         integer,
    add column if not exists precoalthorario           timestamp,
    add column if not exists acao                      varchar(100),
    add column if not exists precodisp                 char(1) not null default 'S',
    add column if not exists precoperccom              numeric(9,4) not null default 0,
    add column if not exists precoperccomercial        numeric(9,4),
    add column if not exists precopercoutrasdespvenda  numeric(9,4),
    add column if not exists precopercdespfixa         numeric(9,4),
    add column if not exists precopercncontr           numeric(9,4),
    add column if not exists precomarkupideal          numeric(9,4),
    add column if not exists precoanthorario           date,
    add column if not exists precoantvlvenda           numeric(15,4);
