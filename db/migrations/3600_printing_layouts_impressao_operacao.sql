-- The print layouts of an operation per company. The operation's own layout (eol.eollaycod)
-- gives its invoices their series and numbers and prints them; eolimp adds the further
-- layouts in which the same invoices are printed as well (a control copy beside the form,
-- say). The invoice print reads both through vw_eol_impressao, one row per layout code.
create table if not exists eolimp (
    eolimpempparcod integer not null,
    eolimpopnfcod   integer not null,
    eolimplaycod    integer not null,
    primary key (eolimpempparcod, eolimpopnfcod, eolimplaycod)
);

create or replace view vw_eol_impressao as
select eolempparcod, eolopnfcod, eollaycod from eol
union
select eolimpempparcod, eolimpopnfcod, eolimplaycod from eolimp;
