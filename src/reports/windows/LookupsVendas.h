#pragma once
// The code lookups of the sales report windows (describe SELECT by ":0", list SELECT by a
// "like :0" pattern), beside the shared ones of ConstrucaoFiltros.
#include "reports/windows/ConstrucaoFiltros.h"

namespace LookupsVendas {

using ConstrucaoFiltros::TSQLLookup;

TSQLLookup ClienteFantasia();      // described and listed by the trade name, ordered by name
TSQLLookup ClienteComFantasia();   // code, name and trade name
TSQLLookup Supervisor();           // every supervisor
TSQLLookup SupervisorAtivo();      // supervisors whose party is not inactive
TSQLLookup SupervisorRCA();        // described through sup_parcod, listed as Codigo/Descrição
TSQLLookup Motorista();
TSQLLookup VeiculoPlaca();         // the code is the plate (letters allowed)
TSQLLookup PrestadorServico();
TSQLLookup FornecedorLivro();      // code, name, trade name and CNPJ
TSQLLookup FornecedorProduto();    // parties that supply products (fpe)
TSQLLookup FornecedorCompleto();   // with CNPJ, IE, municipality and state
TSQLLookup Promotor();
TSQLLookup Produto();              // with its packagings
TSQLLookup ProdutoSimples();
TSQLLookup ProdutoReferencia();
TSQLLookup ProdutoServico();
TSQLLookup OperacaoServico();      // service operations, active
TSQLLookup CategoriaVendedor();
TSQLLookup Marca();
TSQLLookup Familia();
TSQLLookup FamiliaComProdutos();
TSQLLookup Aplicacao();
TSQLLookup PDV();
TSQLLookup LivroPreco();
TSQLLookup Departamento();
TSQLLookup DepartamentoMapa();
TSQLLookup VendedorAtivo();        // active representatives, by rcaparcod
TSQLLookup VendedorCodigo();       // every representative, listed as Codigo/Descricao
TSQLLookup AreaVendaCodigo();
TSQLLookup GrupoClienteCodigo();
TSQLLookup LocalidadeSimples();
TSQLLookup RamoAtividade();
TSQLLookup UF();
TSQLLookup Municipio();
TSQLLookup Rota();
TSQLLookup ClienteDesconto();

} // namespace LookupsVendas
