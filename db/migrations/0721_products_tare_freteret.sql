-- TARE-DF ICMS rates per item code and the freight ICMS retention per pair of states: read by
-- invoicing (their register comes with the product registers).
create table if not exists tare_df (
    tare_df_item             integer primary key,
    tare_df_aliq_icms_tare_e numeric(15,4) not null default 0,
    tare_df_aliq_icms_tare_i numeric(15,4) not null default 0
);
create table if not exists freteret (
    freteretcod      serial primary key,
    freteret_uforig  char(2) not null,
    freteret_ufdest  char(2) not null,
    freteret_percbc  numeric(15,4) not null default 0,
    freteret_aliq    numeric(15,4) not null default 0
);
create unique index if not exists freteret_ufs on freteret (freteret_uforig, freteret_ufdest);
