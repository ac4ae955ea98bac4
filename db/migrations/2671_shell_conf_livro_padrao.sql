-- The company's default price book: the book a promotion without customer reads its items'
-- table values from.
alter table conf add column if not exists conflpcod integer;
