-- Tax group of a product sold by a company into a destination state: the rule of the
-- product (tribpro) wins over the rule of its NCM (trib), both for the company's regime
-- (emp.empregtribcod) and the company's state (state of its party's municipality) as
-- origin: coalesce(tribprogtcod, tribgtcod). Null when neither rule exists. Every reader of
-- an item's tax group goes through this function or the same joins (ProdutoGrupoTributacao.h).
create or replace function f_gt_produto(p_emp integer, p_procod integer, p_ufdest text)
returns integer
language plpgsql stable as $$
begin
    return (select coalesce(tp.tribprogtcod, t.tribgtcod)
          from pro p
          join emp e on e.empparcod = p_emp
          join par pe on pe.parcod = e.empparcod
          left join mun m on m.muncod = pe.parmuncod
          left join tribpro tp on tp.tribproregtribcod = e.empregtribcod
                              and tp.tribprouforig = upper(m.munufsigla)
                              and tp.tribproufdest = upper(p_ufdest)
                              and tp.tribproprocod = p.procod
                              and tp.tribprogtcod > 0
          left join trib t on t.tribregtribcod = e.empregtribcod
                          and t.tribuforig = upper(m.munufsigla)
                          and t.tribufdest = upper(p_ufdest)
                          and t.tribncm = p.proncm
                          and t.tribgtcod > 0
         where p.procod = p_procod
         limit 1);
end;
$$;
