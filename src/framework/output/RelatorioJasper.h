#pragma once
// A report request for the report server: the report's name and its "P_" parameters in the
// order they were added. Every request carries P_USU, the logged user's party code. The
// report viewer (the reports module) turns it into the server's address and shows it.
//
//     TRelatorioVisualizador r(QStringLiteral("zb_ficha_cliente"));
//     r.AdicionarParametro(QStringLiteral("P_PARCOD"), QString::number(codigo));
//     r.Visualizar(0);
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class TRelatorioJasper {
public:
    explicit TRelatorioJasper(const QString &relatorio);
    virtual ~TRelatorioJasper() = default;

    // An empty value is sent as "0".
    void AdicionarParametro(const QString &nome, const QString &valor);
    void AdicionarParametroInteiro(const QString &nome, qint64 valor);
    // Sets a parameter anew: one of that name added before (P_USU too) is dropped, this one
    // goes last.
    void DefinirParametro(const QString &nome, const QString &valor);
    // "yyyy-MM-dd"; with the time, "yyyy-MM-ddThh:mm:ss".
    void AdicionarParametroData(const QString &nome, bool comHora, const QDateTime &data);

    const QString &Relatorio() const { return m_relatorio; }
    const QList<QPair<QString, QString>> &Parametros() const { return m_parametros; }

private:
    QString m_relatorio;
    QList<QPair<QString, QString>> m_parametros;
};

// Output formats of the report server (the print manager also asks for text, CSV, Word and
// the printer).
enum TFormatoRelatorio { frVisualizar = 0, frPDF = 1, frXLS = 2, frHTML = 3, frTXT = 4, frCSV = 5, frDOCX = 6, frImpressora = 7 };

class TRelatorioVisualizador : public TRelatorioJasper {
public:
    using TRelatorioJasper::TRelatorioJasper;
    // Shows the report in the format (TFormatoRelatorio) through the report viewer;
    // raises with a clear message when there is none or it cannot be started.
    void Visualizar(int formato);
};

// The reports module installs the viewer once at start-up.
using TExibidorRelatorio = std::function<void(const TRelatorioJasper &, int formato)>;
void DefinirExibidorRelatorio(TExibidorRelatorio exibidor);

// The viewer's format texts: 0 "VIS", 1 "PDF", 2 "XLS", 3 "HTML"; any other index gives "".
QString FormatoJasperParaTexto(int formato);

// Starts the local report viewer with the report, its pairs "NAME=value" (one argument each,
// in order), the format text ("VIS", "PDF", "XLS", "HTML", "TXT", "CSV", "DOCX", "IMPR") and
// the option text ("N"). Raises a clear message when the viewer cannot be started.
void ExecutarJasperViewer(const QString &relatorio, const QStringList &pares, const QString &formato, const QString &opcao);
// A caller-composed text of blank-separated pairs ("P_USU=15 P_OBS=a b P_EMP=1"): split at the
// blanks that come before a "NAME=", so a value keeps its own blanks.
void ExecutarJasperViewer(const QString &relatorio, const QString &textoParametros, const QString &formato, const QString &opcao);
QStringList SepararParametrosTexto(const QString &textoParametros);

// The reports module installs the launcher once at start-up.
using TExecutorJasperViewer = std::function<void(const QString &relatorio, const QStringList &pares, const QString &formato, const QString &opcao)>;
void DefinirExecutorJasperViewer(TExecutorJasperViewer executor);
