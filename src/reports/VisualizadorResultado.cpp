#include "reports/VisualizadorResultado.h"

#include "framework/forms/Navegador.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TVisualizadorResultado::TVisualizadorResultado(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("WebBrowser1"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Navegador = new QTextBrowser(this);
    Navegador->setObjectName(QStringLiteral("Navegador"));
    Navegador->setOpenLinks(false);
    l->addWidget(Navegador);
}

void TVisualizadorResultado::Limpar()
{
    Navegador->clear();
    m_arquivo.clear();
}

void TVisualizadorResultado::Mostrar(const QByteArray &corpo, int formato)
{
    Limpar();
    if (formato != 1 && formato != 2) {
        CarregarHTMLNavegador(Navegador, QString::fromUtf8(corpo));
        return;
    }
    const QString arquivo = QDir::temp().filePath(formato == 1 ? QStringLiteral("Relatorio.pdf") : QStringLiteral("Relatorio.xls"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(corpo) != corpo.size()) {
        Navegador->setPlainText(QStringLiteral("Não foi possível gravar o relatório em %1.").arg(QDir::toNativeSeparators(arquivo)));
        return;
    }
    f.close();
    m_arquivo = arquivo;
    Navegador->setPlainText(QStringLiteral("Relatório gerado em %1.").arg(QDir::toNativeSeparators(arquivo)));
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}
