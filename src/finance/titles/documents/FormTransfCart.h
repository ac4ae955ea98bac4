#pragma once
// "Transferência de Carteira de Títulos": open receivable documents listed, marked and moved
// to another collection portfolio (TransferirCarteira). Menu key formtransfcart.
#include "finance/titles/documents/TransferenciaCarteira.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TFormTransfCart;
inline TFormTransfCart *FormTransfCart = nullptr;

class TFormTransfCart : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTransfCart(QWidget *pai = nullptr);

    enum { ColValor = 6 };

    QComboBox *cbTipoDataAntecip;
    QDateEdit *DtiAntecip, *DtfAntecip;
    QCheckBox *chkQualquerDataAntecip;
    QLineEdit *EditDocAntecip, *EditNFAntecip, *EditDevCod, *EditDevDes, *EditGrupoCliCod, *EditGrupoCliDes, *EditTCCod, *EditTCDes, *EditCarBCod,
        *EditCarBDes, *EditCartCod, *EditCartDes;
    QToolButton *bbDev, *bbGrupoCli, *bbTC, *bbCarB, *bbCart;
    QPushButton *tbSelecionar1, *tbTransferir;
    QTableWidget *gridDocumentos;
    QLabel *StatusBarBoleto;

    void Selecionar();
    void MarcarLinha(int linha);
    void tbTransferirClick();

protected:
    // Esc asks before a listed selection is dropped.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void AtualizarStatus();
    TInstanciaJanela<TFormTransfCart> m_instancia{FormTransfCart, this};
};
