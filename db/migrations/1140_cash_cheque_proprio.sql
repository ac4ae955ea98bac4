-- Own cheques: one row per cheque issued (payment of payables or transfer between cash boxes).
-- The cheque's identity (bank, branch, account, number) is unique, so a number is never issued
-- twice on one account; the cash box's counter (cx.cxcheque) is taken under the box's row lock.
create sequence if not exists seq_cheque;
create table if not exists cheque (
    cheq_id         integer primary key,
    cheq_dlanc      timestamp not null default now(),
    cheq_funparcod  integer,
    cheq_numero     varchar(20),
    cheq_valor      numeric(15,2) not null default 0,
    cheq_ban_id     integer,
    cheq_agencia    varchar(10),
    cheq_ccorr      varchar(10),
    cheq_emitente   varchar(40),
    cheq_nominal    varchar(254),
    cheq_juros      numeric(15,2)
);
create unique index if not exists cheque_identidade
    on cheque (cheq_ban_id, coalesce(cheq_agencia, ''), coalesce(cheq_ccorr, ''), cheq_numero);

-- The documents a cheque paid, with what each held before the payment: the cancellation
-- restores them from here (never by the cheque number alone) and the copy lists them.
create table if not exists cheque_doc (
    chdoc_cheq_id        integer not null references cheque (cheq_id) on delete cascade,
    chdoc_docempparcod   integer not null,
    chdoc_doccod         integer not null,
    chdoc_docsta         varchar(3),
    chdoc_docdsta        timestamp,
    chdoc_doctccod       integer,
    chdoc_docnum         varchar(20),
    chdoc_docbancod      integer,
    chdoc_docag          varchar(10),
    chdoc_doccc          varchar(15),
    chdoc_docjuros       numeric(15,2),
    chdoc_juros          numeric(15,2) not null default 0,
    primary key (chdoc_cheq_id, chdoc_docempparcod, chdoc_doccod)
);
create index if not exists cheque_doc_documento on cheque_doc (chdoc_docempparcod, chdoc_doccod);
