/*
 * Displays a report result inside a widget, or hands it to the desktop and says so in the same
 * place. Mostrar sends formats 1 and 2 to MostrarArquivo, which stores the body through
 * GravarRelatorioTemporario and opens the file; other formats are loaded as HTML. Each way of
 * showing something starts with Limpar, so m_arquivo never names the file of an earlier result.
 */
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
    // While this is on, every early return below deletes the partial file. It is turned off only
    // after the whole body is written, so the file then outlives this object.
    f.setAutoRemove(true);
    if (!f.open()) return {};
    // Written data may still sit in the buffer, so a full disk can show up only in flush(); both
    // results are needed to call the file whole.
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

QString TVisualizadorResultado::Texto() const { return Navegador->toPlainText(); }

void TVisualizadorResultado::MostrarAviso(const QString &texto)
{
    Limpar();
    Navegador->setPlainText(texto);
}

bool TVisualizadorResultado::Mostrar(const QByteArray &corpo, int formato)
{
    if (formato == 1 || formato == 2) return MostrarArquivo(corpo, formato == 1 ? QStringLiteral("pdf") : QStringLiteral("xls"));
    Limpar();
    CarregarHTMLNavegador(Navegador, QString::fromUtf8(corpo));
    return true;
}

bool TVisualizadorResultado::MostrarArquivo(const QByteArray &corpo, const QString &extensao)
{
    Limpar();
    const QString arquivo = GravarRelatorioTemporario(corpo, extensao);
    if (arquivo.isEmpty()) {
        Navegador->setPlainText(QStringLiteral("Não foi possível gravar o relatório na pasta temporária."));
        return false;
    }
    m_arquivo = arquivo;
    Navegador->setPlainText(QStringLiteral("Relatório gerado em %1.").arg(QDir::toNativeSeparators(arquivo)));
    // The text naming the file is already set, so the user can find it even if no program opens
    // it; the result reports only the writing.
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    return true;
}

bool TVisualizadorResultado::AbrirNoNavegador(const QUrl &endereco)
{
    Limpar();
    // the page is the system browser's, with its links and its own error pages
    const bool aberto = QDesktopServices::openUrl(endereco);
    Navegador->setPlainText(aberto ? QStringLiteral("O relatório foi aberto no navegador.") : QStringLiteral("Não foi possível abrir o navegador."));
    return aberto;
}
