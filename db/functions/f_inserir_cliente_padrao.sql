-- Defaults of a new customer from the company settings for new customers: the price book of
-- each company (confclipadraolp) and the charge types (confclipadraotc), each only when the
-- customer has none of its own. Returns what it did in one line.
create or replace function f_inserir_cliente_padrao(p_cliparcod integer, out fccpmens text)
language plpgsql as $$
declare
    v_livros integer := 0;
    v_tipos  integer := 0;
begin
    if not exists (select 1 from cli where cliparcod = p_cliparcod) then
        fccpmens := 'Cliente ' || p_cliparcod || ' não encontrado.';
        return;
    end if;
    if not exists (select 1 from clilp where clilpcliparcod = p_cliparcod) then
        insert into clilp (clilpcliparcod, clilpempparcod, clilplpcod, clilpcadhorario, clilpacao)
        select p_cliparcod, ccplpempparcod, ccplplpcod, localtimestamp, 'CLIENTE PADRAO'
          from confclipadraolp
         where ccplplpcod > 0;
        get diagnostics v_livros = row_count;
    end if;
    if not exists (select 1 from clitc where clitccliparcod = p_cliparcod) then
        insert into clitc (clitccliparcod, clitctccod, clitcseq)
        select p_cliparcod, ccptctccod, row_number() over (order by ccptcseq, ccptctccod)
          from confclipadraotc;
        get diagnostics v_tipos = row_count;
    end if;
    fccpmens := 'Livros de preço: ' || v_livros || '; tipos de cobrança: ' || v_tipos || '.';
end;
$$;
