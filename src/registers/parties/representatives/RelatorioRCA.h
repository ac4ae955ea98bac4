#pragma once
// The printed reports of the representative's follow-up pages: a page drawn in code with
// the report's title, the representative's header (place and date, name, code, mobile),
// the rows of the page's grid in columns and the page's own totals, shown in the print
// preview (QPrinter) or written to a PDF (QPdfWriter).
#include "registers/parties/representatives/DMRCA.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QWidget;
class TDataSet;

struct TColunaRelatorioRCA {
    QString campo;
    QString titulo;
    int largura = 10;                 // in characters
    bool direita = false;             // numbers right-aligned
};

struct TParametroRelatorioRCA {
    QString nome;     // "Data", "RcaDes", "Total" ...
    QString rotulo;   // caption printed beside the value ("" for the header's own)
    QString valor;
};

struct TRelatorioRCA {
    QString projeto;                  // "RCARelCli.RAV": which report of the page
    QString titulo;
    QList<TParametroRelatorioRCA> parametros;
    QList<TColunaRelatorioRCA> colunas;
    QList<QStringList> linhas;        // the cells as displayed
    QList<bool> destacadas;           // rows printed in red (blocked customers)

    QString parametro(const QString &nome) const;
    void definirParametro(const QString &nome, const QString &rotulo, const QString &valor);
};

// The header every report carries: "Data" (the company's municipality and the server date
// written out: "SAO PAULO, 05 de março de 2026"), "RcaDes", "RcaCod" and "RcaFone".
QString DataRelatorioRCA(int empresa, const QDate &data);
void DefinirCabecalhoRelatorioRCA(TRelatorioRCA &r, const QString &data, const QString &rcaDes, const QString &rcaCod, const QString &rcaFone);

// The page's report: project, title, columns and own parameters (totals) from the page's
// dataset and totals; percentual is the page's "% Desconto" (exchanges and bonuses).
TRelatorioRCA MontarRelatorioRCA(TPaginaRCA pagina, const TDataSet &ds, const TTotaisPaginaRCA &totais, const QString &percentual,
                                 const TTotaisPaginaRCA &totaisTitulos = {});
// The columns of a page's grid, in order (also used by the window's grids).
QList<TColunaRelatorioRCA> ColunasPaginaRCA(TPaginaRCA pagina);

// Draws the report on the device, page after page; answers the number of pages.
int DesenharRelatorioRCA(QPagedPaintDevice &dispositivo, const TRelatorioRCA &r);
// Writes the report as a PDF file; answers the number of pages.
int GravarRelatorioRCAPdf(const TRelatorioRCA &r, const QString &arquivo);
// The print preview (modal) from which the user prints.
void VisualizarRelatorioRCA(const TRelatorioRCA &r, QWidget *pai);
