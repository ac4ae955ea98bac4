-- The party table as every role register reads and writes it: identity, registrations,
-- address, contacts, dates and flags. Party codes stay 32-bit integers: the sequence is an
-- integer one, so it stops with an error instead of producing a code that does not fit.
alter table par
    alter column pardes type varchar(80),
    alter column parfan type varchar(80),
    alter column paremail type varchar(254);

alter table par
    add column if not exists pariest               varchar(20),
    add column if not exists parim                 varchar(254),
    add column if not exists par_inscr_produtor    varchar(50),
    add column if not exists parrg                 varchar(254),
    add column if not exists parrgorg              varchar(254),
    add column if not exists parrguf               varchar(254),
    add column if not exists parrgdemi             date,
    add column if not exists parnro                varchar(10),
    add column if not exists par_end_numero        varchar(254),
    add column if not exists par_end_complemento   varchar(254),
    add column if not exists pardddfax             varchar(10),
    add column if not exists parfax                varchar(15),
    add column if not exists pardddcel             varchar(10),
    add column if not exists parcel                varchar(15),
    add column if not exists parwww                varchar(50),
    add column if not exists pardcad               date,
    add column if not exists pardua                date,
    add column if not exists pardianasc            integer,
    add column if not exists parmesnasc            integer,
    add column if not exists paranonasc            integer,
    add column if not exists parcontricms          char(1),
    add column if not exists parconsfinal          char(1),
    add column if not exists par_dt_abertura_sefaz timestamp,
    add column if not exists parusaexportdravel    char(1);

-- the duplicate checks look a document up
create index if not exists par_parcnpjcpf on par (parcnpjcpf);

alter sequence seq_par as integer;

-- A party is never deleted: every document, title and register keeps its code. The role
-- registers delete only their role row.
create or replace function f_par_recusar_exclusao() returns trigger language plpgsql as $$
begin
    raise exception 'Exclusão Rejeitada. Não é possível excluir um parceiro!';
end;
$$;
drop trigger if exists par_recusar_exclusao on par;
create trigger par_recusar_exclusao before delete on par for each row execute function f_par_recusar_exclusao();
