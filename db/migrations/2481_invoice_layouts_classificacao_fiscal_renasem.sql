-- The fiscal classification and the RENASEM registration of a product in a company's stock row:
-- invoice form 18 (seed products) prints a letter legend of the classifications and a line per
-- registration. Kept here until the stock register edits them.
alter table est add column if not exists estclfiscal varchar(16);
alter table est add column if not exists est_renasem varchar(40);
