#pragma once
// The two lists of the service invoice dialogs, as statements with every value bound: the
// search of service invoices by status and party, and the merchandise invoices of a party
// that a service invoice may still reference. A typed filter that is not a whole number is
// refused before any SQL.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

struct TConsultaMontada {
    QString sql;
    QVariantList parametros;
};

struct TFiltroBuscaServico {
    int empresa = 0;
    bool aberto = true;      // the dialog opens with "Aberto" only
    bool faturado = false;
    bool entrada = false;
    int cliente = 0;         // 0: any
    QString busca = QStringLiteral("%");   // the typed search on the code
};
TConsultaMontada MontarBuscaServico(const TFiltroBuscaServico &f);

struct TFiltroNotasReferenciaveis {
    int empresa = 0;
    int cliente = 0;
    QList<int> jaListadas;          // nf codes already in the window's list
    bool qualquerData = true;
    int colunaData = 0;             // 0 issue, 1 entry, 2 exit
    QDate de, ate;
    int numeroInicial = 0, numeroFinal = 0;
    QString carregamento;           // as typed: digits only
};
// Raises "Informe somente números no carregamento." for a loading with anything but digits.
TConsultaMontada MontarNotasReferenciaveis(const TFiltroNotasReferenciaveis &f);
