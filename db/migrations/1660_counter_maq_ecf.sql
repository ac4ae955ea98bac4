-- The register of fiscal printers: model, manufacturer's serial and cash desk of each printer
-- of a company.
create sequence if not exists seq_maq_ecf;
create table if not exists maq_ecf (
    maq_ecf_id integer primary key,
    maq_ecf_mod varchar(254) not null,
    maq_ecf_fab varchar(254) not null,
    maq_ecf_cx varchar(254) not null,
    maq_empparcod integer not null references emp (empparcod)
);
create index if not exists maq_ecf_fab_idx on maq_ecf (maq_ecf_fab);
