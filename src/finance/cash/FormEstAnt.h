#pragma once
// "Estorno de Antecipação" (key "formestant"): the logged company's anticipated receivables,
// each with the value to reverse ("Valor.Pag", editable), reversed in one transaction by
// TDMDoc.EstornarAntecipacaoDocumentos: an "EL" debit on the company's anticipation-reversal
// account, on the anticipation's date ("Mesma da Antecipação") or on the date chosen, and the
// document back to its status before the anticipation.
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class QGroupBox;

class TFormEstAnt;
inline TFormEstAnt *FormEstAnt = nullptr;

class TFormEstAnt : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    explicit TFormEstAnt(QWidget *pai = nullptr);
    void Estornar() override;

    QGroupBox *GrupoEstorno;
    QCheckBox *CBCompetencia;
    QDateEdit *DTPcompetencia;

protected:
    void AplicarLado() override;
    QStringList ColunasEditaveis() const override { return {QStringLiteral("valor_pag")}; }
    QString SQLLista() const override;

private:
    TInstanciaJanela<TFormEstAnt> m_instancia{FormEstAnt, this};
};
