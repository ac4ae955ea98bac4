#pragma once
// "Reapresentação de Cheques" (key "formreapdoc"): the logged company's returned cheques that
// may be presented again ("DR"), re-presented ("RE") in one transaction.
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class TFormReapDoc;
inline TFormReapDoc *FormReapDoc = nullptr;

class TFormReapDoc : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    explicit TFormReapDoc(QWidget *pai = nullptr);
    void Estornar() override;   // "&Gravar"

protected:
    void AplicarLado() override;
    QString SQLLista() const override;

private:
    TInstanciaJanela<TFormReapDoc> m_instancia{FormReapDoc, this};
};
