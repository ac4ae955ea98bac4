-- The packaging's full description, the product's description followed by the packaging's
-- (cast(prodes || ' ' || uvedes as varchar(254)), the text the goods entry's product list
-- shows), kept in the packaging's row so that a search on it can use an index: the lookup
-- dialog compares the typed pattern with UPPER(cast(<the column's expression> as
-- varchar(254))) and lists by that expression, and an expression over two tables cannot be
-- indexed. A trigger keeps it on every write of the packaging and on every change of the
-- product's description, so it always equals the expression it replaces.
alter table uve add column if not exists uvedescompleta varchar(254);

create or replace function uve_descricao_completa() returns trigger
language plpgsql as $$
begin
    select cast(p.prodes || ' ' || new.uvedes as varchar(254)) into new.uvedescompleta from pro p where p.procod = new.uveprocod;
    return new;
end;
$$;
drop trigger if exists uve_descricao_completa on uve;
create trigger uve_descricao_completa before insert or update of uveprocod, uvedes, uvedescompleta on uve
    for each row execute function uve_descricao_completa();

create or replace function pro_descricao_completa_uve() returns trigger
language plpgsql as $$
begin
    update uve u
       set uvedescompleta = cast(new.prodes || ' ' || u.uvedes as varchar(254))
     where u.uveprocod = new.procod
       and u.uvedescompleta is distinct from cast(new.prodes || ' ' || u.uvedes as varchar(254));
    return null;
end;
$$;
drop trigger if exists pro_descricao_completa_uve on pro;
create trigger pro_descricao_completa_uve after update of prodes on pro
    for each row when (old.prodes is distinct from new.prodes) execute function pro_descricao_completa_uve();

update uve u
   set uvedescompleta = cast(p.prodes || ' ' || u.uvedes as varchar(254))
  from pro p
 where p.procod = u.uveprocod
   and u.uvedescompleta is distinct from cast(p.prodes || ' ' || u.uvedes as varchar(254));

-- the typed pattern (words anywhere) through trigrams; the listing by the description through
-- the b-tree (the first page of a listing reads the packagings in that order)
create index if not exists uve_descompleta_busca_ix on uve using gin (upper(cast(uvedescompleta as varchar(254))) gin_trgm_ops);
create index if not exists uve_descompleta_lista_ix on uve (uvedescompleta);
