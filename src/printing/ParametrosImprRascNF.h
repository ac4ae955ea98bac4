#pragma once
// The print manager's parameters of the draft print window: each of the three fields
// (loading, order, invoice number) is a selection formula ("12", "1-5;8", "20-?"). A plain
// code goes as it is; any other formula goes as the comma list of the company's codes it
// selects (the company's invoices other than "EX"), never as no filter. The invoice goes by
// its internal code: the one the lookup found, else the codes of the typed numbers.
#include <QString>
#include <optional>

struct TCamposImprRascNF {
    QString carregamento, pedido, numero, codigoNota;
    int modelo = 0;  // 0 all, 1 drafts only (P_STA 1), 2 DANFE only (P_STA 2)
};

// "P_CARCOD=..&P_NFCOD=..&P_PVCOD=..&P_STA=..", or nothing after showing why: all fields
// empty "Informe a fórmula corretamente.", a formula of a wrong shape its own message, a
// formula that selects no invoice "Não existe nada a ser impresso.".
std::optional<QString> ParametrosImprRascNF(int empresa, const TCamposImprRascNF &campos);
