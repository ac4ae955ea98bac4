-- Returns to suppliers point to their entry invoice (nf.nfdevolnfcod): what is still
-- returnable of a supplier's entries is read through this index, not by scanning invoices.
create index if not exists nf_devolnfcod_ix on nf (nfdevolnfcod) where nfdevolnfcod > 0;
