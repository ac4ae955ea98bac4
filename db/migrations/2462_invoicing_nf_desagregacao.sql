-- The moment an entry invoice was disaggregated into cuts (empty until then).
alter table nf add column if not exists nfdesaghorario timestamp;
