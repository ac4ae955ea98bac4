-- a price of a book offered for sale or not: the goal history counts only the products offered
-- to the representative's customers ("S")
alter table preco add column if not exists precodisp char(1) not null default 'S';
