-- Import entry from the import declaration (DI): the declaration file an invoice was built
-- from, and the declaration data of each item (number, registration date, addition,
-- exporter, customs clearance, Siscomex share and the import duty).
alter table nf
    add column if not exists nfarquivoxml varchar(100);

-- One declaration file feeds one live invoice: two stations importing the same file, the
-- second save is refused.
create unique index if not exists nf_arquivoxml_vivo on nf (nfarquivoxml)
    where nfarquivoxml is not null and nfarquivoxml <> '' and nfsta is distinct from 'EX';

alter table nfi
    add column if not exists nfibcipi               numeric(15,2) not null default 0,
    add column if not exists nfiimpdecimportnum     varchar(20),
    add column if not exists nfiimpdecimportdt      date,
    add column if not exists nfiimpnumadicao        integer,
    add column if not exists nfiimpcodexportador    varchar(60),
    add column if not exists nfiimpufdesembaraco    varchar(2),
    add column if not exists nfiimplocaldesembaraco varchar(40),
    add column if not exists nfiimpdtdesembaraco    date,
    add column if not exists nfiimpvlsiscomex       numeric(15,2) not null default 0,
    add column if not exists nfiimpbcii             numeric(15,2) not null default 0,
    add column if not exists nfiimpaliqii           numeric(15,4) not null default 0,
    add column if not exists nfiimpvlii             numeric(15,2) not null default 0;
