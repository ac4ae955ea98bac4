alter table est add column estqtderes numeric(15,4) not null default 0;
create table est_pendente (estprocod integer primary key);
