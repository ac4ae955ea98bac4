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
