-- Customer returns and returns to suppliers: the return reasons, the returned quantities that
-- go to pending or reprocessing stock, and the credit a saved return added to its sale invoice.

create sequence if not exists seq_tdvnf;
create table if not exists tdvnf (
    tdvnf_id  integer primary key
);
alter table tdvnf
    add column if not exists tdvnf_descricao    varchar(254) not null default '',
    add column if not exists tdvnf_penalidade   numeric(15,4) not null default 0,
    add column if not exists tdvnf_trataavaria  char(1) not null default 'N';

alter table nfi
    add column if not exists nfiqtdedevolpend        numeric(15,4) not null default 0,
    add column if not exists nfiqtdedevolreprocesso  numeric(15,4) not null default 0;

alter table nfilote
    add column if not exists nfiloteqtdedevolpend    numeric(15,4) not null default 0;

-- What the return added to the sale invoice's nfvlcreddevol, so its cancellation takes back
-- exactly that.
alter table nf
    add column if not exists nfvlcreddevolgerado     numeric(15,2) not null default 0;
