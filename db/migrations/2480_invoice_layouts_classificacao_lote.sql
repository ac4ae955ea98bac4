-- The classification of an invoice item's batch, printed under the item on invoice form 13
-- ("Classificacao: "). Kept here until the batch entry edits it.
alter table nfilote add column if not exists nfiltclassificacao varchar(105);
