-- The product's classification (department, section, category, family, brand) is what the
-- pricing manager's and the product lists' filters select a handful of products by: without an
-- index each page of such a list read the whole catalogue, so a department of 5 000 products
-- took longer the more products the company had in other departments. The subcategory has its
-- index already.
create index if not exists pro_prodeppcod_ix on pro (prodeppcod);
create index if not exists pro_prosecpcod_ix on pro (prosecpcod);
create index if not exists pro_procatcod_ix on pro (procatcod);
create index if not exists pro_profamcod_ix on pro (profamcod);
create index if not exists pro_promarcascod_ix on pro (promarcascod);
