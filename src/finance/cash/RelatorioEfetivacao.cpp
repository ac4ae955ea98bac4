/*
 * Produces the effectivation report as an HTML table and registers it with the print manager. When
 * the report is requested, the registered callback turns the text parameters into a filter,
 * HtmlRelatorioEfetivacao queries the loadings and accumulates totals in a single pass, and the
 * result is placed in a QTextDocument under the company heading. An empty body is the signal that
 * nothing matched; the callback then shows a message and returns no document. The subtotals by
 * driver depend on the query's ordering by parfan.
 */
#include "finance/cash/RelatorioEfetivacao.h"

#include "finance/cash/ConsultasEfetivacao.h"
#include "framework/core/Decimal.h"
#include "framework/data/DataSet.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"

#include <QTextDocument>

namespace {

// Database text goes through here so that a name containing & or < is shown as typed and not read
// as markup.
QString EscaparEf(const QString &t) { return t.toHtmlEscaped(); }

QString LinhaRelEf(const QStringList &celulas, bool negrito = false)
{
    QString r = QStringLiteral("<tr>");
    // The last three cells are the amounts and are right-aligned: indexes 4 to 6 of a seven-cell
    // row, 1 to 3 of a four-cell row. The four strings go to a single arg call, so a cell whose
    // text contains %1 is not substituted again.
    for (int i = 0; i < celulas.size(); ++i)
        r += QStringLiteral("<td%1>%2%3%4</td>")
                 .arg(i >= celulas.size() - 3 ? QStringLiteral(" align=\"right\"") : QString(), negrito ? QStringLiteral("<b>") : QString(),
                      EscaparEf(celulas[i]), negrito ? QStringLiteral("</b>") : QString());
    return r + QStringLiteral("</tr>");
}

} // namespace

TFiltroRelatorioEfetivacao FiltroRelatorioEfetivacao(const QString &dtde, const QString &dtate, const QString &mot, const QString &car,
                                                     const QString &grupo, const QString &situacao)
{
    TFiltroRelatorioEfetivacao f;
    // Text that is empty or not in this format gives an invalid date, which the query later treats
    // as an open end of the period.
    f.de = QDate::fromString(dtde, QStringLiteral("yyyy-MM-dd"));
    f.ate = QDate::fromString(dtate, QStringLiteral("yyyy-MM-dd"));
    // Empty or non-numeric text converts to 0, which means no restriction.
    f.motorista = mot.toInt();
    f.carregamento = car.toInt();
    // Out-of-range choices are pulled to the nearest valid one: "7" becomes 3, and "abc" converts
    // to 0 and becomes 1.
    f.grupo = qBound(1, grupo.isEmpty() ? 1 : grupo.toInt(), 3);
    f.situacao = qBound(1, situacao.isEmpty() ? 1 : situacao.toInt(), 3);
    return f;
}

QString HtmlRelatorioEfetivacao(const TFiltroRelatorioEfetivacao &f)
{
    TFiltrosCarregamentos filtros;
    // The report and the loadings query number the situation differently: 2 here is 1 there, 3 is
    // 0, and 1 (all) is 2.
    filtros.situacao = f.situacao == 2 ? 1 : f.situacao == 3 ? 0 : 2;
    // The shared query is wrapped so that the report's own conditions apply to its result columns.
    // The wrapper's placeholders start at :4, after those of the inner query. Casting the
    // timestamp to a date keeps the whole last day, so a loading registered at 23:30 is still
    // included.
    TDataSet ds(QStringLiteral("select * from (") + SQLCarregamentosEfetivacao() +
                QStringLiteral(") l where cast(l.carcadhorario as date) between cast(:4 as date) and cast(:5 as date)"
                               " and (cast(:6 as integer) = 0 or l.carmotparcod = cast(:7 as integer))"
                               " and (cast(:8 as integer) = 0 or l.carcod = cast(:9 as integer))"
                               " order by l.parfan, l.carcod"));
    // a period left open reaches every day
    const QDate de = f.de.isValid() ? f.de : QDate(1900, 1, 1);
    const QDate ate = f.ate.isValid() ? f.ate : QDate(9999, 12, 31);
    // Order matters: the inner query's values come first, then the period. Driver and loading are
    // each passed twice, once for the "= 0" test that switches the condition off and once for the
    // comparison.
    ds.definirParametros(ValoresCarregamentosEfetivacao(filtros) +
                         QVariantList{de, ate, f.motorista, f.motorista, f.carregamento, f.carregamento});
    ds.abrir();
    if (ds.vazio()) return QString();
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"2\">");
    const bool porCarregamento = f.grupo == 1;
    const bool porMotorista = f.grupo == 2;
    html += LinhaRelEf(porCarregamento ? QStringList{QStringLiteral("Carreg"), QStringLiteral("Horário"), QStringLiteral("Motorista"),
                                                     QStringLiteral("Situação"), QStringLiteral("Vl.Total"), QStringLiteral("Vl.Efetivado"),
                                                     QStringLiteral("Vl.Aberto")}
                                       : QStringList{QStringLiteral("Motorista"), QStringLiteral("Vl.Total"), QStringLiteral("Vl.Efetivado"),
                                                     QStringLiteral("Vl.Aberto")},
                       true);
    Decimal total, efetivado, aberto, mt, me, ma;
    QString motorista;
    bool primeiro = true;
    // Closes the current driver: writes the subtotal row when grouping by driver, then clears the
    // three subtotals. Before the first row there is no driver yet, so nothing is written.
    const auto fecharMotorista = [&] {
        if (!primeiro && porMotorista) html += LinhaRelEf({motorista, mt.paraTextoBR(2), me.paraTextoBR(2), ma.paraTextoBR(2)});
        mt = me = ma = Decimal();
    };
    for (ds.primeiro(); !ds.eof(); ds.proximo()) {
        const QString m = ds.campo(QStringLiteral("parfan")).texto();
        // A change of name closes the previous group, which must happen before motorista is
        // overwritten. With rows Ana 100, Ana 50 and Beto 30, the third row writes Ana with 150,
        // and Beto's 30 waits for the call after the loop.
        if (primeiro || m != motorista) {
            fecharMotorista();
            motorista = m;
            primeiro = false;
        }
        const Decimal vl = ds.campo(QStringLiteral("vl")).decimal(), ve = ds.campo(QStringLiteral("vlefet")).decimal(),
                      va = ds.campo(QStringLiteral("vlaberto")).decimal();
        mt += vl;
        me += ve;
        ma += va;
        total += vl;
        efetivado += ve;
        aberto += va;
        if (porCarregamento)
            html += LinhaRelEf({QString::number(ds.campo(QStringLiteral("carcod")).inteiro()),
                                ds.campo(QStringLiteral("carcadhorario")).dataHora().toString(QStringLiteral("dd/MM/yyyy hh:mm")), m,
                                ds.campo(QStringLiteral("situacao")).texto(), vl.paraTextoBR(2), ve.paraTextoBR(2), va.paraTextoBR(2)});
    }
    // The loop closes a driver only when the next one appears, so the last one is closed here.
    fecharMotorista();
    // By loading, three blank cells follow the label so that the totals land under the amount
    // columns: 1 + 3 + 3 makes the seven of the header. In the general grouping, the header and
    // this row are the whole table.
    QStringList totais{QStringLiteral("Total Geral")};
    if (porCarregamento) totais << QString() << QString() << QString();
    html += LinhaRelEf(totais + QStringList{total.paraTextoBR(2), efetivado.paraTextoBR(2), aberto.paraTextoBR(2)}, true);
    return html + QStringLiteral("</table>");
}

void RegistrarRelatorioEfetivacao()
{
    RegistrarRelatorioRAV(QStringLiteral("RelEfetivacao"),
                          {QStringLiteral("Efetivação de Carregamentos"), QPageLayout::Portrait, [](const TParametrosRAV &p) -> std::unique_ptr<QTextDocument> {
                               const TFiltroRelatorioEfetivacao f =
                                   FiltroRelatorioEfetivacao(p.Valor(QStringLiteral("P_DTDE")), p.Valor(QStringLiteral("P_DTATE")),
                                                             p.Valor(QStringLiteral("P_MOT")), p.Valor(QStringLiteral("P_CAR")),
                                                             p.Valor(QStringLiteral("P_GRUPO")), p.Valor(QStringLiteral("P_SITUACAO")));
                               const QString corpo = HtmlRelatorioEfetivacao(f);
                               // The message is shown here, and the null pointer tells the caller
                               // that there is no document to print.
                               if (corpo.isEmpty()) {
                                   MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
                                   return nullptr;
                               }
                               auto doc = std::make_unique<QTextDocument>();
                               // The body is appended after arg has run, so percent signs in the
                               // table are not taken for placeholders.
                               doc->setHtml(QStringLiteral("<h3>%1</h3><h4>EFETIVAÇÃO DE CARREGAMENTOS</h4>").arg(EscaparEf(p.Valor(QStringLiteral("EMPRESA")))) +
                                            corpo);
                               return doc;
                           }});
}
