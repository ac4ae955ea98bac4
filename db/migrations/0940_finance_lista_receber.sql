-- The daily receivables list filters a company's documents by launch date as well as by due
-- date (the due-date index exists already).
create index if not exists doc_empresa_lanc on doc (docempparcod, docdlan);
