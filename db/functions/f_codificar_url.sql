-- A text percent-encoded whole (UTF-8 bytes; letters, digits and - . _ ~ stay as they are).
create or replace function f_codificar_url(p_texto text)
returns text
language plpgsql immutable
as $$
declare
    v_resultado text := '';
    v_byte integer;
    v_bytes bytea := convert_to(coalesce(p_texto, ''), 'UTF8');
begin
    for i in 0 .. length(v_bytes) - 1 loop
        v_byte := get_byte(v_bytes, i);
        if (v_byte between 48 and 57) or (v_byte between 65 and 90) or (v_byte between 97 and 122)
           or v_byte in (45, 46, 95, 126) then
            v_resultado := v_resultado || chr(v_byte);
        else
            v_resultado := v_resultado || '%' || upper(lpad(to_hex(v_byte), 2, '0'));
        end if;
    end loop;
    return v_resultado;
end
$$;
