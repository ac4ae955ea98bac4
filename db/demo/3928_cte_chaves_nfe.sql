-- Demo data: the invoices a CT-e carries have their NF-e: the invoices the CT-e's picker offers
-- (authorised, of MERCADO BOA VISTA) get their 44-digit access keys, the two invoices of the
-- demo CT-e "AA" get their NF-e record, key and protocol, and the CT-e authorised in the demo
-- gets the access key its data makes. Keys: state, year and month of issue, the company's
-- CNPJ, model, series, number, emission type, code and the modulo-11 check digit.
do $$
declare
    r record;
    v_cnpj text;
    v_cuf text;
    v_base text;
    v_soma integer;
    v_peso integer;
    v_codigo integer;
    i integer;
begin
    select regexp_replace(coalesce(p.parcnpjcpf, ''), '[^0-9]', '', 'g'), lpad(u.ufcodibge::text, 2, '0') into v_cnpj, v_cuf
      from emp e join par p on p.parcod = e.empparcod join mun m on m.muncod = p.parmuncod join uf u on u.ufsigla = m.munufsigla
     where e.empparcod = 1;
    if v_cnpj is null or length(v_cnpj) <> 14 or v_cuf is null then
        return;
    end if;

    -- the NF-e record of the demo CT-e's invoices, authorised
    insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod)
    select n.nfcod, n.nfempparcod, n.nfnum, n.nfserie, n.nfparcod from nf n
     where n.nfempparcod = 1 and n.nfnum in (48801, 48802) and n.nfctecod > 0
       and not exists (select 1 from nfe where nfenfcod = n.nfcod);

    for r in select n.nfcod, n.nfnum, n.nfserie, coalesce(n.nfdtemi, current_date) as emissao from nf n join nfe e on e.nfenfcod = n.nfcod
              where n.nfempparcod = 1 and n.nfnum in (86001, 86003, 86005, 110001, 48801, 48802) and n.nfsta <> 'EX'
                and coalesce(e.nfechave, '') = '' loop
        v_base := v_cuf || to_char(r.emissao, 'YYMM') || v_cnpj || '55' || lpad(coalesce(nullif(trim(r.nfserie), ''), '0'), 3, '0')
                  || lpad(r.nfnum::text, 9, '0') || '1' || lpad((10000000 + r.nfcod)::text, 8, '0');
        v_soma := 0;
        v_peso := 2;
        for i in reverse length(v_base) .. 1 loop
            v_soma := v_soma + substr(v_base, i, 1)::integer * v_peso;
            v_peso := case when v_peso = 9 then 2 else v_peso + 1 end;
        end loop;
        update nfe set nfechave = 'NFe' || v_base || (case when v_soma % 11 < 2 then 0 else 11 - v_soma % 11 end)::text,
                       nfe_infprot_nprot = coalesce(nullif(trim(nfe_infprot_nprot), ''), '13526' || lpad(r.nfnum::text, 10, '0'))
         where nfenfcod = r.nfcod;
    end loop;

    -- the CT-e authorised in the demo: the key of its own number, series and date, its code
    -- drawn from the CT-e's code as the first generation draws it
    for r in select c.ctecod, c.ctenum, c.cteserie, c.ctedtemi from cte c join ctexml x on x.ctexmlctecod = c.ctecod
              where c.cteempparcod = 1 and c.ctesta = 'FT' and c.ctedtemi is not null and c.ctenum > 0
                and coalesce(trim(x.ctexml_infprot_nprot), '') <> ''
                and length(coalesce(x.ctexmlchave, '')) <> 44 loop
        v_codigo := r.ctecod % 100000000;
        if v_codigo = r.ctenum then
            v_codigo := (r.ctecod + 50000000) % 100000000;
        end if;
        v_base := v_cuf || to_char(r.ctedtemi, 'YYMM') || v_cnpj || '57' || lpad(coalesce(nullif(trim(r.cteserie), ''), '0'), 3, '0')
                  || lpad(r.ctenum::text, 9, '0') || '1' || lpad(v_codigo::text, 8, '0');
        v_soma := 0;
        v_peso := 2;
        for i in reverse length(v_base) .. 1 loop
            v_soma := v_soma + substr(v_base, i, 1)::integer * v_peso;
            v_peso := case when v_peso = 9 then 2 else v_peso + 1 end;
        end loop;
        update ctexml set ctexmlchave = v_base || (case when v_soma % 11 < 2 then 0 else 11 - v_soma % 11 end)::text
         where ctexmlctecod = r.ctecod;
    end loop;
end;
$$;
