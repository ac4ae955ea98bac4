-- The cost update of one product in one company: the stock row's real cost becomes the given
-- cost, and so does the real cost of the product's items on the company's entry invoices
-- (operation nature "E", not excluded) issued in the period; the update is recorded with the
-- employee. Answers one row: codigo > 0 and the message for the user, or codigo 0 when the
-- product has no stock row in the company (nothing changed).
create or replace function f_atualizar_custo(p_funcionario integer, p_empresa integer, p_produto integer,
                                             p_custo numeric, p_inicio date, p_fim date)
returns table (codigo integer, mens text)
language plpgsql as $$
declare
    v_itens integer;
    v_anterior numeric;
begin
    select estcustoreal into v_anterior from est
     where estempparcod = p_empresa and estprocod = p_produto for update;
    if not found then
        return query select 0, 'O produto ' || p_produto || ' não tem estoque nesta empresa.';
        return;
    end if;
    update est set estcustoreal = p_custo where estempparcod = p_empresa and estprocod = p_produto;
    update nfi i set nficustoreal = p_custo
      from nf n join opnf o on o.opnfcod = n.nfopnfcod
     where i.nfinfcod = n.nfcod and i.nfiprocod = p_produto and n.nfempparcod = p_empresa
       and o.opnfnat = 'E' and coalesce(n.nfsta, '') <> 'EX'
       and n.nfdtemi between p_inicio and p_fim;
    get diagnostics v_itens = row_count;
    insert into atualizacao_custo (acempparcod, acprocod, acfunparcod, accusto, acdtinicial, acdtfinal, acitens)
    values (p_empresa, p_produto, p_funcionario, p_custo, p_inicio, p_fim, v_itens)
    returning accod into codigo;
    mens := 'Custo real do produto ' || p_produto || ' alterado de ' || to_char(coalesce(v_anterior, 0), 'FM999999990.0000')
         || ' para ' || to_char(p_custo, 'FM999999990.0000') || '. Itens de entrada atualizados no período: ' || v_itens || '.';
    return next;
end;
$$;
