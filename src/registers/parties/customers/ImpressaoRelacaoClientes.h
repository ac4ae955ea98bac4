#pragma once
// The printed customer list in its two models: "Analítico" (one block per customer: identity,
// address, phones and references, portfolio and credit) and "Sitético" (one line per
// customer). Header: the company, the title, "Vendedor" (the representative filter's name)
// and "QtdeClientes" (the number of customers).
#include "registers/parties/suppliers/ImpressaoRelacaoFornecedores.h"

#include <QString>

class QPrinter;
class QTextDocument;
class QWidget;
class TDataSet;

struct TCabecalhoRelacaoClientes {
    QString empresa;
    QString vendedor;   // empty: every representative
    int quantidade = 0;
    TModeloRelacao modelo = TModeloRelacao::Analitico;
};

// The document of the list's rows (the columns of MontarRelacaoClientes); the caller owns it.
// A list not selected or empty: the warning "Nao há o que ser Impresso" and nullptr.
QTextDocument *DocumentoRelacaoClientes(const TDataSet &lista, const TCabecalhoRelacaoClientes &cabecalho);
// The document's title, for the preview and the printer's job.
QString TituloRelacaoClientes(TModeloRelacao modelo);
// Prints the document on the printer, A4 landscape (the preview, a PDF file).
void ImprimirRelacaoClientes(QTextDocument *documento, QPrinter *impressora);
// The print preview, from which the user prints on paper or to a PDF file.
void VisualizarRelacaoClientes(QTextDocument *documento, const QString &titulo, QWidget *pai);
