#pragma once
// Fixture of the CT-e tests: the NF-e fixture's company, customer, certificate and
// invoices, plus a freight operation with its state and interstate tax groups and its
// series, a charge type, the company's confcte row, authorised invoices with their keys,
// CT-e rows as the register leaves them, and a service that records every line it reports.
#include "NFeTeste.h"

#include "edocs/cte/ServicoCTe.h"
#include "framework/core/Decimal.h"

#include <QDate>

struct LinhaCTe {
    QString texto;
    int tipo = 0;
};

struct ParcelaCTeTeste {
    Decimal valor;
    QDate vencimento;
};

class CTeTeste : public NFeTeste {
protected:
    static constexpr int OpFrete = 27601;
    static constexpr int OpFreteGerencial = 27602;
    static constexpr int Cobranca = 27901;

    QList<LinhaCTe> linhas;

    void SetUp() override;

    // An invoice of the company to the customer with an authorised NF-e ("NFe" + key kept as
    // the counter keeps it); its code.
    int notaAutorizada(int numero, double pesoBruto = 0);
    // A CT-e in "AA" carrying the invoices, with its ctexml row and proposed instalments.
    int inserirCTe(const Decimal &valor, const QList<ParcelaCTeTeste> &parcelas, const QList<int> &notas, int operacao = OpFrete,
                   int cst = 0);
    // A service of the logged company, configured, recording its lines.
    std::unique_ptr<TServicoCTe> servico();
    QStringList textos() const;
    QStringList erros() const;
    static QString colunaCTe(const QString &coluna, int ctecod);
    static QString colunaCTeXML(const QString &coluna, int ctecod);
};
