#pragma once
// The accounting office's entries register as a printer file: its month and its entries.
#include "books/confrontation/LancamentoConfronto.h"

#include <QDate>
#include <QStringList>
#include <functional>

struct TPeriodoConfronto {
    QDate inicio;   // first day of the month (00:00:00)
    QDate fim;      // last day of the month (23:59:59)
};

struct TLivroEntradasLido {
    TPeriodoConfronto periodo;
    std::vector<TLancamentoConfronto> registros;   // in the listing's order, party 0
};

// Reads the listing's lines. A listing without a "FOLHA" line, or whose period is not a
// number, is refused with a message; nothing is looked up in the database here.
TLivroEntradasLido InterpretarLivroEntradasPRN(const QStringList &linhas);

// The party of an entry of the listing (0 when none): number, series, the file's CNPJ, period.
using TLocalizarParceiroEntrada = std::function<int(int numero, const QString &serie, const QString &cnpj,
                                                    const TPeriodoConfronto &periodo)>;
// The party among the period's entry invoices of the logged company, then its freight bills.
int LocalizarParceiroEntrada(int numero, const QString &serie, const QString &cnpj, const TPeriodoConfronto &periodo);

// Reads the file (a file that cannot be opened ends with its error), then accumulates every
// entry, with the logged company and its party, into the list. Returns the period.
TPeriodoConfronto LerLivroEntradasPRN(const QString &caminho, TListaLancamentos &lista, int empresa,
                                      const TLocalizarParceiroEntrada &localizar = LocalizarParceiroEntrada);

// Helpers shared by the listing readers: characters p..q (1-based) of a line, an integer
// (leading blanks allowed, anything else 0), an amount ("." thousands, "," decimals, else 0).
QString TrechoLinha(const QString &linha, int p, int q);
int InteiroTrecho(const QString &trecho);
Decimal ValorTrecho(const QString &trecho);
// The lines of a listing file (Latin-1 text, CR LF or LF).
QStringList LerLinhasListagem(const QString &caminho);
// The message of a listing without the line that gives its month.
QString MensagemSemPeriodoConfronto();
