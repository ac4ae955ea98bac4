#pragma once
// "Depósito/Custódia/Desconto de Cheques" (key "formdepcustdescdoc"): the logged company's open
// received cheques; marking one sets its payment date to today, the discount, interest and paid
// value may be typed, and "&Gravar" puts the marked cheques into custody in the box typed
// (TServicoCustodia.Custodiar), one movement each or one for all ("Agrupa Lançamento").
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class TFormCustCheque;
inline TFormCustCheque *FormCustCheque = nullptr;

class TFormCustCheque : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    explicit TFormCustCheque(QWidget *pai = nullptr);
    void Estornar() override;   // "&Gravar"

    QLineEdit *EditCxCod, *EditCxDes;
    QCheckBox *CheckAgrupar, *CheckCobrancasDistintas;

protected:
    void AplicarLado() override;
    QStringList ColunasEditaveis() const override
    {
        return {QStringLiteral("docdpag"), QStringLiteral("docdescb"), QStringLiteral("docjurosb"), QStringLiteral("valor_pag")};
    }
    QString SQLLista() const override;

private:
    TInstanciaJanela<TFormCustCheque> m_instancia{FormCustCheque, this};
};
