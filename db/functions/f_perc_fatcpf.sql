-- Share, in percent, of the company's invoicing of the current month that buyers with a CPF
-- (eleven digits) would reach with the given value added to it. Excluded invoices do not
-- count. 0 when there is nothing invoiced and the value is zero.
create or replace function f_perc_fatcpf(p_empparcod integer, p_valor numeric)
returns numeric
language sql stable
as $$
    with f as (
        select coalesce(sum(n.nfvl), 0) as total,
               coalesce(sum(n.nfvl) filter (where length(regexp_replace(coalesce(p.parcnpjcpf, ''), '[^0-9]', '', 'g')) = 11), 0) as cpf
          from nf n
          left join par p on p.parcod = n.nfparcod
         where n.nfempparcod = p_empparcod
           and n.nfsta <> 'EX'
           and coalesce(n.nfdtemi, n.nfcadhorario::date) >= date_trunc('month', current_date)::date
    )
    select case when f.total + coalesce(p_valor, 0) = 0 then 0
                else round((f.cpf + coalesce(p_valor, 0)) * 100 / (f.total + coalesce(p_valor, 0)), 2) end
      from f;
$$;
