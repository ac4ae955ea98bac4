/*
 * Reads the loadings or production orders a consolidated report can cover and turns the marked
 * ones into a code list. EmpresaSelecao's result goes into the filter's empresa, LerSelecao fills
 * the rows, and CodigosMarcados works on them once marcada has been set. An empty result there is
 * the case MensagemNenhumaMarcada has words for.
 */
#include "reports/windows/SelecaoConsolidada.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <algorithm>

int EmpresaSelecao(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const int codigo = t.toInt(&ok);
    // Text that overflows an int fails toInt as letters do, and "-5" is refused by the second
    // test.
    if (!ok || codigo < 0) throw Excecao(MensagemEmpresaSelecaoInvalida);
    return codigo;
}

QList<TLinhaSelecao> LerSelecao(TTipoSelecao tipo, const TFiltroSelecao &filtro)
{
    // the date and company conditions are parameters: 'S' skips the period, 0 every company
    const QString periodo = QStringLiteral(" and (:0 = 'S' or cast(%1 as date) between cast(:1 as date) and cast(:2 as date))");
    const QString empresa = QStringLiteral(" and (cast(:3 as integer) = 0 or %1 = cast(:3 as integer))");
    // The loading branch has no where, so the appended conditions extend its join's on clause.
    // Coalesce keeps orders with a null opsta, which "not in" would drop. Production orders select
    // an empty pardes so that one reading loop serves both kinds.
    const QString sql =
        tipo == TTipoSelecao::Carregamentos
            ? QStringLiteral("select carcod as codigo, pardes, carcadhorario as data from car join par on carmotparcod=parcod") +
                  periodo.arg(QStringLiteral("carcadhorario")) + empresa.arg(QStringLiteral("carempparcod")) + QStringLiteral(" order by carcod")
            : QStringLiteral("select opcod as codigo, cast('' as varchar) as pardes, opcadhorario as data from op "
                             "where coalesce(opsta, '') not in ('EX','PD')") +
                  periodo.arg(QStringLiteral("opcadhorario")) + empresa.arg(QStringLiteral("opempparcod")) + QStringLiteral(" order by opcod");
    auto q = AbrirConsulta(sql, QVariantList{filtro.qualquerData ? QStringLiteral("S") : QStringLiteral("N"), filtro.de, filtro.ate, filtro.empresa});
    QList<TLinhaSelecao> linhas;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLinhaSelecao l;
        l.codigo = q->inteiro(QStringLiteral("codigo"));
        l.motorista = q->texto(QStringLiteral("pardes"));
        l.data = q->dataHora(QStringLiteral("data"));
        linhas << l;
    }
    return linhas;
}

QString CodigosMarcados(const QList<TLinhaSelecao> &linhas)
{
    QList<int> codigos;
    for (const TLinhaSelecao &l : linhas)
        if (l.marcada) codigos << l.codigo;
    // Must come before the "0" prefix, or no marks would give "0" instead of an empty text. Marked
    // codes 12 and 7 give "0,7,12".
    if (codigos.isEmpty()) return {};
    std::sort(codigos.begin(), codigos.end());
    QString texto = QStringLiteral("0");
    for (int c : codigos) texto += u',' + QString::number(c);
    return texto;
}

QString MensagemNenhumaMarcada(TTipoSelecao tipo)
{
    return tipo == TTipoSelecao::Carregamentos ? QStringLiteral("Selecione ao menos um Carregamento.")
                                               : QStringLiteral("Selecione ao menos uma Ordem de Produção.");
}
