#pragma once
// "Estorno de Custódia de cheque a Receber" (key "formestcustcheque"): every company's cheques in
// custody, reversed cheque by cheque (TServicoCustodia.EstornarCustodia) on the custody
// movement's date ("Mesma da Antecipação") or on the competence date chosen; the cheques it
// could not reverse are listed at the end.
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class QGroupBox;
class TFormEstCustCheque;
inline TFormEstCustCheque *FormEstCustCheque = nullptr;

class TFormEstCustCheque : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    explicit TFormEstCustCheque(QWidget *pai = nullptr);
    void Estornar() override;

    QGroupBox *GroupEstorno;   // shown only when the company lets the competence date differ
    QCheckBox *CBCompetencia;
    QDateEdit *DTPcompetencia;

protected:
    void AplicarLado() override;
    QString SQLLista() const override;
    QVariantList ValoresLista() const override;

private:
    TInstanciaJanela<TFormEstCustCheque> m_instancia{FormEstCustCheque, this};
};
