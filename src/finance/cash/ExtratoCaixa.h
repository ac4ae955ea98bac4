#pragma once
// The cash statement without its window: the movement list of one, several or all boxes in
// a period with the running balance of each box through each day, the four summaries, the
// bank-statement lines of the period, and the labels (opening and closing balance of a single
// box, entries, exits, difference). Every filter is bound; multi-selections are integer arrays.
//
// The running balance of a row is its box's balance at the start of the row's day (every
// live movement of the box before that day counts, filtered or not) plus the listed rows of
// the same box and day up to it. Opening and closing balances are the box's balance at the
// start of the first day and at the end of the last day of the period.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <optional>

class TBancoDados;
class TRelatorioJasper;

struct TFiltrosExtrato {
    QDate de, ate;
    bool porLancamento = false;   // the period by launch date; by conciliation date otherwise
    QList<int> caixas, cobrancas, empresas, centrosCusto;
    int conta = 0, parceiro = 0;
    QString documento;            // LIKE pattern on the invoice number, as typed
    std::optional<Decimal> valorDe, valorAte;   // applied only when both are given
};

struct TSaldosExtrato {
    Decimal saldoInicial, saldoFinal, entradas, saidas;
    Decimal diferenca() const { return entradas - saidas; }
};

// Which summary of the statement.
enum class TResumoExtrato { Conta, GrupoConta, CentroCusto, Caixa };

class TExtratoCaixa {
public:
    // The movement list, ordered by conciliation date and movement code.
    static TFiltroSQL SQLMovimentos(const TFiltrosExtrato &f);
    // The export: the listed movements with the account's codes and the document's dates, the
    // running balance and the totals of the list.
    static TFiltroSQL SQLExportacao(const TFiltrosExtrato &f);
    // A summary, always by conciliation date; the cost-centre filter does not narrow it.
    static TFiltroSQL SQLResumo(const TFiltrosExtrato &f, TResumoExtrato resumo);
    // The bank-statement lines of the period summed by day and type with what is reconciled.
    static TFiltroSQL SQLOfx(const TFiltrosExtrato &f);
    // The single lines of one type ("C" / "D") over the whole period, balance lines left out.
    static TFiltroSQL SQLOfxDetalhe(const TFiltrosExtrato &f, const QString &tipo);

    // The labels: opening and closing balance only when one box is chosen (else 0), entries
    // and exits of the listed movements.
    static TSaldosExtrato Saldos(const TFiltrosExtrato &f, TBancoDados *banco = nullptr);
    // The report a print button asks for ("&Resumo" or "&Imprimir", layout 1 or 2) and its
    // parameters in the report's order; lists of codes go comma-separated.
    static QString NomeRelatorio(bool resumo, int layout);
    static void ParametrosRelatorio(TRelatorioJasper &r, const TFiltrosExtrato &f, int layout);
    // The balance of a box at the start of a day.
    static Decimal SaldoAnterior(int caixa, const QDate &dia, TBancoDados *banco = nullptr);
};
