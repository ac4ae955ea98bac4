/*
 * Builds a lot's description as a single line of text, leaving out the batch or the laboratory
 * when it is blank.
 */
#include "registers/products/records/Lote.h"

QString MontarDescricaoLote(const QString &partida, const QDate &fabricacao, const QDate &vencimento, const QString &laboratorio)
{
    QString d;
    if (!partida.trimmed().isEmpty()) d = QStringLiteral("LOTE: ") + partida.trimmed();
    // Without a batch the text starts with this space. An invalid date leaves its label with
    // nothing after it.
    d += QStringLiteral(" Dt. Fab.: ") + fabricacao.toString(QStringLiteral("dd/MM/yyyy"));
    d += QStringLiteral(" Dt. Vencto.: ") + vencimento.toString(QStringLiteral("dd/MM/yyyy"));
    if (!laboratorio.trimmed().isEmpty()) d += QStringLiteral(" Laboratório: ") + laboratorio.trimmed();
    return d;
}
