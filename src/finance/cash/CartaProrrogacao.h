#pragma once
// The text of the due-date prorogation letters for the dot-matrix printer: one letter per
// purchase invoice, each followed by a form feed, through a page counter of 62 lines (a form
// feed before what would be the 63rd line; the count restarts after each letter).
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct TParcelaProrrogada {
    int numero = 0;
    QString serie;
    QDate emissao, saida, entrada, vencimentoAnterior, vencimentoProrrogado;
    Decimal valor;
};

struct TCartaProrrogacao {
    QString fornecedor;
    QString cnpjcpf;
    QList<TParcelaProrrogada> parcelas;
};

// The printer's set-up sent once per copy before the letters.
QByteArray InicioCartasProrrogacao();

// The letters (Latin-1) dated `data`; `telefone` is the company's, on the contact line.
QByteArray TextoCartasProrrogacao(const QList<TCartaProrrogacao> &cartas, const QDate &data, const QString &telefone);

// The purchase invoices of the company with prorogated days, launched between the dates (and
// of the numbers of the formula's items, when given): number, series, supplier, days.
TFiltroSQL SQLNotasProrrogadas(int empresa, const QDate &de, const QDate &ate, const QStringList &itensFormula = {});
// The letter of one invoice: the supplier and the open instalments that replaced earlier ones.
TCartaProrrogacao CarregarCartaProrrogacao(int empresa, int numero, const QString &serie, int fornecedor);
