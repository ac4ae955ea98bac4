#pragma once
// "Cancelameto de Cupom Fiscal": the printer's last coupon and the invoice it belongs to;
// "&Cancelar Cupom" cancels both (CancelamentoECF.h): the invoice's rules first, the invoice
// cancelled only after the printer confirmed.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class IImpressoraFiscal;

class TFormCancelaCupomECF;
inline TFormCancelaCupomECF *FormCancelaCupomECF = nullptr;

class TFormCancelaCupomECF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCancelaCupomECF(QWidget *pai = nullptr);
    TFormCancelaCupomECF(IImpressoraFiscal &impressora, QWidget *pai);

    // Reads the printer's last coupon and its invoice.
    void CarregarUltimoCupom();
    // True when coupon and invoice were cancelled.
    bool tbGerarClick();

    QLineEdit *Edit_cupom = nullptr, *edit_nfnum = nullptr, *edit_nfserie = nullptr, *edit_nfparcod = nullptr, *Edit_pardes = nullptr,
              *Edit_nfvc = nullptr;
    QPlainTextEdit *Motivo = nullptr;
    QPushButton *tbGerar = nullptr, *tbSair = nullptr;
    int NotaFiscal = 0;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    IImpressoraFiscal &m_impressora;
    TInstanciaJanela<TFormCancelaCupomECF> m_instancia{FormCancelaCupomECF, this};
};
