/*
 * Builds the summary's queries from two fixed join chains, one for pending instalments and one for
 * the documents linked to instalments through cde, and adds the same period and filter condition
 * to both. Lists, sums by charge type and totals all start from these chains, so a change in a
 * chain reaches its list and its total together. Printing takes another path: the caller stores
 * the finished rows with DefinirDadosResumoVarejo, and the registered report function reads them
 * back from that single shared copy when it draws.
 */
#include "counter/cxvarejo/ResumoCxVarejo.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/text/TextoVariant.h"

#include <QTextDocument>

namespace {

// The joins of the open instalments of counter-order invoices.
const char *const kJuncaoNaoEfetivadas =
    " from nf join nfi on nfinfcod=nfcod"
    " join pv on pvcod=nfippcod and pvempparcod=nfempparcod and pvca='BL'"
    " join par on parcod=nfparcod"
    " join cli on cliparcod=parcod"
    " join cpr on cprdocnum=nfnum and cprdocserie=nfserie and cprparcod=nfparcod and cprempparcod=nfempparcod"
    " join cprpg on cprpgcprcod=cprcod and cprpgcprempparcod=cprempparcod"
    " join tc on tccod=cprpgtccod and cprpgsta not in ('E','X','D')";

// The joins of the documents that settled instalments of counter-order invoices.
const char *const kJuncaoEfetivadas =
    " from nf join nfi on nfinfcod=nfcod"
    " join pv on pvcod=nfippcod and pvempparcod=nfempparcod and pvca='BL'"
    " join cpr on cprdocnum=nfnum and cprdocserie=nfserie and cprparcod=nfparcod and cprempparcod=nfempparcod"
    " join cprpg on cprpgcprcod=cprcod and cprpgcprempparcod=cprempparcod"
    " join cde on cdecprpgcprempparcod=cprpgcprempparcod and cdecprpgcprcod=cprpgcprcod and cdecprpgcod=cprpgcod"
    " join doc on cdedoccod=doccod and docempparcod=cdecprpgcprempparcod and docsta not in ('EX','RN')"
    " join par on parcod=docdevparcod"
    " join tc on tccod=doctccod";

// The period on the date column and the filters typed; the values go to v.
QString CondicaoResumoVarejo(QVariantList &v, const TFiltroResumoVarejo &f, const char *colunaData, bool efetivadas)
{
    // one placeholder at a time: the operands of a chained + are not evaluated in order
    QString c = QStringLiteral(" where (cast(") + QString::fromLatin1(colunaData) + QStringLiteral(" as date) between ") + ParametroSQL(v, f.inicio);
    // The date column is cast to a date and between includes both ends, so a period ending on the
    // 31st still takes in a row stamped 23:59 that day.
    c += QStringLiteral(" and ") + ParametroSQL(v, f.fim);
    c += QStringLiteral(" ) and nfempparcod = ") + ParametroSQL(v, f.empresa);
    if (f.rca > 0) c += QStringLiteral(" and pvrcaparcod = ") + ParametroSQL(v, f.rca);
    // The cash box is recorded on the document, which the pending chain does not join, so f.caixa
    // has no effect on pending instalments.
    if (efetivadas && f.caixa > 0) c += QStringLiteral(" and doc_cx_ef = ") + ParametroSQL(v, f.caixa);
    // The employee is matched against the document for settled rows and against the title for
    // pending ones, so the same code can select by different people's work in the two lists.
    if (f.funcionario > 0)
        c += (efetivadas ? QStringLiteral(" and docfunparcod = ") : QStringLiteral(" and cprfunparcod = ")) + ParametroSQL(v, f.funcionario);
    return c;
}

// Serves as both select list and group by in AbrirNaoEfetivadas, so it must hold plain columns and
// no aggregate. Grouping by all of them works as a distinct over the repeated rows that the nfi
// join produces.
const char *const kColunasNaoEfetivadas = "nfnum,nfserie,nfparcod,parcod,pardes,cprpgv,cprpgdvenc,nfpvcarcod,nfempparcod,"
                                          "tccod,tctdoc,tcdes,cprpgbancod,cprpgag,cprpgcc,nfrcaparcod,cliloccod,parfone,pv_apelido,cprdlan";

// Created on first use and kept for the life of the process. References to it stay valid, but the
// next DefinirDadosResumoVarejo replaces the contents behind them.
TDadosResumoVarejo &DadosResumoVarejoGlobais()
{
    static TDadosResumoVarejo dados;
    return dados;
}

// Cells and headings are escaped, so a name containing < or & prints as typed and does not break
// the table. The widths are not compared: the caller keeps each row in the order of its heading.
QString TabelaResumoVarejo(const QStringList &cabecalho, const QList<QStringList> &linhas)
{
    QString h = QStringLiteral("<table border='1' cellspacing='0' cellpadding='2' width='100%'><tr>");
    for (const QString &c : cabecalho) h += QStringLiteral("<th>") + c.toHtmlEscaped() + QStringLiteral("</th>");
    h += QStringLiteral("</tr>");
    for (const QStringList &l : linhas) {
        h += QStringLiteral("<tr>");
        for (const QString &c : l) h += QStringLiteral("<td>") + c.toHtmlEscaped() + QStringLiteral("</td>");
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

// Company, date text and totals come from the report parameters, but the three tables come from
// the shared data. DefinirDadosResumoVarejo must run before printing, or the tables come out
// without rows.
std::unique_ptr<QTextDocument> DocumentoEfRes(const TParametrosRAV &p)
{
    const TDadosResumoVarejo &d = DadosResumoVarejoGlobais();
    QList<QStringList> resumo;
    for (const TResumoCobrancaVarejo &r : d.resumo)
        resumo << QStringList{QString::number(r.cobranca), r.sigla, r.descricao, TextoVariant(QVariant::fromValue(r.soma))};
    QString html = QStringLiteral("<h3>") + p.Valor(QStringLiteral("EMPRESA")).toHtmlEscaped() + QStringLiteral("</h3><p>") +
                   p.Valor(QStringLiteral("Data")).toHtmlEscaped() + QStringLiteral("</p><h4>Resumo</h4>") +
                   TabelaResumoVarejo({QStringLiteral("Cob"), QStringLiteral("Sigla"), QStringLiteral("Descrição"), QStringLiteral("Valor")}, resumo) +
                   QStringLiteral("<h4>Efetivadas(ACERTADAS)</h4>") + TabelaResumoVarejo(d.cabecalhoEf, d.efetivadas) +
                   QStringLiteral("<h4>Não Efetivadas(PENDENTES)</h4>") + TabelaResumoVarejo(d.cabecalhoNef, d.naoEfetivadas) +
                   QStringLiteral("<p>Total Efetivado: ") + p.Valor(QStringLiteral("TotalEfe")).toHtmlEscaped() +
                   QStringLiteral("<br>Total Não Efetivado: ") + p.Valor(QStringLiteral("TotalNefe")).toHtmlEscaped() + QStringLiteral("<br>Total: ") +
                   p.Valor(QStringLiteral("Total")).toHtmlEscaped() + QStringLiteral("</p>");
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

} // namespace

// The condition fills v while the text is built, so sql has to be complete before abrir receives
// both. Pending here means a status other than E, X or D, which is wider than the status A the
// receipt asks for.
std::unique_ptr<TConsulta> AbrirNaoEfetivadas(const TConexaoServico &conexao, const TFiltroResumoVarejo &filtro)
{
    QVariantList v;
    const QString colunas = QString::fromLatin1(kColunasNaoEfetivadas);
    const QString sql = QStringLiteral("select ") + colunas + QString::fromLatin1(kJuncaoNaoEfetivadas) +
                        CondicaoResumoVarejo(v, filtro, "cprdlan", false) + QStringLiteral(" group by ") + colunas + QStringLiteral(" order by cprdlan");
    return conexao.abrir(sql, v);
}

// A document linked to several instalments comes out of the cde join several times; distinct folds
// the rows that agree in all selected columns.
std::unique_ptr<TConsulta> AbrirEfetivadas(const TConexaoServico &conexao, const TFiltroResumoVarejo &filtro)
{
    QVariantList v;
    const QString sql = QStringLiteral("select distinct doccod,parcod,pardes,docv,docjuros,docdesc,docdlan,docdvenc,"
                                       "tccod,tctdoc,tcdes,docbancod,docag,doccc,docnum,doc_notafiscal,pv_apelido") +
                        QString::fromLatin1(kJuncaoEfetivadas) + CondicaoResumoVarejo(v, filtro, "docdlan", true) + QStringLiteral(" order by docdlan");
    return conexao.abrir(sql, v);
}

// The inner distinct must come before the sum: a document of 100.00 linked to 3 instalments yields
// 3 joined rows and would count as 300.00. pv_apelido is left out of it, so a document tied to two
// orders still counts once.
QList<TResumoCobrancaVarejo> MontarResumoCobranca(const TConexaoServico &conexao, const TFiltroResumoVarejo &filtro)
{
    QVariantList v;
    const QString sql = QStringLiteral("select tccod,tctdoc,tcdes,tclancx,sum(docv) from (select distinct doccod,docv,tccod,tctdoc,tcdes,tclancx") +
                        QString::fromLatin1(kJuncaoEfetivadas) + CondicaoResumoVarejo(v, filtro, "docdlan", true) +
                        QStringLiteral(") as foo group by tccod,tctdoc,tcdes,tclancx order by tccod");
    const auto c = conexao.abrir(sql, v);
    QList<TResumoCobrancaVarejo> r;
    // The sum has no alias in the select, so it is read by position: index 4, the fifth column
    // counting from zero.
    for (c->primeiro(); !c->eof(); c->proximo())
        r << TResumoCobrancaVarejo{c->inteiro(QStringLiteral("tccod")), c->texto(QStringLiteral("tctdoc")).trimmed(),
                                   c->texto(QStringLiteral("tcdes")), c->texto(QStringLiteral("tclancx")).trimmed(), ValorDecimal(c->valor(4))};
    return r;
}

// Adds net values, 100.00 - 2.00 + 0.50 = 98.50, whereas MontarResumoCobranca adds docv alone, so
// the two agree only while discounts and interest cancel out. Without coalesce a null in either
// column would make the row's result null and sum would skip it. doccod in the distinct keeps two
// documents of equal value apart.
Decimal TotalEfetivado(const TConexaoServico &conexao, const TFiltroResumoVarejo &filtro)
{
    QVariantList v;
    const QString sql = QStringLiteral("select sum(docv - coalesce(docdescb,0) + coalesce(docjurosb,0)) from (select distinct doccod,docv,docdescb,docjurosb") +
                        QString::fromLatin1(kJuncaoEfetivadas) + CondicaoResumoVarejo(v, filtro, "docdlan", true) + QStringLiteral(") as foo");
    return ValorDecimal(conexao.valor(sql, v));
}

Decimal TotalNaoEfetivado(const TConexaoServico &conexao, const TFiltroResumoVarejo &filtro)
{
    QVariantList v;
    // Title and instalment number are part of the group, so two instalments with the same value
    // and due date both count, while the repeats of one instalment caused by several invoice items
    // count once.
    const QString grupo = QStringLiteral("nfnum,nfserie,parcod,pardes,cprpgv,cprpgdvenc,nfempparcod,cprpgcprcod,cprpgcod");
    const QString sql = QStringLiteral("select sum(cprpgv) from ( select ") + grupo + QString::fromLatin1(kJuncaoNaoEfetivadas) +
                        CondicaoResumoVarejo(v, filtro, "cprdlan", false) + QStringLiteral(" group by ") + grupo + QStringLiteral(") as foo ");
    return ValorDecimal(conexao.valor(sql, v));
}

void DefinirDadosResumoVarejo(TDadosResumoVarejo dados)
{
    DadosResumoVarejoGlobais() = std::move(dados);
}

const TDadosResumoVarejo &DadosResumoVarejo()
{
    return DadosResumoVarejoGlobais();
}

// Must run before the report is asked for by the name EfRes; the registry keeps a pointer to
// DocumentoEfRes, which builds the document when called.
void RegistrarRelatorioResumoVarejo()
{
    RegistrarRelatorioRAV(QStringLiteral("EfRes"), {QStringLiteral("Resumo do Caixa Varejo"), QPageLayout::Portrait, &DocumentoEfRes});
}

// In the first text :0 is the code, in the second a like pattern, so the caller supplies the
// wildcards; without them just an exact name matches. An unknown campo gives two empty strings.
TSQLFiltroVarejo SQLPesquisaFiltro(const QString &campo)
{
    if (campo == QLatin1String("rca"))
        return {QStringLiteral("select pardes from par join rca on rcaparcod=:0 and parsit<>'I' and rcaparcod=parcod"),
                QStringLiteral("select rcaparcod,pardes as Descrição from par join rca on pardes like :0 and parsit<>'I' and rcaparcod=parcod order by pardes")};
    if (campo == QLatin1String("funcionario"))
        return {QStringLiteral("select pardes from par join fun on funparcod=:0 and parsit<>'I' and funparcod=parcod"),
                QStringLiteral("select parcod,pardes as Descrição from par join fun on pardes like :0 and parsit<>'I' and funparcod=parcod order by pardes")};
    if (campo == QLatin1String("caixa"))
        return {QStringLiteral("select cxdes from cx where cxcod=:0"), QStringLiteral("select cxcod,cxdes from cx where cxdes like :0 order by cxdes")};
    return {};
}
