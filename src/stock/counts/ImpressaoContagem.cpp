/*
 * Builds the count sheets as HTML rendered into a QTextDocument and registers them as two reports
 * that share one layout. A caller fills the list returned by ListaContagemImpressao and then
 * prints under the name given by RelatorioContagem. The rows are read from that shared list only
 * when the document is built, so it must already hold the wanted rows by then.
 */
#include "stock/counts/ImpressaoContagem.h"

#include "framework/data/FormatoCampo.h"
#include "framework/output/ImpressaoRAV.h"

#include <QTextDocument>

namespace {

// Database texts may contain < or &, which setHtml would otherwise read as markup.
QString html(const QString &t) { return t.toHtmlEscaped(); }

std::unique_ptr<QTextDocument> DocumentoContagem(const TParametrosRAV &p, bool comEstoque)
{
    QString h = QStringLiteral("<p><b>%1</b></p><h3 align=\"center\">CONTAGEM DE ESTOQUE</h3>").arg(html(p.Valor(QStringLiteral("EMPRESA"))));
    const QString fornecedor = p.Valor(QStringLiteral("Fornecedor"));
    if (!fornecedor.isEmpty()) h += QStringLiteral("<p>%1</p>").arg(html(fornecedor));
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr><th align=\"left\">Código</th><th align=\"left\">Descrição</th>"
                        "<th align=\"left\">Emb</th><th align=\"left\">Cód Barras</th><th align=\"left\">Referência</th>");
    if (comEstoque) h += QStringLiteral("<th align=\"right\">Estoque</th>");
    h += QStringLiteral("<th align=\"left\">Qtde</th></tr>");
    for (const TLinhaListaContagem &l : ListaContagemImpressao()) {
        // The five values go into a single arg call, so a description that itself contains "%1" is
        // not mistaken for a placeholder.
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td>")
                 .arg(QString::number(l.produto), html(l.descricao), html(l.embalagem), html(l.codigoBarras), html(l.referencia));
        if (comEstoque) h += QStringLiteral("<td align=\"right\">%1</td>").arg(FormatarNumero(QStringLiteral("#,##0.00"), l.estoque));
        // The test is for the presence of a count, not its value: a count of zero prints as a
        // number, a missing one as a blank to write on.
        h += QStringLiteral("<td>%1</td></tr>")
                 .arg(l.quantidade ? FormatarNumero(QStringLiteral("#,##0.00"), *l.quantidade) : QStringLiteral("__________"));
    }
    h += QStringLiteral("</table><hr/><p>%1</p>").arg(html(p.Valor(QStringLiteral("Data"))));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(h);
    return doc;
}

} // namespace

QList<TLinhaListaContagem> &ListaContagemImpressao()
{
    // One list for the whole process, without a lock; it keeps its rows until a caller replaces
    // them.
    static QList<TLinhaListaContagem> lista;
    return lista;
}

QString RelatorioContagem(bool imprimeEstoque) { return imprimeEstoque ? QStringLiteral("ContagemEst.RAV") : QStringLiteral("Contagem.RAV"); }

void RegistrarRelatoriosContagem()
{
    RegistrarRelatorioRAV(QStringLiteral("Contagem"), {QStringLiteral("Contagem de Estoque"), QPageLayout::Portrait,
                                                       [](const TParametrosRAV &p) { return DocumentoContagem(p, false); }});
    RegistrarRelatorioRAV(QStringLiteral("ContagemEst"), {QStringLiteral("Contagem de Estoque"), QPageLayout::Portrait,
                                                          [](const TParametrosRAV &p) { return DocumentoContagem(p, true); }});
}
