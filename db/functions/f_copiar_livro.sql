-- Brings a base book's prices into a book derived from it: future and current prices raised
-- by the book's markup (lplpperc), the ideal margin, discount and increase taken from the base
-- book where the book says so (lpaplicmgideallpbase, lpaplicdesclpbase, lpaplicaumlpbase),
-- kept otherwise (0 in a new row). The writes refresh the book's channel prices and reach the
-- books derived from this one through the triggers of preco, in the same transaction.
-- Returns the number of price rows written in the book.
create or replace function f_copiar_livro(p_lp integer)
returns integer
language plpgsql as $$
declare
    v_lp      lp%rowtype;
    v_linhas  integer := 0;
begin
    select * into v_lp from lp where lpcod = p_lp;
    if not found or coalesce(v_lp.lplpcod, 0) <= 0 or v_lp.lplpcod = p_lp then
        return 0;
    end if;
    insert into preco (acao, precocadhorario, precodisp, precoperccom, precolpcod, precoprocod, precovlvendafuturo,
                       precovlvendaatual, precomargideal, precopercdesc, precopercaum)
    select 'PRECIFICAÇÃO - CÓPIA DE LIVRO', now(), b.precodisp, b.precoperccom, p_lp, b.precoprocod,
           b.precovlvendafuturo * (1 + v_lp.lplpperc / 100),
           b.precovlvendaatual * (1 + v_lp.lplpperc / 100),
           case when v_lp.lpaplicmgideallpbase = 'S' then b.precomargideal else 0 end,
           case when v_lp.lpaplicdesclpbase = 'S' then b.precopercdesc else 0 end,
           case when v_lp.lpaplicaumlpbase = 'S' then b.precopercaum else 0 end
      from preco b
     where b.precolpcod = v_lp.lplpcod
    on conflict (precolpcod, precoprocod) do update set
           acao = excluded.acao,
           precodisp = excluded.precodisp,
           precoperccom = excluded.precoperccom,
           precovlvendafuturo = excluded.precovlvendafuturo,
           precovlvendaatual = excluded.precovlvendaatual,
           precomargideal = case when v_lp.lpaplicmgideallpbase = 'S' then excluded.precomargideal else preco.precomargideal end,
           precopercdesc = case when v_lp.lpaplicdesclpbase = 'S' then excluded.precopercdesc else preco.precopercdesc end,
           precopercaum = case when v_lp.lpaplicaumlpbase = 'S' then excluded.precopercaum else preco.precopercaum end;
    get diagnostics v_linhas = row_count;
    return v_linhas;
end
$$;
