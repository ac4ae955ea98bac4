/*
 * Reads the registered printers and appends the given queues without comparing the two, so a queue
 * that is also registered under its own name is listed twice, the registered entry first.
 */
#include "framework/output/ListaImpressoras.h"

#include "framework/db/ConsultasSQL.h"

#include <QPrinterInfo>

QStringList ImpressorasDaMaquina() { return QPrinterInfo::availablePrinterNames(); }

QList<TImpressoraTexto> ListarImpressoras(const QStringList &daMaquina)
{
    QList<TImpressoraTexto> lista;
    auto q = AbrirConsulta(QStringLiteral("select * from impressora order by impr_nome"));
    for (q->primeiro(); !q->eof(); q->proximo())
        lista.append({q->texto(QStringLiteral("impr_nome")), q->texto(QStringLiteral("impr_porta"))});
    for (const QString &nome : daMaquina) lista.append({nome, nome});
    return lista;
}
