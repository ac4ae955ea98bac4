#pragma once
// "Imprimir Rascunho": reprints the draft invoices of the logged company's outgoing invoices
// chosen by loading, order or invoice number (each a selection formula), all of them, only
// drafts or only DANFE, through the print manager's "RASCUNHO_NF" row.
#include "framework/forms/FormBase.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TCriadorLookup;

class TFormImprRascNF;
inline TFormImprRascNF *FormImprRascNF = nullptr;

class TFormImprRascNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprRascNF(QWidget *pai = nullptr);
    ~TFormImprRascNF() override;

    QLineEdit *EditCar, *EditPed, *EditNum, *EditSerie, *EditNFCod;
    QToolButton *bbLCar, *bbLPed, *bbLNum;
    QComboBox *CBModelo;
    QPushButton *tbImprimir, *tbSair;
    QWidget *PanelCampos;

    // Checks the fields and hands their parameters to the print manager; true when it was
    // called.
    bool tbImprimirClick();

private:
    void vincular(QLineEdit *edit, QToolButton *botao, const QString &sqlDescricao, const QString &sqlLista,
                  const QList<QWidget *> &descricoes);
};
