-- What a product save fills in other products after its commit, a batch at a time, found
-- without reading every packaging or product: the packagings still without a barcode, and
-- the products still without a reduced description (those whose first 17 characters another
-- product already has stay so, and are only looked at a window at a time).
create index if not exists uve_codbar_pendente on uve (uveprocod) where coalesce(trim(uvecodbar), '') = '';
create index if not exists pro_desreduzida_pendente on pro (procod) where prodesreduzida is null;
