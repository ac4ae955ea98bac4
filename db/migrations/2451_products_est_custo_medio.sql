-- The average purchase and real unit costs of a stock row, weighed by the entry update of
-- goods entry (quantity in stock against the entry's quantity).
alter table est
    add column if not exists estcustocompramedio numeric(15,4),
    add column if not exists estcustorealmedio   numeric(15,4);
