/*
 * Prints one title as an HTML page held in a QTextDocument, under three report names that share
 * one drawer and differ in heading and orientation. The print functions pass the place-and-date
 * line and the title's two codes as text parameters to ImprimirRAV. The drawer receives them as
 * TParametrosRAV and reads the title, its instalments and its apportionment from the database
 * itself. The drawers therefore have to be registered before the first print.
 */
#include "finance/titles/payables/ImpressaoContaPagar.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "framework/text/NomeMes.h"

#include <QTextDocument>

namespace {

// Escapes free text before it enters the page, so that a partner called "A & B <SP>" prints as
// written and is not parsed as markup.
QString HtmlCPag(const QString &t) { return t.toHtmlEscaped(); }

// The page of one title: header, instalments (with their competence) and apportionment.
std::unique_ptr<QTextDocument> DocumentoContaTitulo(const TParametrosRAV &p, const QString &lado)
{
    // The parameters arrive as text and go back to numbers here. The pair, company first, binds :0
    // and :1 in all three statements below, so they must keep that order.
    const QVariantList chave{p.Valor(QStringLiteral("EMPRESA_TITULO")).toInt(), p.Valor(QStringLiteral("CPRCOD")).toInt()};
    TConsulta t(QStringLiteral("select cprcod, cprdocnum, cprdocserie, cpr_notafiscal, cprdemi, cprdlan, cprvt, cprobs, cprsta, pardes"
                               " from cpr left join par on parcod = cprparcod where cprempparcod = :0 and cprcod = :1"));
    t.definirParametros(chave);
    t.abrir();
    // An unknown title gives a null document, and the two other queries are not run.
    if (t.vazia()) return nullptr;
    QString html = QStringLiteral("<h3>") + HtmlCPag(p.Valor(QStringLiteral("EMPRESA"))) + QStringLiteral("</h3><h2>") + lado + QStringLiteral(" - Título ") +
                   t.texto(QStringLiteral("cprcod")) + QStringLiteral("</h2><p>Parceiro: ") + HtmlCPag(t.texto(QStringLiteral("pardes"))) +
                   QStringLiteral("<br>N.Fiscal: ") + t.texto(QStringLiteral("cprdocnum")) + QStringLiteral(" Série: ") + HtmlCPag(t.texto(QStringLiteral("cprdocserie"))) +
                   QStringLiteral("<br>Emissão: ") + t.data(QStringLiteral("cprdemi")).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Lançamento: ") +
                   t.data(QStringLiteral("cprdlan")).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("<br>Valor: ") +
                   t.decimal(QStringLiteral("cprvt")).paraTextoBR(2) + QStringLiteral("<br>Observação: ") + HtmlCPag(t.texto(QStringLiteral("cprobs"))) +
                   QStringLiteral("</p><table border=1 cellspacing=0 cellpadding=2><tr><th>Parc</th><th>Vencimento</th><th>Valor</th><th>Cobrança</th><th>Status</th><th>Competência</th></tr>");
    // Instalments in status D or X stay off the page, the same condition CarregarTituloPagar uses;
    // in SQL "not in" also drops a row whose status is null. The left join keeps an instalment
    // without a matching charge type, with that cell empty.
    TConsulta pg(QStringLiteral("select cprpgcod, cprpgdvenc, cprpgv, tcdes, cprpgsta, cprpg_d_competencia from cprpg left join tc on tccod = cprpgtccod"
                                " where cprpgcprempparcod = :0 and cprpgcprcod = :1 and cprpgsta not in ('D','X') order by cprpgcod"));
    pg.definirParametros(chave);
    pg.abrir();
    for (pg.primeiro(); !pg.eof(); pg.proximo())
        html += QStringLiteral("<tr><td>") + pg.texto(QStringLiteral("cprpgcod")) + QStringLiteral("</td><td>") +
                pg.data(QStringLiteral("cprpgdvenc")).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("</td><td align=right>") +
                pg.decimal(QStringLiteral("cprpgv")).paraTextoBR(2) + QStringLiteral("</td><td>") + HtmlCPag(pg.texto(QStringLiteral("tcdes"))) +
                QStringLiteral("</td><td>") + pg.texto(QStringLiteral("cprpgsta")) + QStringLiteral("</td><td>") +
                pg.data(QStringLiteral("cprpg_d_competencia")).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("</td></tr>");
    html += QStringLiteral("</table><p>Rateio</p><table border=1 cellspacing=0 cellpadding=2><tr><th>Centro de Custo</th><th>%</th><th>Valor</th><th>Obs.</th></tr>");
    // Ordered by rc_id, which Gravar draws from a sequence, so the rows print in the order they
    // were stored. A title without apportionment still shows the heading and an empty table.
    TConsulta r(QStringLiteral("select cc_descricao, rc_perc, rc_vl, rc_obs from rateio_conta left join centro_custo on cc_id = rc_cc_id"
                               " where rc_cprempparcod = :0 and rc_cprcod = :1 order by rc_id"));
    r.definirParametros(chave);
    r.abrir();
    for (r.primeiro(); !r.eof(); r.proximo())
        html += QStringLiteral("<tr><td>") + HtmlCPag(r.texto(QStringLiteral("cc_descricao"))) + QStringLiteral("</td><td align=right>") +
                r.decimal(QStringLiteral("rc_perc")).paraTextoBR(2) + QStringLiteral("</td><td align=right>") + r.decimal(QStringLiteral("rc_vl")).paraTextoBR(2) + QStringLiteral("</td><td>") + HtmlCPag(r.texto(QStringLiteral("rc_obs"))) +
                QStringLiteral("</td></tr>");
    html += QStringLiteral("</table><p>") + HtmlCPag(p.Valor(QStringLiteral("Data"))) + QStringLiteral("</p>");
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

} // namespace

// The municipality is trimmed because its text may carry padding. "Campinas " with 5 March 2024
// gives "Campinas, 05 de ", the name NomeMesMinusculo returns for month 3, and " de 2024".
QString LinhaDataContaPagar(const QString &municipio, const QDate &data)
{
    return municipio.trimmed() + QStringLiteral(", ") + data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + NomeMesMinusculo(data.month()) +
           QStringLiteral(" de ") + data.toString(QStringLiteral("yyyy"));
}

// Each entry pairs a report name with its title, page orientation and a small function that fixes
// the heading. The names must match those the print functions ask for.
void RegistrarRelatorioContaPagar()
{
    RegistrarRelatorioRAV(QStringLiteral("ContaPagar"), {QStringLiteral("Contas a Pagar"), QPageLayout::Portrait,
                                                         [](const TParametrosRAV &p) { return DocumentoContaTitulo(p, QStringLiteral("Contas a Pagar")); }});
    RegistrarRelatorioRAV(QStringLiteral("Conta"), {QStringLiteral("Conta"), QPageLayout::Portrait,
                                                    [](const TParametrosRAV &p) { return DocumentoContaTitulo(p, QStringLiteral("Conta")); }});
    RegistrarRelatorioRAV(QStringLiteral("ContaReceber"), {QStringLiteral("Contas a Receber"), QPageLayout::Landscape,
                                                           [](const TParametrosRAV &p) { return DocumentoContaTitulo(p, QStringLiteral("Contas a Receber")); }});
}

namespace {

// Shared by the three print functions below. The names and the values are parallel lists matched
// by position, so a parameter added to one needs its value at the same place in the other.
void ImprimirContaTitulo(const QString &relatorio, int empresa, int titulo)
{
    // The place comes from the session's company, found as a partner record, and not from the
    // title's company in the parameter. A title of company 2 printed while company 1 is open
    // carries the municipality of company 1.
    const QString municipio = ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"), EmpresaAtual));
    // The date printed is the database server's, as on the summary page, not the workstation's.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    ImprimirRAV(relatorio, {QStringLiteral("Data"), QStringLiteral("EMPRESA_TITULO"), QStringLiteral("CPRCOD")},
                {LinhaDataContaPagar(municipio, hoje), QString::number(empresa), QString::number(titulo)});
}

} // namespace

void ImprimirContaPagar(int empresa, int titulo) { ImprimirContaTitulo(QStringLiteral("ContaPagar.RAV"), empresa, titulo); }
void ImprimirContaReceber(int empresa, int titulo) { ImprimirContaTitulo(QStringLiteral("ContaReceber.RAV"), empresa, titulo); }
void ImprimirConta(int empresa, int titulo) { ImprimirContaTitulo(QStringLiteral("Conta.RAV"), empresa, titulo); }
