#pragma once
// The viewer of a report-server result inside a window: an HTML page is shown in the embedded
// browser (local content only: no scripts, no remote resources); a PDF or spreadsheet is kept
// in a file of the temporary folder and opened by the desktop's own program, the browser
// naming the file.
#include <QByteArray>
#include <QString>
#include <QWidget>

class QTextBrowser;

// Writes a report body whole to a new file of the temporary folder with the extension; empty
// when it could not be written whole (then no file is left).
QString GravarRelatorioTemporario(const QByteArray &corpo, const QString &extensao);

class TVisualizadorResultado : public QWidget {
    Q_OBJECT
public:
    explicit TVisualizadorResultado(QWidget *pai = nullptr);

    // The body in the format (TFormatoRelatorio: 1 pdf, 2 xls, 3 html).
    void Mostrar(const QByteArray &corpo, int formato);
    void Limpar();
    // The file of the last PDF or spreadsheet ("" for a page).
    QString Arquivo() const { return m_arquivo; }

    QTextBrowser *Navegador;

private:
    QString m_arquivo;
};
