/*
 * Calculates sales commission in SQL and draws the printed summary as HTML. LerResumoComissao and
 * LerDocumentosComissao share the sums and the base condition, whose %1 receives the operation
 * type column each one filters on. For printing, DocumentoRelatorioComissao checks the parameters,
 * reads the rows, adds them up with TotalizarComissao and fills the document;
 * RegistrarRelatorioComissao makes it reachable by page name and by print key. The SQL is joined
 * from pieces with placeholders numbered across them, so a change to one piece must keep the value
 * lists in step.
 */
#include "commercial/commissions/RelatorioComissao.h"

#include "commercial/commissions/ControlesComissao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "printing/RegistroImpressao.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace {
// the sales part of both statements: status, operation types, period (:0 :1) and company (:2 :3)
const QString kCondicaoVendas = QStringLiteral(
    "coalesce(fat_nf_sta, '') <> 'EX' and %1 in ('VE', 'VI', 'VV', 'DC') "
    "and fat_nf_dtemi >= cast(:0 as date) and fat_nf_dtemi < cast(:1 as date) + 1 "
    "and (cast(:2 as integer) = 0 or fat_emp_cod = :3) ");

// The percentages belong to the single rows, so commission is worked out per row and then summed:
// 1000 at 2% and 500 at 5% give 20 + 25 = 45. For returns the penalty is added to the percentage:
// 200 at 3% with a penalty of 1 takes back 8. The coalesce calls keep a null percentage from
// dropping its row out of the sum.
const QString kSomasVendas = QStringLiteral(
    "round(sum(coalesce(fat_vl, 0)), 4) as vl_fat, "
    "round(sum(coalesce(fat_vl, 0) * coalesce(fat_rca_perccom, 0) / 100), 4) as vl_com_fat, "
    "round(sum(coalesce(fat_vl_dc, 0)), 4) as vl_dc, "
    "round(sum(coalesce(fat_vl_dc, 0) * (coalesce(fat_rca_perccom_dc, 0) + coalesce(fat_penalidade_dc, 0)) / 100), 2) as vl_com_dc ");

} // namespace

std::optional<int> CodigoFiltroComissao(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    // Nine digits at most keep the number within an int (999999999 is below 2147483647), so toInt
    // cannot overflow. " 12 " gives 12, while "-1" and "12a" give nullopt.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    if (!digitos.match(t).hasMatch()) return std::nullopt;
    return t.toInt();
}

QList<ResumoComissaoRCA> LerResumoComissao(const FiltroComissao &f)
{
    // Sales (x) and vouchers (v) are each summed before the join, so several vouchers cannot
    // multiply the sales. The left join keeps a representative without vouchers, with 0; one with
    // vouchers but no sales or returns gets no row. The percentage is the effective one, 45 on
    // 1500 being 3, and the case avoids a division by zero. With 8 taken back and 10 in vouchers,
    // 45 leaves 27 to pay; the result may be negative. Comparing with the day after the end date
    // includes the whole last day.
    const QString sql =
        QStringLiteral("select x.fat_rca_cod, coalesce(x.fat_rca_fan, '') || ' (Cód: ' || coalesce(x.fat_rca_cod, 0) || ')' as fat_rca_fan, x.vl_fat, "
                       "case when x.vl_fat > 0 then round(x.vl_com_fat / x.vl_fat * 100, 4) else 0 end as perc_com_fat, x.vl_com_fat, x.vl_dc, "
                       "case when x.vl_dc > 0 then round(x.vl_com_dc / x.vl_dc * 100, 4) else 0 end as perc_com_dc, x.vl_com_dc, "
                       "x.fat_penalidade_dc, coalesce(v.vl_vale, 0) as vl_vale, "
                       "round(coalesce(x.vl_com_fat, 0) - coalesce(x.vl_com_dc, 0) - coalesce(v.vl_vale, 0), 4) as vl_com_pag "
                       "from (select fat_rca_cod, fat_rca_fan, ")
        + kSomasVendas
        + QStringLiteral(", round(sum(coalesce(fat_penalidade_dc, 0)), 0) as fat_penalidade_dc from sd.vw_fat where ")
        + kCondicaoVendas.arg(QStringLiteral("fat_opnftipo_cod"))
        + QStringLiteral("and (cast(:4 as integer) = 0 or fat_sup_cod = :5) group by fat_rca_cod, fat_rca_fan) x "
                         "left join (select cpr_dev_cod, sum(cpr_vl) as vl_vale from sd.vw_cpr where cpr_tipo = 'CRV' and cpr_dtpag is null "
                         "and (cast(:6 as integer) = 0 or cpr_emp_cod = :7) "
                         "and cpr_dtvenc >= cast(:8 as date) and cpr_dtvenc < cast(:9 as date) + 1 group by cpr_dev_cod) v "
                         "on v.cpr_dev_cod = x.fat_rca_cod order by 2");
    // One value per placeholder, :0 to :9 in order: period, company and supervisor for the sales,
    // then company and period again for the vouchers.
    auto q = AbrirConsulta(sql, {f.inicio, f.fim, f.empresa, f.empresa, f.supervisor, f.supervisor, f.empresa, f.empresa, f.inicio, f.fim});
    QList<ResumoComissaoRCA> linhas;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        ResumoComissaoRCA l;
        l.fat_rca_cod = q->inteiro(QStringLiteral("fat_rca_cod"));
        l.fat_rca_fan = q->texto(QStringLiteral("fat_rca_fan"));
        l.vl_fat = q->decimal(QStringLiteral("vl_fat"));
        l.perc_com_fat = q->decimal(QStringLiteral("perc_com_fat"));
        l.vl_com_fat = q->decimal(QStringLiteral("vl_com_fat"));
        l.vl_dc = q->decimal(QStringLiteral("vl_dc"));
        l.perc_com_dc = q->decimal(QStringLiteral("perc_com_dc"));
        l.vl_com_dc = q->decimal(QStringLiteral("vl_com_dc"));
        l.fat_penalidade_dc = q->decimal(QStringLiteral("fat_penalidade_dc"));
        l.vl_vale = q->decimal(QStringLiteral("vl_vale"));
        l.vl_com_pag = q->decimal(QStringLiteral("vl_com_pag"));
        linhas << l;
    }
    return linhas;
}

TotaisComissao TotalizarComissao(const QList<ResumoComissaoRCA> &linhas)
{
    TotaisComissao t;
    for (const ResumoComissaoRCA &l : linhas) {
        t.t_vl_fat += l.vl_fat;
        t.t_vl_com_fat += l.vl_com_fat;
        t.t_vl_dc += l.vl_dc;
        t.t_vl_com_dc += l.vl_com_dc;
        t.t_vl_vale += l.vl_vale;
        t.t_vl_com_pag += l.vl_com_pag;
    }
    // Percentages are worked out again from the totals, not averaged: 20 on 1000 and 120 on 3000
    // give 140 / 4000 * 100 = 3.5, where the mean of 2 and 4 would be 3. With no sales or no
    // returns the percentage keeps its initial value.
    if (t.t_vl_fat > Decimal()) t.t_perc_com_fat = (t.t_vl_com_fat / t.t_vl_fat * Decimal(100)).arredondado(4);
    if (t.t_vl_dc > Decimal()) t.t_perc_com_dc = (t.t_vl_com_dc / t.t_vl_dc * Decimal(100)).arredondado(4);
    return t;
}

QList<DocumentoComissao> LerDocumentosComissao(const FiltroComissao &f, int rca)
{
    // Works in three levels, because a select cannot use its own aliases: y sums per invoice, x
    // derives the percentages, and the outer level picks the return figures for type DC and the
    // sales figures for the others. The penalty is part of the grouping, so an invoice whose items
    // carry different penalties yields one row for each. qt_itens counts distinct products, so a
    // product repeated on an invoice counts once. The supervisor in f plays no part; rca selects
    // the rows.
    const QString sql =
        QStringLiteral("select x.*, to_char(x.fat_nf_dtemi, 'DD/MM/YY') as dtemi, x.fat_opnf_tipo || '-' || x.fat_opnf_cod as natureza, "
                       "case when x.fat_opnf_tipo = 'DC' then x.vl_dc else x.vl_fat end as vl, "
                       "case when x.fat_opnf_tipo = 'DC' then x.perc_com_dc else x.perc_com_fat end as perc_com, "
                       "case when x.fat_opnf_tipo = 'DC' then x.vl_com_dc else x.vl_com_fat end as vl_com "
                       "from (select y.*, case when y.vl_fat > 0 then round(y.vl_com_fat / y.vl_fat * 100, 4) else 0 end as perc_com_fat, "
                       "case when y.vl_dc > 0 then round(y.vl_com_dc / y.vl_dc * 100, 4) else 0 end as perc_com_dc "
                       "from (select fat_rca_cod, fat_nf_cod, fat_nf_num, fat_nf_dtemi, fat_par_cod, fat_par_despadrao, fat_opnf_cod, fat_opnf_tipo, "
                       "round(coalesce(fat_penalidade_dc, 0), 0) as fat_penalidade_dc, count(distinct fat_pro_cod) as qt_itens, ")
        + kSomasVendas + QStringLiteral("from sd.vw_fat where ") + kCondicaoVendas.arg(QStringLiteral("fat_opnf_tipo"))
        // a row without representative (listed as "Cód: 0") is null or 0 alike on both sides
        + QStringLiteral("and coalesce(fat_rca_cod, 0) = coalesce(cast(:4 as integer), 0) group by fat_rca_cod, fat_nf_cod, fat_nf_num, fat_nf_dtemi, fat_par_cod, fat_par_despadrao, "
                         "fat_opnf_cod, fat_opnf_tipo, fat_penalidade_dc) y) x order by x.fat_nf_dtemi, x.fat_nf_cod");
    auto q = AbrirConsulta(sql, {f.inicio, f.fim, f.empresa, f.empresa, rca});
    QList<DocumentoComissao> docs;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        DocumentoComissao d;
        d.fat_rca_cod = q->inteiro(QStringLiteral("fat_rca_cod"));
        d.fat_nf_cod = q->inteiro(QStringLiteral("fat_nf_cod"));
        d.fat_nf_num = q->inteiro(QStringLiteral("fat_nf_num"));
        // The real date is kept beside the dtemi text, whose day-first form does not sort in time
        // order.
        d.fat_nf_dtemi = q->valor(QStringLiteral("fat_nf_dtemi")).toDate();
        d.dtemi = q->texto(QStringLiteral("dtemi"));
        d.fat_par_cod = q->inteiro(QStringLiteral("fat_par_cod"));
        d.fat_par_despadrao = q->texto(QStringLiteral("fat_par_despadrao"));
        d.qt_itens = q->inteiro(QStringLiteral("qt_itens"));
        d.fat_opnf_cod = q->inteiro(QStringLiteral("fat_opnf_cod"));
        d.fat_opnf_tipo = q->texto(QStringLiteral("fat_opnf_tipo")).trimmed();
        d.natureza = q->texto(QStringLiteral("natureza"));
        d.vl = q->decimal(QStringLiteral("vl"));
        d.perc_com = q->decimal(QStringLiteral("perc_com"));
        d.vl_com = q->decimal(QStringLiteral("vl_com"));
        d.fat_penalidade_dc = q->decimal(QStringLiteral("fat_penalidade_dc"));
        docs << d;
    }
    return docs;
}

std::unique_ptr<QTextDocument> DocumentoRelatorioComissao(const TParametrosRAV &p)
{
    FiltroComissao f;
    f.inicio = QDate::fromString(p.Valor(QStringLiteral("P_DTDE")).trimmed(), QStringLiteral("dd/MM/yyyy"));
    f.fim = QDate::fromString(p.Valor(QStringLiteral("P_DTATE")).trimmed(), QStringLiteral("dd/MM/yyyy"));
    const std::optional<int> empresa = CodigoFiltroComissao(p.Valor(QStringLiteral("P_EMP")));
    const std::optional<int> supervisor = CodigoFiltroComissao(p.Valor(QStringLiteral("P_SUP")));
    // The optionals are tested for having a value, not for being non-zero: 0 passes as every
    // company or supervisor, and only a refused text fails. Dates must match dd/MM/yyyy, otherwise
    // fromString gives an invalid date. The check stands before the query, so nothing is read with
    // a bad filter.
    if (!f.inicio.isValid() || !f.fim.isValid() || !empresa || !supervisor)
        throw Excecao(QStringLiteral("Parâmetros inválidos para o Relatório de Comissão por RCA."));
    f.empresa = *empresa;
    f.supervisor = *supervisor;
    const QList<ResumoComissaoRCA> linhas = LerResumoComissao(f);
    const TotaisComissao t = TotalizarComissao(linhas);
    // Names and parameters are plain text; an unescaped & or < in a trade name would be read as
    // markup.
    const auto esc = [](const QString &s) { return s.toHtmlEscaped(); };
    // The three texts go into one arg call, which replaces them in a single pass, so a "%2" inside
    // the company name stays as it is.
    QString html = QStringLiteral("<h3>%1</h3><p><b>Relatório de Comissão por RCA</b> - Período: %2 a %3</p>")
                       .arg(esc(p.Valor(QStringLiteral("EMPRESA"))), f.inicio.toString(QStringLiteral("dd/MM/yyyy")),
                            f.fim.toString(QStringLiteral("dd/MM/yyyy")));
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\"><tr><th align=\"left\">RCA</th>"
                           "<th>Vl.Faturado</th><th>%Comissão</th><th>Vl.Comissão</th><th>Vl.Devolução</th><th>%Comissão</th><th>Vl.Comissão</th>"
                           "<th>%Penalidade</th><th>Vale</th><th>Vl.Com.Pag</th></tr>");
    // Appends one row to html. The values must follow the order of the nine headings after RCA, as
    // nothing else ties a figure to its column. The bold tags are put around the name after
    // escaping, so they remain markup.
    const auto linhaHtml = [&](const QString &nome, const QList<Decimal> &valores, bool negrito) {
        QString tr = QStringLiteral("<tr><td>%1</td>").arg(negrito ? QStringLiteral("<b>%1</b>").arg(esc(nome)) : esc(nome));
        for (const Decimal &v : valores) tr += QStringLiteral("<td align=\"right\">%1</td>").arg(ValorComissao(v));
        html += tr + QStringLiteral("</tr>");
    };
    for (const ResumoComissaoRCA &l : linhas)
        linhaHtml(l.fat_rca_fan, {l.vl_fat, l.perc_com_fat, l.vl_com_fat, l.vl_dc, l.perc_com_dc, l.vl_com_dc, l.fat_penalidade_dc, l.vl_vale, l.vl_com_pag},
                  false);
    // The empty Decimal holds the place of the penalty column, which has no total; without it the
    // last two totals would move one column to the left.
    linhaHtml(QStringLiteral("Total"),
              {t.t_vl_fat, t.t_perc_com_fat, t.t_vl_com_fat, t.t_vl_dc, t.t_perc_com_dc, t.t_vl_com_dc, Decimal(), t.t_vl_vale, t.t_vl_com_pag}, true);
    html += QStringLiteral("</table><p>%1</p>").arg(esc(p.Valor(QStringLiteral("Data"))));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

void RegistrarRelatorioComissao()
{
    // Ties the page name to its drawing function and landscape format; the print key below reaches
    // the page through the same name, so both must use the one constant.
    RegistrarRelatorioRAV(kPaginaRelatorioComissao,
                          {QStringLiteral("Relatório de Comissão por RCA"), QPageLayout::Landscape, &DocumentoRelatorioComissao});
    // without a layout row the key prints the drawn page directly
    RegistrarImpressao(kChaveRelatorioComissao, [](const ParametrosImpressao &p) {
        ImprimirRAV(kPaginaRelatorioComissao, p.keys(), p.values());
    });
}
