#pragma once
// The queries of the management balance, owned by its window: today's sales per
// representative, each box's balance and statement since its last closing, the documents due
// today by side and charge type, the overdue receivables with their ageing, and the stock
// value by department and by supplier. All of the logged company, "today" the server's date;
// a box's balance signs its live movements by their nature (cxmvtipo), as the statement and
// the closing do, and a box never closed counts every movement through today. Read only.
#include "framework/data/DataSet.h"

class TDMBG {
public:
    TDMBG();

    TDataSet QueryCaixa, QueryExtrato, QueryCR, QueryCR_Det, QueryCP, QueryCP_Det, QueryInad, QueryInad_Det, QueryInad_Grafico, QueryEst_Dep,
        QueryEst_Forn, QueryVen;

    void AbrirVendas();
    void AbrirCaixas();
    void AbrirExtrato(int caixa);
    // "CRC"/"CRO" into QueryCR/QueryCR_Det, "CPF"/"CPO" into QueryCP/QueryCP_Det.
    void AbrirDocumentos(const QString &tipo);
    void AbrirInadimplencia();
    void AbrirEstoque();
};
