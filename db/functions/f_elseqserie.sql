-- The number and series of the next invoice of a company's fiscal operation, as
-- "<number>;<series>", taken inside the caller's transaction (f_seqnf: the counter row stays
-- locked until the caller commits or rolls back; a rollback gives the number back). Empty
-- text when the operation has no series in the company.
create or replace function f_elseqserie(p_empresa integer, p_opnf integer)
returns text
language plpgsql volatile as $$
declare
    r record;
begin
    select * into r from f_seqnf(p_empresa, p_opnf) limit 1;
    if not found then
        return '';
    end if;
    return r.numero::text || ';' || coalesce(r.serie, '');
end;
$$;
