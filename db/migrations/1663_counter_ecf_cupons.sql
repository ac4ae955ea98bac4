-- Fiscal coupons of invoices: the printers accepted for each company (ecf), the coupon an
-- invoice was printed on (nf_num_cupom), and one nfecf row per invoice of the series "ECF",
-- written here when such an invoice is entered, that the fiscal-printer utility fills with the
-- coupon, the printer's serial and the time once the printer closed the coupon.
alter table nf add column if not exists nf_num_cupom integer;
create index if not exists nf_num_cupom_idx on nf (nfempparcod, nf_num_cupom) where nf_num_cupom is not null;

create sequence if not exists seq_ecf;
create table if not exists ecf (
    ecfcod integer primary key default nextval('seq_ecf'),
    ecfempparcod integer not null references emp (empparcod),
    ecfserie varchar(20) not null
);
create unique index if not exists ecf_empresa_serie on ecf (ecfempparcod, ecfserie);

create table if not exists nfecf (
    nfecfnfcod integer primary key references nf (nfcod) on delete cascade,
    nfecfcupom integer,
    nfecfnumserie varchar(20),
    nfecfalthorario timestamp
);
create index if not exists nfecf_cupom on nfecf (nfecfcupom, nfecfnumserie) where nfecfcupom is not null;

create or replace function f_nf_nfecf() returns trigger language plpgsql as $$
begin
    if new.nfserie = 'ECF' then
        insert into nfecf (nfecfnfcod) values (new.nfcod) on conflict (nfecfnfcod) do nothing;
    end if;
    return null;
end;
$$;
drop trigger if exists nf_nfecf on nf;
create trigger nf_nfecf after insert or update of nfserie on nf for each row execute function f_nf_nfecf();
insert into nfecf (nfecfnfcod) select nfcod from nf where nfserie = 'ECF' on conflict (nfecfnfcod) do nothing;
