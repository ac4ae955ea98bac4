#pragma once
// "Manutenção de Planos de Pagamento": the instalment conditions offered on orders and to
// customers (days such as 30;60;90), with the price column they sell at and the surcharge.
#include "framework/crud/FormCRUDModulo.h"
#include "registers/parties/simple/DMPlpg.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class TFormPlpg : public TFormCRUDModulo<TDMPlpg> {
    Q_OBJECT
public:
    explicit TFormPlpg(QWidget *pai = nullptr);

    QLineEdit *DBEditDes = nullptr;        // plpgdes
    QLineEdit *DBEditCondicao = nullptr;   // plpgcondicao: digits and ";" only
    QLineEdit *DBEditNumParc = nullptr;    // plpgnumparc, computed
    QLineEdit *DBEditPzMedio = nullptr;    // plpgpzmedio
    QComboBox *DBComboCol = nullptr;       // plpgcol
    QComboBox *DBComboTipo = nullptr;      // plpgtipo
    QLineEdit *DBEditPercFin = nullptr;    // plpgpercfin
    QCheckBox *DBCheckDisp = nullptr;      // plpgdisp
    QCheckBox *DBCheckNegociado = nullptr; // plpgnegociado
    QCheckBox *DBCheckDispFV = nullptr;    // plpgdispfv

    void FormCreate(QObject *sender) override;   // the instalment count is never typed
};
