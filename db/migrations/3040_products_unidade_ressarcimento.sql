-- The product's unit of the inventory listings and the ICMS reimbursement value kept on the
-- stock row of each company.
alter table pro add column if not exists prounem varchar(2);
alter table est add column if not exists estvressarc numeric(15,4);
