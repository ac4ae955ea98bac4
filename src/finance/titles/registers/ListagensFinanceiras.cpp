/*
 * Turns the finance registers into plain text lines and prints them as RAV reports. The Linhas
 * functions query the database and return finished lines, with nesting shown by leading spaces.
 * Imprimir takes such lines only to learn whether there is anything to list; it then makes sure
 * the reports are registered and starts the print by report name. The registered builders query
 * the lines again when they run, so the list that was checked is not the one that is drawn.
 */
#include "finance/titles/registers/ListagensFinanceiras.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "framework/text/NomeMes.h"

#include <QHash>
#include <QTextDocument>

#include <functional>

namespace {

const QString kNadaAImprimir = QStringLiteral("Nestas condições não há o que ser impresso.");
const QString kPlanoContas = QStringLiteral("RelPlanoConta");
const QString kCentrosCusto = QStringLiteral("RelCentroCusto");

// Both parts are trimmed before joining, so a code stored as "101  " with the description "CAIXA "
// gives "101 - CAIXA".
QString Item(const TConsulta &q, const char *codigo, const char *descricao)
{
    return q.texto(QString::fromLatin1(codigo)).trimmed() + QStringLiteral(" - ") + q.texto(QString::fromLatin1(descricao)).trimmed();
}

// Title, the date line, then the lines as they are (indentation kept).
std::unique_ptr<QTextDocument> Pagina(const QString &titulo, const QString &data, const QStringList &linhas)
{
    auto doc = std::make_unique<QTextDocument>();
    // The three texts go into one arg() call, which replaces all the markers in a single pass, so
    // a "%1" inside a description stays as typed. They are escaped first because an account name
    // with "<" or "&" would otherwise be read as HTML.
    doc->setHtml(QStringLiteral("<h3>%1</h3><p>%2</p><pre>%3</pre>")
                     .arg(titulo.toHtmlEscaped(), data.toHtmlEscaped(), linhas.join(QLatin1Char('\n')).toHtmlEscaped()));
    return doc;
}

// Shared by both report builders; a null document means there was nothing to draw and the user has
// already been told.
std::unique_ptr<QTextDocument> Listagem(const TParametrosRAV &p, const QString &titulo, const QStringList &linhas)
{
    if (linhas.isEmpty()) {
        MostrarMensagem(kNadaAImprimir, tmInformacao);
        return nullptr;
    }
    // A "Data" parameter wins over a fresh computation, so the document carries the date line that
    // Imprimir worked out. Without it the line is made for the current company.
    const QString data = p.Contem(QStringLiteral("Data")) ? p.Valor(QStringLiteral("Data")) : DataCidadeListagem(EmpresaAtual);
    return Pagina(titulo, data, linhas);
}

bool Imprimir(const QString &relatorio, const QStringList &linhas)
{
    if (linhas.isEmpty()) {
        MostrarMensagem(kNadaAImprimir, tmInformacao);
        return false;
    }
    // Has to come before the print call, which finds the report by name; names already registered
    // are skipped, so repeating it is harmless.
    RegistrarListagensFinanceiras();
    ImprimirRAV(relatorio + QStringLiteral(".RAV"), {QStringLiteral("Data")}, {DataCidadeListagem(EmpresaAtual)});
    return true;
}

} // namespace

QString DataCidadeListagem(int empresa)
{
    const QDate hoje = DataHoraServidor().date();
    const QString cidade =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"), empresa)).trimmed();
    // The day is padded to two digits: the 5th gives "05 de ", followed by the month's name and
    // the year.
    return cidade + QStringLiteral(", ") + QStringLiteral("%1").arg(hoje.day(), 2, 10, QLatin1Char('0')) + QStringLiteral(" de ") +
           NomeMesMinusculo(hoje.month()) + QStringLiteral(" de ") + QString::number(hoje.year());
}

QStringList LinhasPlanoContas()
{
    QStringList r;
    const auto grupos = AbrirConsulta(QStringLiteral("select gc_id, gc_codigo, gc_descricao from grupo_conta order by gc_id, gc_codigo, gc_descricao"));
    // Without account groups the listing counts as empty, even if main groups exist, because those
    // are read only afterwards.
    if (grupos->vazia()) return r;
    const auto principais = AbrirConsulta(QStringLiteral("select gp_codigo, gp_descricao from grupo_princ order by gp_codigo, gp_descricao"));
    if (!principais->vazia()) {
        r << QStringLiteral("GRUPOS PRINCIPAIS");
        for (principais->primeiro(); !principais->eof(); principais->proximo()) r << QStringLiteral("    ") + Item(*principais, "gp_codigo", "gp_descricao");
        r << QString();
    }
    // every group's accounts in one read, in the listing's order
    const auto contas = AbrirConsulta(QStringLiteral("select conta_gc_id, conta_codigo, conta_descricao from conta where conta_gc_id is not null "
                                                     "order by conta_gc_id, conta_codigo, conta_descricao"));
    // The hash only collects accounts by group id. The order on paper comes from the loop over the
    // groups, and inside a group from the query, since lines are appended as they are read.
    QHash<int, QStringList> porGrupo;
    for (contas->primeiro(); !contas->eof(); contas->proximo())
        porGrupo[contas->inteiro(QStringLiteral("conta_gc_id"))] << QStringLiteral("    ") + Item(*contas, "conta_codigo", "conta_descricao");
    for (grupos->primeiro(); !grupos->eof(); grupos->proximo()) {
        r << Item(*grupos, "gc_codigo", "gc_descricao");
        // A group without accounts gets an empty list from value(), so only its heading is
        // printed.
        r << porGrupo.value(grupos->inteiro(QStringLiteral("gc_id")));
    }
    return r;
}

QStringList LinhasCentrosCusto()
{
    QStringList r;
    // A centre without a superior gets 0 as its parent instead of null, so it can be held in an
    // int.
    const auto centros = AbrirConsulta(QStringLiteral("select cc_id, cc_codigo, cc_descricao, cc_nivel, coalesce(cc_pai_id, 0) as cc_pai_id "
                                                      "from centro_custo where cc_nivel in (0, 1, 2) order by cc_codigo, cc_descricao"));
    struct Centro {
        int id, nivel, pai;
        QString linha;
    };
    QList<Centro> todos;
    for (centros->primeiro(); !centros->eof(); centros->proximo())
        todos.append({centros->inteiro(QStringLiteral("cc_id")), centros->inteiro(QStringLiteral("cc_nivel")),
                      centros->inteiro(QStringLiteral("cc_pai_id")), Item(*centros, "cc_codigo", "cc_descricao")});
    // level 0, under each its level-1 centres, under each of those its level-2 centres
    const std::function<void(int, int)> descer = [&](int pai, int nivel) {
        // Each call scans the whole list, which keeps the query's order by code among the centres
        // under one superior.
        for (const Centro &c : todos) {
            // The superior is compared only below level 0. With centre 1 at level 0, centre 2 at
            // level 1 under 1 and centre 3 at level 2 under 2, the lines come out in that order,
            // indented by 0, 4 and 8 spaces. A centre whose superior is not one level above it is
            // never reached.
            if (c.nivel != nivel || (nivel > 0 && c.pai != pai)) continue;
            r << QString(nivel * 4, QLatin1Char(' ')) + c.linha;
            if (nivel < 2) descer(c.id, nivel + 1);
        }
    };
    descer(0, 0);
    return r;
}

void RegistrarListagensFinanceiras()
{
    if (!RelatorioRAVRegistrado(kPlanoContas))
        RegistrarRelatorioRAV(kPlanoContas, {QStringLiteral("Plano de Contas"), QPageLayout::Portrait, [](const TParametrosRAV &p) {
                                                 // The lines are read when the builder runs, not at
                                                 // registration, so a report shows the data of that
                                                 // moment.
                                                 return Listagem(p, QStringLiteral("Plano de Contas"), LinhasPlanoContas());
                                             }});
    if (!RelatorioRAVRegistrado(kCentrosCusto))
        RegistrarRelatorioRAV(kCentrosCusto, {QStringLiteral("Centro de Custos"), QPageLayout::Portrait, [](const TParametrosRAV &p) {
                                                  return Listagem(p, QStringLiteral("Centro de Custos"), LinhasCentrosCusto());
                                              }});
}

bool ImprimirPlanoContas() { return Imprimir(kPlanoContas, LinhasPlanoContas()); }

bool ImprimirCentrosCusto() { return Imprimir(kCentrosCusto, LinhasCentrosCusto()); }
