-- Fiscal operations: the flags that orders, invoices and entries read.
create table if not exists opnf (
    opnfcod                 integer primary key
);
alter table opnf
    add column if not exists opnfdes                 varchar(60) not null default '',
    add column if not exists opnfsta                 varchar(2) not null default 'GC',
    add column if not exists opnfsit                 char(1) not null default 'A',
    add column if not exists opnfnat                 char(1) not null default 'S',
    add column if not exists opnftopnfcod            varchar(2) not null default '',
    add column if not exists opnfcpr                 char(1) not null default 'N',
    add column if not exists opnf_conta_id           integer,
    add column if not exists opnfgt                  char(1) not null default 'N',
    add column if not exists opnfgtcode              integer,
    add column if not exists opnfgtcodi              integer,
    add column if not exists opnfcfop                char(1) not null default 'N',
    add column if not exists opnfcfopcode            integer,
    add column if not exists opnfcfopcodi            integer,
    add column if not exists opnfcfopcodincontricms  integer,
    add column if not exists opnfesp                 varchar(2) not null default 'NF',
    add column if not exists opnfcv                  char(1) not null default 'N',
    add column if not exists opnftrat                varchar(2) not null default '',
    add column if not exists opnfcped                char(1) not null default 'N',
    add column if not exists opnfpiscofins           char(1) not null default 'N',
    add column if not exists opnf_cc_id              integer,
    add column if not exists opnftipoemissaonf       char(1) not null default 'T',
    add column if not exists opnfestpend             char(1) not null default 'N',
    add column if not exists opnf_nao_mov_est        char(1) not null default 'N',
    add column if not exists opnfbloqest             char(1) not null default 'N';
