-- The report reader's one argument: the address of the company's report server with the report
-- and its parameters. The server is the company's setting (conf_jasper_ip, _porta, _caminho),
-- else the address of this database server; null when there is none.
-- p_parametros holds "NAME=value" pairs joined by "&" (a leading "&" is allowed); each name and
-- value is percent-encoded whole, so that no value can add a key or end the query.
create or replace function f_retornar_url_jasperreader(p_empresa integer, p_relatorio text, p_parametros text)
returns text
language plpgsql stable
as $$
declare
    v_host text;
    v_porta integer;
    v_caminho text;
    v_consulta text;
    v_par text;
    v_igual integer;
begin
    select trim(conf_jasper_ip), conf_jasper_porta, trim(replace(conf_jasper_caminho, '\', '/'))
      into v_host, v_porta, v_caminho
      from conf where confempparcod = p_empresa;
    if coalesce(v_host, '') = '' then
        v_host := host(inet_server_addr());
    end if;
    if coalesce(v_host, '') = '' then
        return null;
    end if;
    if v_host ~ ':' then
        v_host := '[' || v_host || ']';
    end if;
    v_caminho := coalesce(v_caminho, '');
    if left(v_caminho, 1) <> '/' then
        v_caminho := '/' || v_caminho;
    end if;
    v_consulta := 'relatorio=' || f_codificar_url(p_relatorio) || '&formato=VIS';
    foreach v_par in array string_to_array(coalesce(p_parametros, ''), '&') loop
        continue when v_par = '';
        v_igual := strpos(v_par, '=');
        if v_igual = 0 then
            v_consulta := v_consulta || '&' || f_codificar_url(v_par) || '=';
        else
            v_consulta := v_consulta || '&' || f_codificar_url(left(v_par, v_igual - 1)) || '='
                          || f_codificar_url(substr(v_par, v_igual + 1));
        end if;
    end loop;
    return 'http://' || v_host || case when coalesce(v_porta, 0) > 0 then ':' || v_porta else '' end
           || v_caminho || '?' || v_consulta;
end
$$;
