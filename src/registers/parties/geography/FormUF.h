#pragma once
// "Manutenção de Estados": the states municipalities belong to. The Brazilian states come
// with the database; users complete their data and add states of other countries. The state's
// message (ufmen) is a memo saved with the row in one transaction.
#include "framework/crud/FormCRUDModulo.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/geography/DMUF.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TMemoCRUD;

class TFormUF;
inline TFormUF *FormUF = nullptr;

class TFormUF : public TFormCRUDModulo<TDMUF> {
    Q_OBJECT
public:
    explicit TFormUF(QWidget *pai = nullptr);
    ~TFormUF() override;

    QLineEdit *DBEditSigla = nullptr;     // ufsigla
    QLineEdit *DBEditIBGE = nullptr;      // ufcodibge
    QLineEdit *DBEditDes = nullptr;       // ufdes
    QLineEdit *DBEditIE = nullptr;        // ufie
    QLineEdit *DBEditConv = nullptr;      // ufconv
    QLineEdit *DBEditPais = nullptr;      // ufpaiscod
    QLineEdit *EditPaisDes = nullptr;
    QLineEdit *DBEditTUFReg = nullptr;    // uftufregcod
    QLineEdit *EditTUFRegDes = nullptr;
    QPlainTextEdit *MemoMensagem = nullptr;
    QToolButton *bbPais = nullptr;
    QToolButton *bbTUFReg = nullptr;

    // The row and the message in one transaction owned by the window.
    void tbGravarClick() override;

protected:
    TFonteDados *CriarDataSource() override;

private:
    TInstanciaJanela<TFormUF> m_instancia{FormUF, this};
    std::unique_ptr<TMemoCRUD> m_mensagem;
};
