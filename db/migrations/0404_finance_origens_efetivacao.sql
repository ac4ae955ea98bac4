-- What the settlement stamps and reads of the documents whose titles it settles: the
-- invoice's return credit still to be used and who and when marked it settled; the least
-- form of service invoices (serv) and CT-e (cte) with their key and stamp columns. Their
-- owners (invoicing, electronic documents) extend them.

alter table nf
    add column if not exists nfvlcreddevol    numeric(15,2) not null default 0,
    add column if not exists nfefetusuparcod  integer,
    add column if not exists nfefetdt         timestamp;

create sequence if not exists serv_servcod_seq;
create table if not exists serv (
    servcod  integer primary key default nextval('serv_servcod_seq')
);
alter table serv
    add column if not exists servempparcod      integer,
    add column if not exists servcliparcod      integer,
    add column if not exists servsta            varchar(2),
    add column if not exists servefetusuparcod  integer,
    add column if not exists servefetdt         timestamp;

create sequence if not exists cte_ctecod_seq;
create table if not exists cte (
    ctecod  integer primary key default nextval('cte_ctecod_seq')
);
alter table cte
    add column if not exists cteempparcod      integer,
    add column if not exists cteefetusuparcod  integer,
    add column if not exists cteefetdt         timestamp;
