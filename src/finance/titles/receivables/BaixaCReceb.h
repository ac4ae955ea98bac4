#pragma once
// What the settlement window of the receivables list computes: the rows of the marked
// documents (with the interest suggested by f_calc_juros when the company asks for it), the
// interest of a payment date, and the discount, interest and paid value kept consistent as
// the user types one of them.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

class TBancoDados;

// The SELECT of the rows: :0 the company, :1 the document codes as an integer array.
QString SQLDocumentosBaixaCReceb(bool sugerirJuros);
// "1,2,3" into codes; anything but comma-separated numbers is refused (Excecao).
QList<int> CodigosDocumentosBaixa(const QString &lista);

// The interest (with the fine) of a document paid on the date, by f_calc_juros.
Decimal JurosBaixaCReceb(int empresa, const QDate &vencimento, const Decimal &valor, const QDate &pagamento, TBancoDados *banco = nullptr);

struct TValoresBaixa {
    Decimal valor, desconto, juros, pago;   // docv, docdescb, docjurosb, valor_pag
};

// The others after the user left the cell of the column ("docdescb", "docjurosb" or
// "valor_pag"): a discount or interest gives the paid value; a paid value below the value is
// a discount, above it an interest.
void RecalcularValoresBaixa(const QString &coluna, TValoresBaixa &v);
