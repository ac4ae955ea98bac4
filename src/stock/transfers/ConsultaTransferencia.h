#pragma once
// The balance of transfers between two branches over a period ("Consulta" of the transfer
// window): per product, in base units, the outgoing transfer invoices of the origin to the
// destination ("Saída"), the origin's entry invoices of goods received from the destination
// ("Entrada") and their difference ("Saldo"); excluded invoices do not count.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

struct TLinhaConsultaTransf {
    int produto = 0;
    QString descricao, embalagem, unidade;
    Decimal saida, entrada, saldo;
};

// The checks of the consultation and its print: "Selecione a Empresa Origem.", "Selecione a
// Empresa Destino.", "Você deve selecionar empresas diferentes.".
void VerificarFiltroConsultaTransf(int origem, int destino);

// The rows by product description.
QList<TLinhaConsultaTransf> ConsultarTransferencias(int origem, int destino, const QDate &de, const QDate &ate);
