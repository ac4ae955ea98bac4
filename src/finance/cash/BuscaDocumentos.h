#pragma once
// The search of the payment with received cheques: the logged company's unsettled payables of
// one supplier, or its unsettled received cheques (every charge type of kind "CH"), by the
// filters of "Busca de Documentos". Typed filters are bound (a quote or "%" finds itself).
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>

struct TFiltrosBuscaDocumentos {
    bool pagar = true;            // payables ("FORNECEDOR") or received cheques ("CLIENTE")
    bool qualquerData = false;
    int tipoData = 1;             // 0 "D.Lanc", 1 "D.Venc"
    QDate de, ate;
    int parceiro = 0, cobranca = 0;
    int situacao = 0;             // 0 "Todos os Títulos", 1 "Aguardando Baixa", 2 "Aguardando Compensação"
    QString documento, notaFiscal, nossoNumero, valor;
    QList<int> excluidos;         // documents already in the list of the other search
};

QStringList TextosSituacaoBusca();
// The refusal of the filters ("" when they may be searched).
QString RecusaBuscaDocumentos(const TFiltrosBuscaDocumentos &f);
// The SELECT up to its where clause (value: the company); the conditions; the order.
QString SQLBuscaDocumentos(bool pagar);
TFiltroSQL CondicoesBuscaDocumentos(const TFiltrosBuscaDocumentos &f);
QString OrdemBuscaDocumentos();
