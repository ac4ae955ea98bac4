#pragma once
// The printed statement of management accounts, drawn page after page: header with the
// company's place and date, one line per movement, and the count and total at the end.
#include <QString>

class QPagedPaintDevice;
class QWidget;
class TDataSet;

struct CabecalhoDemContas {
    QString data;        // the company's city and the server's date
    QString total;       // "#,##0.00"
    int quantidade = 0;
};

int DesenharDemContas(QPagedPaintDevice *dispositivo, const TDataSet &movimentos, const CabecalhoDemContas &cabecalho);
// Writes the statement as a PDF file; raises when the file cannot be written.
int GerarPDFDemContas(const QString &arquivo, const TDataSet &movimentos, const CabecalhoDemContas &cabecalho);
// The print preview, from which the user prints on paper or to a PDF file.
void VisualizarDemContas(QWidget *pai, const TDataSet &movimentos, const CabecalhoDemContas &cabecalho);
