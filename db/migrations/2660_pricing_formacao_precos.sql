-- Wholesale price formation: the last entry's IPI credit and import costs on the stock row
-- (the item pricing dialogs show and take them back), and the company's choice of item pricing
-- dialog (0 older layout, 1 current layout, 2 imported goods; other values none).
alter table est
    add column if not exists estvlcredipiultentr     numeric(15,4) not null default 0,
    add column if not exists estperccredipiultentr   numeric(15,4) not null default 0,
    add column if not exists estvlsiscomexultentr    numeric(15,4) not null default 0,
    add column if not exists estvlmarmercultentr     numeric(15,4) not null default 0,
    add column if not exists estvliiultentr          numeric(15,4) not null default 0,
    add column if not exists estvlcredpisultentr     numeric(15,4) not null default 0,
    add column if not exists estvlcredcofinsultentr  numeric(15,4) not null default 0,
    add column if not exists estvlicmsultentr        numeric(15,4) not null default 0,
    -- where the import's other expenses came from (the imported goods dialog's "?")
    add column if not exists estvlfreteportoultentr    numeric(15,4) not null default 0,
    add column if not exists estvlfreteclienteultentr  numeric(15,4) not null default 0,
    add column if not exists estvlseguroultentr        numeric(15,4) not null default 0,
    add column if not exists estvlarmazenagemultentr   numeric(15,4) not null default 0,
    add column if not exists estvlassessoriaultentr    numeric(15,4) not null default 0,
    add column if not exists estvltaxadestbrultentr    numeric(15,4) not null default 0,
    add column if not exists estvltaxadestusdultentr   numeric(15,4) not null default 0,
    add column if not exists estvltaxabancultentr      numeric(15,4) not null default 0,
    add column if not exists estvltaxanimmbtriultentr  numeric(15,4) not null default 0,
    add column if not exists estvltaxanimmbmenultentr  numeric(15,4) not null default 0;

alter table conf
    add column if not exists confformpreco integer not null default 1;
