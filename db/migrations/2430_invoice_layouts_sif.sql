-- The federal-inspection (SIF) mark of a product in a company's stock row: invoice layout 28
-- prints the company's SIF text (conf.confsif) in its footer when one of the invoice's items is
-- marked 'S'. Kept here until the stock register edits it.
alter table est add column if not exists estsif char(1) not null default 'N';
