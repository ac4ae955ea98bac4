#pragma once
// The selection of the wholesale price formation: the product list (one row per product, read
// in pages) and the price list (one row per price book and product of a page), from the
// filters of the filter frame. One fixed statement template; every typed value is bound (code
// lists as integer arrays), and the value and comparison expressions come from fixed lists.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"
#include "pricing/formation/LinhaPrecificacao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

// The six comparable values ("Preço Atual" ... "Margem Ideal"), in the combos' order.
enum class TValorFiltroPreco { PrecoAtual = 0, PrecoFuturo, PrecoIdeal, MargemAtual, MargemFutura, MargemIdeal };
// "Igual", "Diferente", "Maior que:", "Menor que:", "Maior ou igual a:", "Menor ou igual a:"
enum class TOperadorComparacao { Igual = 0, Diferente, Maior, Menor, MaiorOuIgual, MenorOuIgual };
// the value-range frame's kinds: "Maior ou igual a:", "Inferior ou igual a:", "Entre:"
enum class TFaixaValor { MaiorOuIgual = 0, MenorOuIgual, Entre };

struct TFiltrosPrecificacao {
    QList<int> produtos;              // empty: any
    int familia = 0, subcategoria = 0, categoria = 0, secao = 0, departamento = 0, marca = 0, aplicacao = 0, fornecedor = 0;
    std::optional<std::pair<QDate, QDate>> dataUltimaEntrada;
    std::optional<std::pair<QDate, QDate>> dataAlteracaoPreco;
    // range on one value
    std::optional<TValorFiltroPreco> campoFaixa;
    TFaixaValor faixa = TFaixaValor::MaiorOuIgual;
    Decimal faixaDe, faixaAte;
    // comparison of two values
    std::optional<TValorFiltroPreco> comparaA, comparaB;
    TOperadorComparacao operador = TOperadorComparacao::Igual;
    QList<int> empresas;              // stock rows' companies
    QString uf;                       // books' state
    QList<int> livros;
    int rca = 0, grupoCliente = 0;    // books used by active customers of the rep and/or group
    bool apenasMarcados = false;      // "Apenas produtos marcados no livro"
    // the price filters' computed values by the retail books' loads (no IPI, the company's
    // fixed expenses); the retail book pricing sets it
    bool varejo = false;
};

struct TProdutoPrecificacao {
    int procod = 0;
    QString proref, prodes, uvedes, proncm, marcasdes, uvecodbar;
    Decimal qtdeTotal;   // stock of the current company
};

// The product list statement, ordered by description (no limit).
TFiltroSQL ConsultaProdutosPrecificacao(const TFiltrosPrecificacao &f, int empresaAtual);
// A page of the product list.
std::vector<TProdutoPrecificacao> LerProdutosPrecificacao(const TFiltrosPrecificacao &f, int empresaAtual, int limite,
                                                          int deslocamento);
int ContarProdutosPrecificacao(const TFiltrosPrecificacao &f, int empresaAtual);

// The price list of some products, by product, linked books last, book description.
std::vector<TLinhaPrecificacao> LerPrecosPrecificacao(const TFiltrosPrecificacao &f, const QList<int> &produtos);

// The (product, book) pairs of the whole selection ("select procod, lpcod ..."), for the instant
// bulk changes to join to.
TFiltroSQL ConsultaParesPrecificacao(const TFiltrosPrecificacao &f, int empresaAtual);

// The price list of a retail book pricing: every (book, product) pair of the filters in one
// read, by product description, derived books last, book description. The product and stock
// conditions hold for the pair's own stock row (the supplier is the last entry's one).
// empresaDosLivros: the company of every book of the filters, when they share one (0: not
// known); its stock rows are then named by their company as well, so the server estimates
// them by the stock rows' own statistics rather than through the join to the few books.
TFiltroSQL ConsultaPrecosLivro(const TFiltrosPrecificacao &f, int empresaDosLivros = 0);
std::vector<TLinhaPrecificacao> LerPrecosLivro(const TFiltrosPrecificacao &f);

// The expression of a comparable value over the pair's columns (fixed texts). The computed
// ones (ideal price, current and future margin) rest on the stock row's real cost and the
// loads commission, book freight, unreduced ICMS, PIS and COFINS; the wholesale adds IPI and
// the row's fixed expenses, the retail (varejo) the company's fixed expenses.
QString ExpressaoValorFiltro(TValorFiltroPreco v, bool varejo = false);
