#pragma once
// One item of an other outgoing invoice as the item panel types it, and the rules that need
// no database: the recomputation of a tax value when one of its inputs changes, the item's
// accounting value and cost total, and the invoice's totals. Every amount is a Decimal.
#include "framework/core/Decimal.h"

#include <QString>
#include <vector>

struct TItemOutraNota {
    int produto = 0;                 // nfiprocod
    int embalagem = 0;               // nfiuvecod
    QString embalagemDes;            // nfiuvedes
    QString unidade;                 // nfiuveun
    Decimal mult;                    // nfiuvemult
    Decimal qtde;                    // nfiqtde, packaging units
    Decimal custo;                   // nficustoreal = nficustocompra, per base unit
    int cfop = 0;
    QString cst;
    QString csosn;
    Decimal aliqICMS, pautaICMS, bcICMS, vlICMS;
    Decimal aliqCredSN, vlCredSN;
    Decimal aliqFCP, vlFCP;
    Decimal aliqST, pautaST, bcST, vlST;
    Decimal aliqFCPST, vlFCPST;
    QString cstIPI;
    Decimal aliqIPI, pautaIPI, vlIPI;
    QString classTrib;
    Decimal aliqIBSMun, redIBSMun, bcIBSMun, vlIBSMun;
    Decimal aliqIBSUF, redIBSUF, bcIBSUF, vlIBSUF;
    Decimal aliqCBS, redCBS, bcCBS, vlCBS;
    QString infAdic;
    // filled when the item is written (TributacaoOutraNota::CompletarItem)
    int pEmbalagem = 0;
    QString pEmbalagemDes, pUnidade, uveNF;
    Decimal pMult, pQtde;
    Decimal vl, vlUnit, pVlUnit;
    QString cstPisCofins;
    Decimal aliqPIS, pautaPIS, vlPIS, aliqCOFINS, pautaCOFINS, vlCOFINS;
    QString cbenef;
    bool estoqueMovimentado = false; // nfiestmovimentado

    // vlContabil: item value + ST + IPI (freight, insurance, other expenses and discount are 0 here)
    Decimal vlContabil() const { return vl + vlST + vlIPI; }
    // valorTotal, "Custo Total": cost × quantity × multiplier to the cent, a half to the even cent
    Decimal valorTotal() const { return (custo * qtde * mult).arredondadoPar(2); }
};

struct TTotaisOutraNota {
    int itens = 0;
    Decimal vlPro;      // nfvlpro, Σ nfivl
    Decimal bcICMS;     // nfbcicms
    Decimal vlICMS;     // nfvlicms
    Decimal vl;         // nfvl, Σ vlContabil
    Decimal custo;      // the status bar's "Valor Total", Σ valorTotal
};
TTotaisOutraNota TotalizarOutraNota(const std::vector<TItemOutraNota> &itens);
// The totals kept as items come and go: one item's share added or taken away, so the window
// updates them after each item written or removed instead of summing every item again (typing
// the 500th item summed all 500). Decimal sums are exact: the totals kept are those
// TotalizarOutraNota gives for the same items.
void SomarItemOutraNota(TTotaisOutraNota &t, const TItemOutraNota &item);
void SubtrairItemOutraNota(TTotaisOutraNota &t, const TItemOutraNota &item);

// The recomputations when a tax field is left; each result to the cent, a half to the even cent.
// A pauta is an amount per unit: the value is quantity × pauta.
Decimal RecalcularICMSOutraNota(const Decimal &qtde, const Decimal &pauta, const Decimal &base, const Decimal &aliquota);
Decimal RecalcularCreditoSNOutraNota(const Decimal &valorItem, const Decimal &aliquota);
Decimal RecalcularSTOutraNota(const Decimal &qtde, const Decimal &pautaST, const Decimal &baseST, const Decimal &aliquotaST);
Decimal RecalcularIPIOutraNota(const Decimal &qtde, const Decimal &pautaIPI, const Decimal &valorItem, const Decimal &aliquotaIPI);
// IBS (municipal or state) and CBS: base × rate, less the reduction when there is one.
Decimal RecalcularIBSCBSOutraNota(const Decimal &base, const Decimal &aliquota, const Decimal &reducao);
// PIS and COFINS of an item: quantity × fixed amount when there is one, else value × rate.
Decimal CalcularPisCofinsOutraNota(const Decimal &qtde, const Decimal &pauta, const Decimal &valorItem, const Decimal &aliquota);
