#pragma once
// The drawn delivery manifest ("Romaneio de entrega") of the invoiced loadings chosen by a
// selection formula of loading codes: per loading and locality, each customer's invoices with
// their receivable instalments, payment plan and sales representative, and the totals per
// locality and per loading (sums of instalment values). Landscape A4 in centimetres, nothing
// drawn at 20 cm or below. Reading and drawing live here, headless; the window only asks.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TPaginaDesenhada;

struct TParcelaManifesto {
    QString tctdoc;
    QDate vencimento;
    Decimal valor;
};

struct TNotaManifesto {
    int carregamento = 0;
    int loccod = 0;
    QString locdes;
    int cliente = 0;
    QString pardes;
    QString parfone;
    int nfnum = 0;
    QString nfserie;
    QString ppdes;          // the payment plan of the invoice's first order
    int rca = 0;
    QString rcafan;
    QString rcacel;
    QList<TParcelaManifesto> parcelas;
};

struct TCarregamentoManifesto {
    QDateTime data;         // DataCarregamento
    QString motorista;      // the driver of an invoice of the loading
};

struct TDadosManifesto {
    QList<TNotaManifesto> notas;    // by loading, then delivery order, locality, customer, number
    QHash<int, TCarregamentoManifesto> carregamentos;
};

inline const QString MensagemManifestoVazio = QStringLiteral("Não existe nada a ser impresso.");
inline constexpr double LimiteManifesto = 20.0;

// The company's invoices (not cancelled) of the loadings the items of a validated formula
// select ("?-4", "6", "12-20", "25-?"), bound. Reads only.
TDadosManifesto LerDadosManifesto(int empresa, const QStringList &itens);

// Draws every page (the page limit set to 20 cm).
void DesenharManifesto(const TDadosManifesto &dados, TPaginaDesenhada &pagina);

// The loadings the window's search offers: the company's, invoiced ("FT" row), neither
// excluded nor settled, and not dispatched ("AT" row when the company uses the gatehouse,
// "EF" otherwise); newest first. ":0" the code pattern, ":1" the company.
QString SQLBuscaManifesto();
