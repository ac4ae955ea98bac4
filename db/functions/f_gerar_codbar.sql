-- EAN-13 barcode for a key of digits: '2' (the in-store range) and the key left-padded with
-- zeros to 11 digits, then the check digit. Keys are never cut: a key of more than 11 digits,
-- or with anything but digits, is refused.
create or replace function f_gerar_codbar(p_chave text, p_tipo text)
returns text
language plpgsql immutable
as $$
declare
    v_corpo text;
    v_soma  integer := 0;
    i       integer;
begin
    if coalesce(upper(p_tipo), '') <> 'EAN13' then
        raise exception 'Tipo de código de barras não suportado: %', p_tipo;
    end if;
    if p_chave is null or p_chave !~ '^[0-9]{1,11}$' then
        raise exception 'Chave inválida para o código de barras: %', p_chave;
    end if;
    v_corpo := '2' || lpad(p_chave, 11, '0');
    for i in 1..12 loop
        v_soma := v_soma + substr(v_corpo, i, 1)::integer * case when i % 2 = 0 then 3 else 1 end;
    end loop;
    return v_corpo || ((10 - v_soma % 10) % 10)::text;
end;
$$;
