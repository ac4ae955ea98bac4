-- the products an order touched, marked by a trigger of the order
create table marca (marprocod integer not null);

create or replace function f_marcar() returns trigger
language plpgsql as $$
begin
    insert into marca (marprocod) values (new.pedprocod);
    return new;
end
$$;
create trigger pedido_marcar after insert on pedido for each row execute function f_marcar();

-- the order's change time, set on the row itself
create or replace function f_carimbar() returns trigger
language plpgsql as $$
begin
    new.pedalt := now();
    return new;
end
$$;
create trigger pedido_carimbar before insert or update on pedido for each row execute function f_carimbar();
