#include "registers/parties/party/ImpressaoRelacao.h"

#include "framework/data/DataSet.h"
#include "framework/forms/Mensagem.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

QTextDocument *DocumentoRelacao(const QString &titulo, const QStringList &cabecalho, const TDataSet &lista, const QString &rodape)
{
    if (!lista.ativo() || lista.vazio()) {
        MostrarMensagem(QStringLiteral("Nao há o que ser Impresso"), tmAdvertencia);
        return nullptr;
    }
    QString html = QStringLiteral("<h3>%1</h3>").arg(titulo.toHtmlEscaped());
    for (const QString &linha : cabecalho) html += QStringLiteral("<p>%1</p>").arg(linha.toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
    for (const TCampo *c : lista.campos()) html += QStringLiteral("<th>%1</th>").arg(c->rotulo().toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int i = 0; i < lista.quantidadeRegistros(); ++i) {
        html += QStringLiteral("<tr>");
        for (const TCampo *c : lista.campos()) html += QStringLiteral("<td>%1</td>").arg(c->formatar(lista.valorNaPosicao(i, *c)).toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>%1</p>").arg(rodape.toHtmlEscaped());
    auto *doc = new QTextDocument;
    doc->setHtml(html);
    return doc;
}

void VisualizarDocumento(QTextDocument *documento, const QString &titulo, QWidget *pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setObjectName(QStringLiteral("FormVisualizacao"));
    previa.setWindowTitle(titulo);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [documento](QPrinter *p) { documento->print(p); });
    previa.exec();
}
