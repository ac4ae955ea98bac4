-- The price suggestion of each item of an entry invoice, written by the entry's save: the
-- stock's costs before the entry, the STP load of price book 1, the current margin and the
-- sale value that keeps it at the entry's cost.
create table if not exists nfisugpr (
    nfisugprnfcod          integer not null,
    nfisugprseq            integer not null,
    nfisugprprocod         integer not null,
    nfisugpruvecod         integer not null,
    nfisugprcustocompraant numeric(15,4),
    nfisugprstp            numeric(15,4),
    nfisugprmargatual      numeric(15,4),
    nfisugprvlvendasug     numeric(15,4),
    nfisugprvlvendaatual   numeric(15,4),
    nfisugprcustorealant   numeric(15,4),
    primary key (nfisugprnfcod, nfisugprseq)
);
create index if not exists nfisugpr_item on nfisugpr (nfisugprnfcod, nfisugprprocod, nfisugpruvecod);
