-- The portfolio list reads the figures of the customers it lists (a thousand at a time) in one
-- pass per table, all their codes at once: the invoices of a customer in a period, and the
-- open receivables of a customer, each found through an index that holds exactly those rows.
create index if not exists nf_parceiro_cadastro on nf (nfparcod, nfcadhorario);
create index if not exists doc_devedor_receber_aberto on doc (docdevparcod)
    where doctipo in ('CRC', 'CRO') and docsta not in ('BA', 'RN', 'EX');
