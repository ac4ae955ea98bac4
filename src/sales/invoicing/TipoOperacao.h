#pragma once
// The operation types of the fiscal operations (opnf.opnftopnfcod) in a fixed order, and the
// code each one stands for. "MF" and "AC", tested as text by the invoicing, are not values.
#include <QString>

enum TTipoOperacao : int {
    tpoBO, tpoMP, tpoSE, tpoSR, tpoAJ, tpoCI, tpoDC, tpoDF, tpoDO, tpoAI, tpoCF, tpoVE, tpoCO,
    tpoVI, tpoBE, tpoTR, tpoVV, tpoEP, tpoDB, tpoCT, tpoTF, tpoST, tpoAV, tpoEF, tpoIM, tpoIC
};

// The two-letter code of a type; "" for a value outside the list.
QString TipoOperacaoParaCodigo(int tipo);
