/*
 * Turns parameter pairs into print-manager texts that differ only in their separator, and settles
 * the P_RCA pair for accumulated sales before it is written.
 */
#include "reports/windows/TextosGerenciadorVendas.h"

namespace {

// Only the value is encoded; the name goes out as it stands.
QString par(const QPair<QString, QString> &p) { return p.first + u'=' + CodificarValorImpressao(p.second); }

} // namespace

QString TextoParesTerminados(const TParametros &pares)
{
    QString texto;
    for (const auto &p : pares) texto += par(p) + u'&';
    return texto;
}

QString TextoParesUnidos(const TParametros &pares)
{
    QStringList partes;
    for (const auto &p : pares) partes << par(p);
    return partes.join(u'&');
}

QString TextoParesEspacados(const TParametros &pares)
{
    QStringList partes;
    for (const auto &p : pares) partes << par(p);
    return partes.join(u' ');
}

TParametros ParametrosVendasAcumuladas(const QList<TFiltroRelatorio> &filtros, const QList<TValorFiltro> &valores, int codigoRestrito)
{
    TParametros pares = ParametrosFiltros(filtros, valores, TDestinoParametros::Gerenciador);
    int filtroRca = -1;
    // Finds the filter's index because valores is read at the same position as filtros; the two
    // lists must run in parallel.
    for (qsizetype i = 0; i < filtros.size(); ++i)
        if (filtros.at(i).parametro == QLatin1String("P_RCA")) filtroRca = int(i);
    for (qsizetype i = 0; i < pares.size(); ++i) {
        if (pares.at(i).first != QLatin1String("P_RCA")) continue;
        if (codigoRestrito > 0) {
            pares[i].second = QString::number(codigoRestrito);
        } else if (filtroRca >= 0 && valores.at(filtroRca).texto.trimmed() == kTextoVarios && valores.at(filtroRca).descricao.trimmed().isEmpty()) {
            pares.removeAt(i);
        }
        // Stopping here also ends the loop after removeAt, which has shifted the later indexes.
        // Only the first P_RCA pair is handled.
        break;
    }
    return pares;
}
