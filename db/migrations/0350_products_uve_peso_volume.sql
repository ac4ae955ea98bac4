-- What the loading totals read of a packaging: its gross and net weight and its volume.
-- The product registers own these columns; they are created here only when missing.
alter table uve
    add column if not exists uvepesobruto  numeric(15,4) not null default 0,
    add column if not exists uvepesoliq    numeric(15,4) not null default 0,
    add column if not exists uvevolume     numeric(15,4) not null default 0;
