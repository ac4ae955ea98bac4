-- Demo data: the sales report windows under "Relatórios"; two more logins to try the
-- accumulated sales with:
--   joao   / joao     the representative JOAO CARLOS, without the right to see others' sales
--                     (his accumulated sales open on his own code, locked)
--   marcos / marcos   the supervisor MARCOS ANTONIO, with that right
-- and the print manager's report layouts of accumulated sales, service invoices, the price
-- book and the discount audit.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (23901, 'Relação de Vendas', 800, '23901', 'formrelrelacaovenda', 'S', 'N'),
    (23902, 'Vendas Acumuladas', 800, '23902', 'formrelvenacum', 'S', 'N'),
    (23903, 'Débito/Crédito', 800, '23903', 'formreldebcred', 'S', 'N'),
    (23904, 'Relação de Nota Fiscal de Serviço', 800, '23904', 'formrelnfserv', 'S', 'N'),
    (23905, 'Impressão de Tabela de Preço', 800, '23905', 'formrellivropreco', 'S', 'N'),
    (23907, 'Evolução de Preço de Venda', 800, '23907', 'formrelevolprvenda', 'S', 'N'),
    (23908, 'Produto Sem Venda', 800, '23908', 'formrelprodutosemvenda', 'S', 'N'),
    (23909, 'Apuração de Desconto', 800, '23909', 'formreldesc', 'S', 'N'),
    (23910, 'Corte de Produto', 800, '23910', 'formrelcorteproduto', 'S', 'N'),
    (23911, 'Relação de Vendedor', 800, '23911', 'formrelrca', 'S', 'N'),
    (23912, 'Mapa de Vendas Por Filial', 800, '23912', 'formrelmapavendafilial', 'S', 'N'),
    (23913, 'Lista de Vendas por Endereço', 800, '23913', 'formrellistavendaendereco', 'S', 'N'),
    (23914, 'Lista de Clientes com Comodato', 800, '23914', 'formrellistaclientecomodato', 'S', 'N'),
    (23915, 'Comissão por Liquidez', 800, '23915', 'relcomissaoliquidez', 'S', 'N')
on conflict do nothing;

do $$
declare
    v_sup integer := (select parcod from par where pardes = 'MARCOS ANTONIO SUPERVISOR' limit 1);
    v_rca integer := (select parcod from par where pardes = 'JOAO CARLOS REPRESENTACOES' limit 1);
begin
    if v_sup is null or v_rca is null then
        return;
    end if;
    insert into usu (usulogin, ususenha, usufunparcod)
    select d.login, crypt(d.login, gen_salt('bf', 8)), d.parcod
      from (values ('joao', v_rca), ('marcos', v_sup)) d (login, parcod)
     where not exists (select 1 from usu u where trim(u.usulogin) = d.login);
    insert into usuemp (usuempfunparcod, usuempempparcod) values (v_rca, 1), (v_sup, 1) on conflict do nothing;
    insert into privesp (privespusucod, privespacao) values (v_sup, 'VISUALIZAR_VENDA_DE_TERCEIROS') on conflict do nothing;
end;
$$;

insert into priv (privusulogin, priva, privi, prive, privmenuform)
select l, 'N', 'N', 'N', k
from unnest(array['formrelrelacaovenda', 'formrelvenacum', 'formreldebcred', 'formrelnfserv', 'formrellivropreco',
                  'formrelmapavenda', 'formrelevolprvenda', 'formrelprodutosemvenda', 'formreldesc', 'formrelcorteproduto',
                  'formrelrca', 'formrelmapavendafilial', 'formrellistavendaendereco', 'formrellistaclientecomodato',
                  'relcomissaoliquidez']) k,
     unnest(array['joao', 'marcos']) l
where exists (select 1 from usu where trim(usulogin) = l)
on conflict do nothing;

insert into operacaogerimpr (opgerimprdescricao, opgerimprsigla)
select d.descricao, d.sigla
  from (values ('VENDAS ACUMULADAS', 'VENDA_ACUMULADA'), ('RELACAO DE NOTA FISCAL DE SERVICO', 'REL_NF_SERV'),
               ('TABELA DE PRECO', 'LIVRO_PRECO'), ('APURACAO DE DESCONTO', 'RELATORIO_DESCONTO')) d (descricao, sigla)
 where not exists (select 1 from operacaogerimpr o where o.opgerimprsigla = d.sigla);

insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)
select o.opgerimprcodigo, d.relatorio, d.arquivo, 'J', 'S'
  from (values ('VENDA_ACUMULADA', 'VENDAS ACUMULADAS', 'zb_venda_acumulada'),
               ('REL_NF_SERV', 'RELACAO DE NF DE SERVICO', 'zb_relacao_nf_servico'),
               ('LIVRO_PRECO', 'TABELA DE PRECO', 'zb_livro_preco'),
               ('RELATORIO_DESCONTO', 'APURACAO DE DESCONTO', 'zb_apuracao_desconto')) d (sigla, relatorio, arquivo)
  join operacaogerimpr o on o.opgerimprsigla = d.sigla
 where not exists (select 1 from gerimpr g where g.gerimpropgerimprcodigo = o.opgerimprcodigo);
