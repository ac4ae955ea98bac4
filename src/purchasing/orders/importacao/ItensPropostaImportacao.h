#pragma once
// The items and expenses of an import proposal while it is typed, without its window: an
// item of a product already present changes that row, a removed item renumbers the others,
// an expense of a kind already present replaces it, and the totals panel; the resolution of
// a typed product code among the products the supplier supplies, the product's packaging
// data, the CFOP origin letter and the fiscal prefill of the item dialog.
#include "purchasing/orders/importacao/GravacaoPropostaImportacao.h"

#include <optional>

// Position (0-based, the item's piiseq − 1) of the item of the product; -1 when none.
int PosicaoItemDoProduto(const QList<TItemPropostaImportacao> &itens, int produto);
// Changes the item of the same product, or appends it; returns its position.
int IncluirOuAlterarItem(QList<TItemPropostaImportacao> &itens, const TItemPropostaImportacao &item);
// Removes the item at the position; the following ones move up (positions 1..n again).
void ExcluirItem(QList<TItemPropostaImportacao> &itens, int posicao);

// An expense of a kind already present replaces that one's exchange and value (keeping its code).
void IncluirOuAlterarDespesa(QList<TDespesaPropostaImportacao> &despesas, const TDespesaPropostaImportacao &despesa);
Decimal TotalDespesas(const QList<TDespesaPropostaImportacao> &despesas);

struct TTotaisProposta {
    Decimal valorProdutos, taxaFornecedor, frete, taxaOrigem, valorAduaneiro, desconto, isento, outrasDespesas,
        despesasNaoRateadas, seguro, ipi, ii, pis, cofins, siscomex, bcIcms, valorIcms;
};
TTotaisProposta SomarTotaisProposta(const QList<TItemPropostaImportacao> &itens);
// The item list's unit cost ("vlCusto"): (value + IPI + expenses not apportioned + other
// expenses + supplier's other expenses + freight + freight bill + insurance + ICMS ST −
// discount) / quantity; nothing without a quantity.
std::optional<Decimal> CustoUnitarioItemProposta(const TItemPropostaImportacao &item);

enum class ModoBuscaProduto { Produto, Referencia, CodigoBarras }; // "Pro.", "Ref.", "C.B."
ModoBuscaProduto ProximoModoBusca(ModoBuscaProduto modo);
QString LegendaModoBusca(ModoBuscaProduto modo);
ModoBuscaProduto ModoBuscaDaLegenda(const QString &legenda); // "Pro." for an unknown caption

struct TProdutoResolvido {
    int produto = 0;
    QString descricao;
    int quantidadeEmbalagens = 0;
    int embalagem = 0; // set when the product has exactly one packaging for entries
};
// The product of the typed text among the products the supplier supplies in the company,
// with its packagings available for entries; nothing when not found.
std::optional<TProdutoResolvido> ResolverProdutoDigitado(ModoBuscaProduto modo, const QString &texto, int fornecedor,
                                                        int empresa);
// The list statements of the supplier's products and of one product's packagings: ":0" is the
// description pattern, the parameters are bound after it.
struct TListaProdutos {
    QString sql;
    QVariantList parametros;
};
TListaProdutos SqlListaProdutosFornecedor(int fornecedor, int empresa);
TListaProdutos SqlListaEmbalagensProduto(int produto, int fornecedor, int empresa);

struct TInfoProduto {
    int produto = 0, embalagem = 0;
    QString descricao, referencia, descricaoEmbalagem, unidade;
    Decimal multiplicador; // the supplier's fpemult
};
std::optional<TInfoProduto> LerInfoProduto(int produto, int embalagem, int fornecedor, int empresa);

// "E" same state, "F" supplier abroad ("EX" or no state), "I" another state.
QString OrigemCFOPProposta(const QString &ufFornecedor, const QString &ufEmpresa);

struct TFiscalAnterior {
    int cfop = 0;
    QString cst;
};
// CFOP and CST of ICMS of the newest non-excluded import entry (operation type "IM") of the
// product, packaging, supplier and company.
std::optional<TFiscalAnterior> FiscalDaUltimaImportacao(int produto, int embalagem, int fornecedor, int empresa);
