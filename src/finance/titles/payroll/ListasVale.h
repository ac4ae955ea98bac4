#pragma once
// The lists of advances: open ("Vales Abertos"), settled ("Vales Quitados") and the open
// advance documents the settlement window marks and settles. Every typed filter is bound as a
// parameter, never written into the text.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QString>
#include <memory>

class TDataSet;

struct TFiltroVales {
    int tipoData = 1;            // 0 launch date, 1 due date, 2 settlement date (settled list)
    bool qualquerData = false;
    QDate de, ate;
    int parceiro = 0;
    QString obs;                 // part of the note (any case)
    QString valor;               // part of the amount as text ("150" finds 150.00)
    int cobranca = 0;            // settled list and settlement window
    int ordem = 0;               // 0 due date, 1 party, 2 value, 3 invoice, 4 document
    bool crescente = false;
};

// The conditions of the filter from the parameter number given (":N" onward).
TFiltroSQL FiltroVales(const TFiltroVales &filtro, const QString &colunaData, int primeiroParametro);

// The lists of the advance window (company: the logged one).
std::unique_ptr<TDataSet> AbrirValesAbertos(const TFiltroVales &filtro);
std::unique_ptr<TDataSet> AbrirValesQuitados(const TFiltroVales &filtro);

// The advance (title) a list row's document belongs to, for the logged company; 0 when none.
int TituloDoDocumentoVale(int documento);

struct TResumoVales {
    int quantidade = 0;
    Decimal total;
    QString texto() const;   // "Qt.Títulos: 02              Total: 300,00"
};
TResumoVales ResumirVales(TDataSet &lista);

// The settlement window's list: open ("LA") advance documents of the logged company, not
// settled, with an account; a "check" column to mark and the paid amount.
std::unique_ptr<TDataSet> SelecionarValesBaixa(const TFiltroVales &filtro);
// Marks or unmarks a row of the settlement list (a row without account is refused with
// "Esse documento não possui uma conta.").
void MarcarValeBaixa(TDataSet &lista, bool marcar, const QDateTime &agora);
// Marks every row that has an account, stamping the payment date with the date and time
// given, or unmarks every row and clears its payment date.
void MarcarTodosValesBaixa(TDataSet &lista, bool marcar, const QDateTime &agora);
// The same text into the field of every marked row (F9 "Mesmo valor").
void AtribuirValorValesBaixa(TDataSet &lista, const QString &campo, const QString &texto);
// The paid amount of the current row: value less discount plus interest.
void RecalcularValorPagoVale(TDataSet &lista);

// Settles the marked rows into the cash box as receivables, on the account typed. Refusals
// raise ("Informe o caixa para possíveis baixas." first, before any other check); false when
// the settlement did not happen.
bool BaixarVales(TDataSet &lista, int caixa, int conta);
