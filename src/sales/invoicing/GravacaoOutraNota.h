#pragma once
// The save of an other outgoing invoice from the user's copy in typing, in one transaction:
// code and number drawn inside it (a refused save spends no number), header, items, the NF-e
// row, the stock exits (pending stock and batches too) of every item whose stock was not
// posted yet, the header totals rebuilt from the items, and the copy deleted. A saved invoice
// edited and saved again posts the stock of its new items only.
#include "sales/invoicing/DigitacaoOutraNota.h"

#include <QDate>
#include <functional>

struct TNotaGravadaOutraNota {
    int nfcod = 0;
    int numero = 0;
    QString serie;
};

class TGravacaoOutraNota {
public:
    static constexpr const char *Titulo = "SAÍDA DE OUTRAS NF's [v26.07.01.02]";

    // Questions about the exit date; no function (or an empty one) answers No.
    std::function<bool(const QString &)> confirmar;

    TNotaGravadaOutraNota Gravar(const TDigitacaoOutraNota &digitacao);

    // The date checks of the header against the server's now; a question answered No aborts quietly.
    void VerificarDatas(const QDate &emissao, const QDate &saida, const QDate &hoje) const;
};
