#pragma once
// The statements of the representative's follow-up pages: customer portfolio, open titles
// (detailed and by charge type), returns, exchanges, bonuses and titles in collection. Each
// page's filter choices come from the lists below (caption and the program's own SQL), so
// the window offers exactly what the statements know; typed codes and dates are bound as
// values, never pasted into the text.
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>

// One choice of a filter or order box: its caption and the column or line it stands for.
struct TOpcaoFiltroRCA {
    QString texto;
    QString sql;
};

// The filters of one page, as the user left them.
struct TFiltroPaginaRCA {
    int data = 0;                 // index of the page's date choices
    bool qualquerData = true;     // "Qualquer Data"
    QDate de, ate;
    int ordem = 0;                // index of the page's order choices
    bool crescente = true;        // "Crescente"
    int situacao = 0;             // portfolio: "Ativo"/"Inativo"; titles: status; collection: "Todos"/...
    bool somenteBloqueados = false;
    QString localidade, cliente, cobranca;   // typed codes (0 when not a number)
};

// The choices of each page.
const QList<TOpcaoFiltroRCA> &SituacoesCarteiraRCA();     // "Ativo", "Inativo"
const QList<TOpcaoFiltroRCA> &OrdensCarteiraRCA();        // "Parceiro", "Localidade"
const QList<TOpcaoFiltroRCA> &DatasTitulosRCA();          // "D.Lanc", "D.Venc"
const QList<TOpcaoFiltroRCA> &StatusTitulosRCA();         // "Todos os Títulos" ... "Devolvidos Definitivos"
const QList<TOpcaoFiltroRCA> &OrdensTitulosRCA();         // "D.Venc", "Parceiro", "Valor"
const QList<TOpcaoFiltroRCA> &DatasDevolucoesRCA();       // "Dt.Emissão"
const QList<TOpcaoFiltroRCA> &OrdensDevolucoesRCA();      // "Dt.Emissão", "Parceiro", "Valor"
const QList<TOpcaoFiltroRCA> &DatasTrocasRCA();           // "Dt.Emissão", "Dt.Lançamento", "Dt.Saída", "" (no date)
const QList<TOpcaoFiltroRCA> &DatasBonificacoesRCA();     // "Dt.Emissão", "Dt. Lançamento", "Dt.Saída"
const QList<TOpcaoFiltroRCA> &OrdensFaturamentoRCA();     // "Dt.Emissão", "Parceiro", "Valor"
const QList<TOpcaoFiltroRCA> &DatasCobrancaRCA();         // "D.Lanc.", "D.Venc.", "D.Emi."
const QList<TOpcaoFiltroRCA> &SituacoesCobrancaRCA();     // "Todos", "Em Aberto", "Quitadas"
const QList<TOpcaoFiltroRCA> &OrdensCobrancaRCA();        // "D.Venc", "Parceiro", "Valor"

// A typed code as the statements take it: its number, 0 when the text is not a number.
int CodigoFiltroRCA(const QString &texto);

// Customers whose main representative is rca ("Carteira de Clientes").
TFiltroSQL SQLCarteiraClientesRCA(int rca, const TFiltroPaginaRCA &f);
// Receivable titles of his sales in portfolio 1 ("Títulos em Aberto", QueryTit).
TFiltroSQL SQLTitulosAbertosRCA(int empresa, int rca, const TFiltroPaginaRCA &f);
// The same titles summed by charge type, in every portfolio (QueryTitCob).
TFiltroSQL SQLTitulosPorCobrancaRCA(int empresa, int rca, const TFiltroPaginaRCA &f);
// Customer returns of his customers (QueryNFDev).
TFiltroSQL SQLDevolucoesRCA(int empresa, int rca, const TFiltroPaginaRCA &f);
// Exchange and bonus invoices of his sales (QueryTroca, QueryBon).
TFiltroSQL SQLTrocasRCA(int empresa, int rca, const TFiltroPaginaRCA &f);
TFiltroSQL SQLBonificacoesRCA(int empresa, int rca, const TFiltroPaginaRCA &f);
// Receivable titles whose debtor is the representative ("Cobrança Em Carteira", QCart).
TFiltroSQL SQLCobrancaCarteiraRCA(int empresa, int rca, const TFiltroPaginaRCA &f);
