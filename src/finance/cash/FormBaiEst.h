#pragma once
// "Estorno de baixas": settled documents of a side, each with its reversal date ("Dt.
// Estorno"), reversed in bulk by TDMDoc.EstornarBaixaDocumentos: an opposite movement on the
// "ESTORNO BAIXA" account for what the settlement took (value - discount + interest + fine),
// all documents or none. Keys "fin_estbairc" (RECEBER) and "fin_estbaicp" (PAGAR).
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class TFormBaiEst;
inline TFormBaiEst *FormBaiEst = nullptr;

class TFormBaiEst : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    explicit TFormBaiEst(QWidget *pai = nullptr);
    void Estornar() override;

protected:
    void AplicarLado() override;
    QStringList ColunasEditaveis() const override { return {QStringLiteral("dtconciliacao")}; }

private:
    TInstanciaJanela<TFormBaiEst> m_instancia{FormBaiEst, this};
};
