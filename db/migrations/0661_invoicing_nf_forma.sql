-- The invoice header keeps the shape the invoicing writes: the freight kind has no default
-- (an older writer's "nftf" must reach it), and weights and volumes carry four decimals.
alter table nf
    alter column nftipofrete drop not null,
    alter column nftipofrete drop default,
    alter column nfpesobruto type numeric(15,4),
    alter column nfpesoliq type numeric(15,4),
    alter column nfvol type numeric(15,4);
