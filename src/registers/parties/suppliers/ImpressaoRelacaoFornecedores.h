#pragma once
// The printed supplier list, drawn page after page on a printer or a PDF file: the summary
// layout (one line per supplier) or the detailed one (identity, registrations, address and
// contacts). Header: company, title and the place and date; footer: the number of suppliers.
#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QWidget;
class TDataSet;

enum class TModeloRelacao { Sintetico, Analitico };

struct TCabecalhoRelacao {
    QString empresa;
    QString data;        // DataRelacao
    int quantidade = 0;  // QtdeForn
    TModeloRelacao modelo = TModeloRelacao::Sintetico;
};

// Draws every row of the list's dataset (the columns of MontarRelacaoFornecedores);
// answers the number of pages.
int DesenharRelacaoFornecedores(QPagedPaintDevice *dispositivo, const TDataSet &relacao, const TCabecalhoRelacao &cabecalho);
// Writes the list as a PDF file; raises when the file cannot be written.
int GerarPDFRelacaoFornecedores(const QString &arquivo, const TDataSet &relacao, const TCabecalhoRelacao &cabecalho);
// The print preview, from which the user prints on paper or to a PDF file.
void VisualizarRelacaoFornecedores(QWidget *pai, const TDataSet &relacao, const TCabecalhoRelacao &cabecalho);
