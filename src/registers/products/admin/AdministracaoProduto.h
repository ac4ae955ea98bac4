#pragma once
// Bulk administration of products: the list of the logged company's products picked by the
// filters (with the principal packaging and supplier), and one set of changes written to
// every ticked product: classification, NCM, CEST, family, brand, commission category,
// application, stock address, availability, PIS/COFINS and IPI codes, credit flags, the
// supplier's other expenses and a main or alternative supplier. Only what the user filled is
// written, each product keeps its own values elsewhere, and every ticked product changes in
// one transaction, or none.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// "Indiferente"/"Sim"/"Não" of the filters; "Não se aplica"/"Vende"/"Não Vende" and the like
// of the changes.
enum class TEscolhaAdmProduto { Indiferente, Sim, Nao };
// "Fora de Linha": "Ativos", "Fora de Linha", "Todos".
enum class TForaLinhaAdmProduto { Ativos, ForaDeLinha, Todos };
// "Ordenação".
enum class TOrdemAdmProduto { Descricao, Codigo, Referencia, NCM };
// "Campo" of "Busca Avançada".
enum class TCampoBuscaAdmProduto { Descricao, Embalagem, NCM, NatReceita, Referencia };
// "Status de Venda": "Todos", "Nunca Vendido", "Ultimos X Dias" (with "Dias").
enum class TStatusVendaAdmProduto { Todos, NuncaVendido, UltimosDias };

struct TFiltroAdmProduto {
    QString fornecedor, ncm, cest, departamento, secao, categoria, subcategoria, catComissao, aplicacao;
    QString cstPisCofins, familia, marca;
    QString grupoTrib;   // the group of the product's rule, else of its NCM's, in the company's own state
    QString endResumido, endRua, endDeposito, endNivel, endPredio, endApto;
    TEscolhaAdmProduto possuiNCM = TEscolhaAdmProduto::Indiferente;
    TEscolhaAdmProduto possuiCEST = TEscolhaAdmProduto::Indiferente;
    TEscolhaAdmProduto dispVenda = TEscolhaAdmProduto::Indiferente;
    TEscolhaAdmProduto dispFV = TEscolhaAdmProduto::Indiferente;
    TEscolhaAdmProduto b2b = TEscolhaAdmProduto::Indiferente;
    QString trecho;
    TCampoBuscaAdmProduto campoBusca = TCampoBuscaAdmProduto::Descricao;
    TForaLinhaAdmProduto foraLinha = TForaLinhaAdmProduto::Todos;
    TStatusVendaAdmProduto statusVenda = TStatusVendaAdmProduto::Todos;
    QString dias;   // of "Ultimos X Dias"
    TOrdemAdmProduto ordem = TOrdemAdmProduto::Descricao;
    QString limite = QStringLiteral("1000");
};

// The grid's statement for the company: one row per product, tick column "chk" blank. Every
// typed value travels as a parameter; a code that is not a number is refused (Excecao) naming
// the field.
// Besides the product, its packaging, supplier, classification and address, each row carries
// the taxation of a sale inside the company's own state: the group of the product's rule, else
// of its NCM's, for the company's regime (`uf`, `gtcod`, `FigTributaria`, `CSTicms`,
// `AliqICMS`, `ReducaoICMS`, `MVA`, both FCP rates) and the PIS/COFINS rates of its code.
TFiltroSQL SQLSelecaoAdmProduto(const TFiltroAdmProduto &f, int empresa);
// The same products (filters, order and limit) with the taxes of the item of their last entry
// invoice; a product without a last entry is left out. Column names are the export's headings.
TFiltroSQL SQLEntradaAdmProduto(const TFiltroAdmProduto &f, int empresa);

struct TAlteracoesAdmProduto {
    // typed codes: written when a number above 0
    QString departamento, secao, categoria, subcategoria, familia, marca, catComissao, aplicacao;
    QString ncm, cest;          // written when not blank
    bool apagarCest = false;    // "Apagar": clears the CEST (after a typed one)
    QString endResumido;        // written when not blank
    QString endDeposito, endRua, endPredio, endNivel, endApto;   // numbers: written when above 0
    QString cstPisCofins, cstIpi;
    QString aliqIpi;            // typed with a decimal comma: written when above 0
    TEscolhaAdmProduto dispVenda = TEscolhaAdmProduto::Indiferente;   // Sim: 'S' ("Vende")
    TEscolhaAdmProduto dispFV = TEscolhaAdmProduto::Indiferente;
    TEscolhaAdmProduto b2b = TEscolhaAdmProduto::Indiferente;
    TEscolhaAdmProduto foraLinha = TEscolhaAdmProduto::Indiferente;  // Sim: 'S' ("Fora de Linha"), Nao: 'N' ("Ativos")
    TEscolhaAdmProduto aproveitaCredIpi = TEscolhaAdmProduto::Indiferente;
    TEscolhaAdmProduto aproveitaCredIcms = TEscolhaAdmProduto::Indiferente;
    // the supplier's other expenses: the amount (decimal comma) and its kind ('P' or 'V'),
    // written together when the amount is filled
    QString outrasDespForn;
    QString outrasDespFornTipo = QStringLiteral("P");
    QString fornecedor;         // typed supplier code
    bool fornecedorPrincipal = false;
};

// The values the changes write, checked before anything is written: codes must exist, the
// NCM and CEST must be registered, the numbers must read with the decimal comma.
struct TValoresAdmProduto {
    std::optional<int> departamento, secao, categoria, subcategoria, familia, marca, catComissao, aplicacao, fornecedor;
    std::optional<int> endDeposito, endRua, endPredio, endNivel, endApto;
    std::optional<QString> ncm, cest;
    std::optional<Decimal> aliqIpi, outrasDespForn;
};
TValoresAdmProduto ValidarAlteracoesAdmProduto(const TAlteracoesAdmProduto &a, int empresa);

// Writes the changes to the ticked products of the company, set-based, in one transaction
// owned by dono; the products are locked in code order first, so two users applying at once
// take turns. A product gone meanwhile or any failure rolls everything back and raises.
// Answers the number of products changed. Nothing ticked: "Informe os Produtos para alteração."
int AplicarAlteracoesAdmProduto(const void *dono, int empresa, const QList<int> &produtos, const TAlteracoesAdmProduto &a);
