#pragma once
// The statements of the two windows that find freight bills: the freight-bill window's search
// dialog (the window's mode, the logged company unless another of the user's companies is
// chosen) and the query window (every company the user may access, both kinds). Typed values
// are bound, never pasted; the column names come from fixed lists.
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QString>

struct TFiltroBuscaCTE {
    QString tipo = QStringLiteral("E");   // the window's mode: "E" or "S"
    int parceiro = 0, empresa = 0, cte = 0, nfe = 0;
    QString valor;                        // as typed ("1.234,56")
    bool qualquerData = false, porEmissao = false;
    QDate inicio, fim;
    // the grid's type-to-search: the column (one of the grid's) and the typed text
    QString colunaBusca, textoBusca;
};
TFiltroSQL SQLBuscaCTE(const TFiltroBuscaCTE &f);
// The grid's columns, in order, with their titles.
const QList<QPair<QString, QString>> &ColunasBuscaCTE();

struct TFiltroConsultaCFrete {
    int operacao = 0, fornecedor = 0, remetente = 0, numero = 0;
    QString cfop, serie, subserie;
    bool qualquerData = false, porEmissao = false;
    QDate inicio, fim;
    TFiltroSQL valorNotas;   // the value-range frame's condition on cfrete_valornotas
    int ordem = 0;           // 0 launch date, 1 emission, 2 number, 3 invoices' value
    bool crescente = true;
};
TFiltroSQL SQLConsultaCFrete(const TFiltroConsultaCFrete &f);

// Each bill's invoices and instalments, for the query window (":0" the bill).
QString SQLNotasConsultaCFrete();
QString SQLParcelasConsultaCFrete();
