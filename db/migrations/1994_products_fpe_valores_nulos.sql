-- A supplier link's freight, IPI, ST and expense values are null until someone types them: an
-- empty value in the supplier panel, a copied product's links and a supplier added by the
-- product administration keep them unset instead of a made-up zero.
alter table fpe
    alter column fpefrete drop not null,
    alter column fpefrete drop default,
    alter column fpeipi drop not null,
    alter column fpeipi drop default,
    alter column fpest drop not null,
    alter column fpest drop default,
    alter column fpeoutrasdesp drop not null,
    alter column fpeoutrasdesp drop default,
    alter column fpeoutrasdespforn drop not null,
    alter column fpeoutrasdespforn drop default;
