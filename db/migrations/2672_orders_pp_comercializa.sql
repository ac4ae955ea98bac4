-- Whether a payment term is offered for sale (the filters of the repricing of open orders
-- list only those).
alter table pp add column if not exists ppcom char(1) not null default 'S';
