#pragma once
// The code lookups of the stock, product, purchase, production and logistics report windows
// (describe SELECT by ":0", list SELECT by a "like :0" pattern; ":1" the logged company where
// the filter binds it).
#include "reports/windows/ConstrucaoFiltros.h"

namespace LookupsEstoque {

using ConstrucaoFiltros::TSQLLookup;

TSQLLookup MarcaEmLinha();          // brands with a product whose stock row is in line
TSQLLookup MarcaEmLinhaOuSemEstoque();   // ... or with no stock row at all
TSQLLookup MarcaCodigo();           // listed as Código / Descrição
TSQLLookup FamiliaCodigo();         // listed as Código / Descrição
TSQLLookup FamiliaDeProdutos();     // families used by a product
TSQLLookup Aplicacao();
TSQLLookup AplicacaoSemTitulos();
TSQLLookup ProdutoReferencia();     // code, description, reference
TSQLLookup ProdutoDaEmpresa();      // with a supplier row of the company ":1", per packaging
TSQLLookup FornecedorPrincipal();   // main suppliers of some product (fpe)
TSQLLookup OrdemProducao();         // described by its status
TSQLLookup MotoristaAtivo();        // any driver described, active ones listed
TSQLLookup DepartamentoCodigo();    // listed as Codigo / Descrição
TSQLLookup DepartamentoCadastro();  // listed as Código / Descrição

} // namespace LookupsEstoque
