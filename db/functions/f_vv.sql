-- Sale price of a product's packaging for the separation maps ("Preco 28dias"): the price of
-- the company's price book (its lowest-code book) for the packaging kind, the sales
-- representative, the customer, the payment plan and the charge type given, as f_preco
-- computes it; 0 when the company has no book or the product no price in it.
--   f_vv(empresa, produto, ssegcod, 'LP', rca, cliente, plano, tipo de cobrança)
-- The pricing module owns the price rule: this reads f_preco, never a rule of its own.
create or replace function f_vv(p_empresa integer, p_produto integer, p_ssegcod integer, p_tipo text,
                                p_rca integer, p_cli integer, p_plano integer, p_tc integer)
returns numeric
language plpgsql stable
as $$
declare
    v_lp    integer;
    v_preco numeric;
begin
    select lpcod into v_lp from lp where lpempparcod = p_empresa order by lpcod limit 1;
    if v_lp is null or p_produto is null then
        return 0;
    end if;
    select f.fprvlven into v_preco
      from f_preco(v_lp, p_rca, p_cli, p_plano, p_tc, p_produto::text, null) f
      join uve u on u.uvecod = f.fprembcod
     where u.uvessegcod = p_ssegcod
     order by f.fprembcod
     limit 1;
    return coalesce(v_preco, 0);
end;
$$;
