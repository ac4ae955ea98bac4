#pragma once
// The price-suggestion sheet of entry invoices ("Sugestão de Preço"): the invoices of a
// period, the ideal sale price of each item in a chosen price book from its real cost, the
// items whose cost moved more than a percentage, and the sheet of the marked invoices as
// 137-column text (dot-matrix or the desktop file "sugestao.txt") or as a drawn landscape page.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

class TSaidaTexto;
class TPaginaDesenhada;

struct TFiltroSugestaoPreco {
    QDate inicio, fim;
    QString fornecedor;       // as typed; a code above 0 narrows the list
    QString livro;            // as typed
    bool somenteNaoAtualizadas = true;
};

struct TRecusaSugestao {
    QString mensagem, caixa;   // the information shown and the box focused
};
std::optional<TRecusaSugestao> ValidarFiltrosSugestao(const TFiltroSugestaoPreco &filtro);

// The invoice list of the filter, for the company; values bound.
QString SQLNotasSugestao(const TFiltroSugestaoPreco &filtro, int empresa, QVariantList &valores);
// The items of an invoice (:0) in a price book (:1).
QString SQLItensSugestao();

// An item's values read and those computed from them.
struct TItemSugestao {
    QString referencia, descricao, embalagem;
    int produto = 0;
    Decimal master, multiplicador, quantidade, custoItem /* nficustoreal */, custoEstoque /* estcustoreal */;
    Decimal percComissao, aliqEfetiva, aliqIPI, aliqPIS, aliqCOFINS, despesaFixa, percFrete, margemIdeal, precoFuturo, precoAtual;
    // computed
    Decimal percFederal, pmz, vlVendaIdeal, margemFutura, margemAtual;
    bool destacar = false;
};
// The computed values; percentual is the cost difference that marks an item (text; not a
// number counts as 0).
void CalcularItemSugestao(TItemSugestao &item, const QString &percentual);

struct TParcelaSugestao {
    int numero = 0, cobranca = 0;
    QString cobrancaDes;
    Decimal valor;
    QDate vencimento;
};
struct TDocumentoSugestao {
    QString transportadora, operacaoDes;
    int operacao = 0;
    Decimal valor;
    QDate vencimento;
};
struct TNotaSugestao {
    int nfcod = 0, numero = 0, parceiro = 0, operacao = 0;
    QString serie, fornecedor, operacaoDes;
    QDateTime lancamento;
    Decimal valor;
    QList<TParcelaSugestao> parcelas;
    QList<TDocumentoSugestao> documentos;
    QList<TItemSugestao> itens;
};
// An invoice of the list with its instalments, other documents and items in the book.
TNotaSugestao CarregarNotaSugestao(int nfcod, int livro, int empresa, const QString &percentual);

struct TCabecalhoSugestao {
    QString empresa, livro, usuario;
    QDate inicio, fim;
    QDateTime emissao;
};

// The 137-column sheet: page header, then each invoice's section; to a printer the set-up
// codes first and a form feed after each invoice.
void ImprimirSugestaoTexto(TSaidaTexto &saida, const TCabecalhoSugestao &cabecalho, const QList<TNotaSugestao> &notas);
// The same sections on landscape pages in inches.
void DesenharSugestao(TPaginaDesenhada &pagina, const TCabecalhoSugestao &cabecalho, const QList<TNotaSugestao> &notas);
