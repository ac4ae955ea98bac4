#pragma once
// "Relatório Venda para CPF" drawn on landscape A4: per invoice of a consumer its block (number,
// loading, value, ICMS base and value), in the analytic form every item with its ICMS debit and
// the line of the product's latest entry with its credit, then the invoice's debit, credit and
// apuração; in the synthetic form one line per invoice. An invoice continued on a new page
// repeats its block there. The report ends with the total debit, credit and apuração.
#include "books/listings/VendasCPF.h"
#include "framework/output/PaginaDesenhada.h"

#include <QDate>
#include <QString>

struct TCabecalhoVendasCPF {
    QString localData;           // "<municipality>, 15 de março de 2024"
    bool qualquerData = false;
    QDate inicio, fim;
    bool analitico = false;
};

inline const QString TituloRelatorioVendasCPF = QStringLiteral("Relatório Venda para CPF");

// The items in the statement's order (invoice after invoice).
void DesenharRelatorioVendasCPF(TPaginaDesenhada &pagina, const TCabecalhoVendasCPF &cabecalho, const QList<TItemVendaCPF> &itens);

// "SubTotal de Débito: ", "Apuração: " or "SubTotal de Crédito: " (the total line: "Total de
// Débito: ", "Apuração Total: ", "Total de Crédito: ") with the difference.
QString ApuracaoVendasCPF(const Decimal &debito, const Decimal &credito, bool total);
