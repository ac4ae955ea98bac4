-- Demo data of the receivables register: the manual titles typed by hand carry the first
-- portfolio, their instalments are effectivated ("E", each has its open document) with the
-- issue date as competence, and their documents sit in that portfolio, so the portfolio
-- transfer and the settlement find them as they find a title typed in the window.
do $$
declare
    v_cart integer := (select min(cartcod) from carteiras);
begin
    if v_cart is null then
        return;
    end if;
    update cpr set cpr_cart_codigo = v_cart
     where cprmodg = 'MA' and cprtipo = 'CRO' and cprempparcod = 1 and cprdocnum between 74001 and 74099 and cpr_cart_codigo is null;
    update cprpg set cprpgsta = 'E', cprpg_d_competencia = cast(cprdemi as date)
      from cpr
     where cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod and cprmodg = 'MA' and cprtipo = 'CRO' and cprempparcod = 1
       and cprdocnum between 74001 and 74099 and cprpgsta = 'A';
    update doc set doc_cart_codigo = v_cart
      from cde join cpr on cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod
     where cdedoccod = doccod and cdecprpgcprempparcod = docempparcod and cprmodg = 'MA' and cprtipo = 'CRO' and cprempparcod = 1
       and cprdocnum between 74001 and 74099 and doc_cart_codigo is null;
end $$;
