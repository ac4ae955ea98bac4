-- Anticipation and custody of received documents: the anticipation date and monthly rate
-- kept on the document, and the moment a cheque went into custody.
alter table doc
    add column if not exists docantecipdt    timestamp,
    add column if not exists doctaxaantecip  numeric(20,10),
    add column if not exists doccustoddt     timestamp;

-- the anticipated and in-custody documents of a company, as the reversal windows list them
create index if not exists doc_empresa_sta_antecip on doc (docempparcod, docsta) where docsta in ('AN', 'CS', 'DR');

-- returned cheques: when and by whom the return was recorded; custody's and deposit's employee
alter table doc
    add column if not exists doccheqdevdt         timestamp,
    add column if not exists doccheqdevusuparcod  integer,
    add column if not exists doccustodusuparcod   integer,
    add column if not exists docdepositdt         timestamp,
    add column if not exists docdepositusuparcod  integer;

-- payments of payables with received documents: one row per operation; every document it
-- settles or creates carries its code in doc_pagdoc_id
create sequence if not exists seq_pagdoc;
create table if not exists pagdoc (
    pagdoc_id        integer primary key default nextval('seq_pagdoc'),
    pagdocparcod     integer,            -- the supplier paid
    pagdocdt         timestamp not null default localtimestamp,
    pagdocfunparcod  integer             -- the employee who saved it
);
alter table pagdoc
    add column if not exists pagdocempparcod  integer,
    add column if not exists pagdocvpag       numeric(15,2) not null default 0,   -- total paid of the payables
    add column if not exists pagdocvrec       numeric(15,2) not null default 0;   -- total of the documents handed over
alter table doc add column if not exists doc_pagdoc_id integer;
