-- The visit list and the customer list of the visit management read, for each customer they
-- list, its sales invoices' total and its open receivables' largest delay. Each of those
-- lookups went through an index of the customer's code alone and then to the table for the
-- invoice's operation, status and value (or the title's status and due date): a bitmap scan
-- set up again for every customer, most of whom have none of those rows.
-- With those columns in the index the lookups read the index alone (the table only for pages
-- changed since the last vacuum).
-- The invoices' index replaces one of the two identical indexes of the customer's code alone
-- (nf_parceiro stays); the receivables' index replaces the one of the same key and rows.
create index if not exists nf_parceiro_valores on nf (nfparcod) include (nfopnfcod, nfsta, nfvc, nfdlan);
drop index if exists nf_nfparcod;
create index if not exists doc_devedor_receber_aberto_venc on doc (docdevparcod) include (docsta, docdvenc)
    where doctipo in ('CRC', 'CRO') and docsta not in ('BA', 'RN', 'EX');
drop index if exists doc_devedor_receber_aberto;
