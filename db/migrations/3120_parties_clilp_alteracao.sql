-- The price book of a customer per company keeps who changed it last and when, besides who
-- created it (the portfolio administration changes it for many customers at once).
alter table clilp
    add column if not exists clilpaltusuparcod integer,
    add column if not exists clilpalthorario   timestamp;
