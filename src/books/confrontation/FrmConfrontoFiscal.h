#pragma once
// "Confronto Fiscal": a month of the company's invoices against the book listing of its
// accounting office; the differences go to a critique file on the desktop. The listing's
// path and layout are kept per user after each completed run.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QComboBox;
class QLineEdit;
class QToolButton;

class TFrmConfrontoFiscal;
inline TFrmConfrontoFiscal *FrmConfrontoFiscal = nullptr;

class TFrmConfrontoFiscal : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmConfrontoFiscal(QWidget *pai = nullptr);
    ~TFrmConfrontoFiscal() override;

    QToolButton *tbEntradas, *tbSaidas, *tbAjuda, *tbSair, *SbArq;
    QComboBox *ComboLay;
    QLineEdit *EditArq;

    void tbEntradasClick() { Executar(true); }
    void tbSaidasClick() { Executar(false); }
    void SbArqClick();
    // Whether a run is under way (the buttons disabled, a close ignored).
    bool processando() const { return m_processando; }

    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void Executar(bool entradas);
    void IniciarProcessamento();
    void FinalizarProcessamento();
    void LerPreferencias();
    void GravarPreferencias();
    bool m_processando = false;
    TInstanciaJanela<TFrmConfrontoFiscal> m_instancia{FrmConfrontoFiscal, this};
};
