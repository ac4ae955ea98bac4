#pragma once
// The viewer of a report-server result inside a window, one widget for the report base window
// and the report browser window: an HTML body is shown in the embedded browser (local content
// only: no scripts, no remote resources) or an HTML address handed to the system browser; a
// PDF or spreadsheet is kept whole in a file of the temporary folder and opened by the
// desktop's own program, the browser naming the file; a failure is said in the browser.
#include <QByteArray>
#include <QString>
#include <QWidget>

class QTextBrowser;
class QUrl;

// Writes a report body whole to a new file of the temporary folder with the extension; empty
// when it could not be written whole (then no file is left).
QString GravarRelatorioTemporario(const QByteArray &corpo, const QString &extensao);

class TVisualizadorResultado : public QWidget {
    Q_OBJECT
public:
    explicit TVisualizadorResultado(QWidget *pai = nullptr);

    // The body in the format (TFormatoRelatorio: 1 pdf, 2 xls, 3 html). False when the file
    // could not be written whole.
    bool Mostrar(const QByteArray &corpo, int formato);
    // The body kept in a temporary file of the extension and opened by the desktop; false (and
    // no file) when it could not be written whole.
    bool MostrarArquivo(const QByteArray &corpo, const QString &extensao);
    // The address handed to the system browser; false when no browser took it.
    bool AbrirNoNavegador(const QUrl &endereco);
    // A message in place of the result.
    void MostrarAviso(const QString &texto);
    void Limpar();
    // What the browser says now.
    QString Texto() const;
    // The file of the last PDF or spreadsheet ("" for a page).
    QString Arquivo() const { return m_arquivo; }

    QTextBrowser *Navegador;

private:
    QString m_arquivo;
};
