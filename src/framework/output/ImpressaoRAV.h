#pragma once
// Reports drawn in code, registered by report name. A window asks for a report the way the
// old report files were asked for: ImprimirRAV("RelPro.rav", {"PROCOD"}, {"12"}) finds the
// report registered as "RelPro" (folder and extension ignored, case-insensitive), adds the
// company header (EMPRESA, FANTASIA, CNPJ, ENDERECO, BAIRRO, CEP, FONE of the logged company)
// to the given NAME=value pairs, has the report draw its document and hands it to the print
// preview the reports module installs at start-up.
//
//     RegistrarRelatorioRAV(QStringLiteral("RelPro"), {QStringLiteral("Relação de Produtos"),
//         QPageLayout::Landscape, [](const TParametrosRAV &p) { return DocumentoRelPro(p); }});
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTextDocument;

class TParametrosRAV {
public:
    // Later pairs of one name replace earlier ones, so a caller may override a header value.
    void Definir(const QString &nome, const QString &valor);
    // The value of a name (case-insensitive); empty when absent.
    QString Valor(const QString &nome) const;
    bool Contem(const QString &nome) const;
    const QList<QPair<QString, QString>> &Pares() const { return m_pares; }
    // The company's logo (conf_arq_logo); null when there is none.
    QImage Logo;

private:
    QList<QPair<QString, QString>> m_pares;
};

// A report's drawer returns the document to print, or nullptr when there is nothing to print
// (it has told the user why).
using TGeradorRAV = std::function<std::unique_ptr<QTextDocument>(const TParametrosRAV &)>;

struct TRelatorioRAV {
    QString titulo;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    TGeradorRAV gerador;
};

// "C:\\Sis\\Rel\\RelPro.rav" -> "relpro".
QString NomeRelatorioRAV(const QString &arquivo);

void RegistrarRelatorioRAV(const QString &nome, TRelatorioRAV relatorio);
bool RelatorioRAVRegistrado(const QString &arquivo);

// "Cidade, 05 de março de 2024" (with the time: " às 14:07:09").
QString DataPorExtensoRAV(const QString &cidade, const QDateTime &quando, bool comHora);
// The company's logo file (conf_arq_logo of the logged company); a file that is missing
// warns "O arquivo: <file> não foi encontrado." and gives a null image (the report prints).
QImage CarregarLogo();

// The parameters a run hands the drawer: the company header (EMPRESA ... FONE, then Data,
// EmpDes, EmpEndereco, EmpFone, EmpCNPJ, EmpIE), then the caller's pairs, and the logo.
// Names and values of different lengths, or an unknown report, raise a clear message.
TParametrosRAV ParametrosRAV(const QString &arquivo, const QStringList &nomes, const QStringList &valores);

// Draws the report's document without showing it (tests, exports); nullptr: nothing to print.
std::unique_ptr<QTextDocument> GerarRelatorioRAV(const QString &arquivo, const QStringList &nomes,
                                                 const QStringList &valores);

// Draws the report and shows it in the installed print preview.
void ImprimirRAV(const QString &arquivo, const QStringList &nomes, const QStringList &valores);

// The reports module installs the preview once at start-up.
using TExecutorRAV = std::function<void(QTextDocument &documento, const QString &titulo, QPageLayout::Orientation)>;
void DefinirExecutorRAV(TExecutorRAV executor);

// The same preview telling whether the user printed the report (on paper or to a PDF) before
// closing it; for what is recorded only once a report really went out.
using TExecutorRAVConfirmado = std::function<bool(QTextDocument &documento, const QString &titulo, QPageLayout::Orientation)>;
void DefinirExecutorRAVConfirmado(TExecutorRAVConfirmado executor);
// Draws and shows the report; true only when it was printed (false: closed without printing,
// or nothing to print).
bool ImprimirRAVConfirmado(const QString &arquivo, const QStringList &nomes, const QStringList &valores);
