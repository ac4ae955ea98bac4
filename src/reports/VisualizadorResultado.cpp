#include "reports/VisualizadorResultado.h"

#include "framework/forms/Navegador.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString GravarRelatorioTemporario(const QByteArray &corpo, const QString &extensao)
{
    QTemporaryFile f(QDir::temp().filePath(QStringLiteral("zorvane-relatorio-XXXXXX.") + extensao));
    f.setAutoRemove(true);
    if (!f.open()) return {};
    if (f.write(corpo) != corpo.size() || !f.flush()) return {};
    f.setAutoRemove(false);
    const QString nome = f.fileName();
    f.close();
    return nome;
}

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
    const QString arquivo = GravarRelatorioTemporario(corpo, formato == 1 ? QStringLiteral("pdf") : QStringLiteral("xls"));
    if (arquivo.isEmpty()) {
        Navegador->setPlainText(QStringLiteral("Não foi possível gravar o relatório na pasta temporária."));
        return;
    }
    m_arquivo = arquivo;
    Navegador->setPlainText(QStringLiteral("Relatório gerado em %1.").arg(QDir::toNativeSeparators(arquivo)));
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}
