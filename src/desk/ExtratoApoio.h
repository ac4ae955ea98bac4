#pragma once
// The customer's commercial and financial situation at the support desk ("Extrato do Cliente"
// and "Gerencial"), all read only and reopened for each customer loaded: invoice and order
// histories with their items, the pending orders, the open titles with their delay, interest
// and amount (f_calc_juros inside the one SELECT), the purchase figures, the available credit
// (f_calc_clilimdisp), the sales total and the days without buying of the current company, and
// the customer's charge types, alternative representatives and credit protections. Every list
// is one SELECT with the customer and the company bound.
#include "framework/core/Decimal.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"

#include <QVariant>

class TExtratoApoio {
public:
    TExtratoApoio();
    ~TExtratoApoio();
    TExtratoApoio(const TExtratoApoio &) = delete;
    TExtratoApoio &operator=(const TExtratoApoio &) = delete;

    TDataSet QueryNF, QueryNFI, QHistPV, QHistPVI, QiPV, QiPVI, QueryExt, QDados, QueryCliTC, QueryCliRCA, QueryCliPCred;
    TFonteDados DsNF, DsNFI, DsHistPV, DsHistPVI, DsiPV, DsiPVI, DsExt, DsDados, DsCliTC, DsCliRCA, DsCliPCred;

    // Everything for the customer in the company (0: every list empty, figures cleared).
    void Abrir(int cliente, int empresa);
    int Cliente() const { return m_cliente; }

    Decimal Disponivel() const { return m_disponivel; }          // "Disponível"
    QVariant Acumulado() const { return m_acumulado; }            // null: no customer
    QVariant DiasSemComprar() const { return m_dias; }            // null: no order counted
    // An open title already loaded is overdue (delay above 0).
    bool PendenciaFinanceira() const;

    // Whole days since the latest order of the company; null when the customer has no order
    // there but quotes, rejected and excluded ones.
    static QVariant DiasSemComprarCliente(int cliente, int empresa);

private:
    void abrir(TDataSet &ds, const QVariantList &parametros);
    int m_cliente = 0;
    int m_empresa = 0;
    Decimal m_disponivel;
    QVariant m_acumulado, m_dias;
};
