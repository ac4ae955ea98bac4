#pragma once
// "Manutenção do Livro de Preço": the price books of a company for a destination state, each
// optionally derived from a base book whose prices it takes with its markup. A base-book link
// that would lead a book back to itself is refused; a derived book takes the base book's
// prices in its own save.
#include "framework/crud/FormCRUDModulo.h"
#include "pricing/registers/DMLP.h"
#include "registers/parties/party/CampoCodigo.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class TFormLP : public TFormCRUDModulo<TDMLP> {
    Q_OBJECT
public:
    explicit TFormLP(QWidget *pai = nullptr);

    QLineEdit *DBEdit1 = nullptr;   // lpdes
    TCampoCodigo Empresa;           // lpempparcod: DBEditEmpCod, bbEmp, EditEmpDes
    TCampoCodigo UF;                // lpuf: DBEdit6, bbUF, editUFDes
    QLineEdit *DBEdit2 = nullptr;   // lppercfrete
    TCampoCodigo LivroBase;         // lplpcod: DBEdit3, bbLPLPCod, EditLPLPDes
    QLineEdit *DBEdit4 = nullptr;   // lplpperc
    QCheckBox *DBCheckMargem = nullptr;    // lpaplicmgideallpbase
    QCheckBox *DBCheckDesconto = nullptr;  // lpaplicdesclpbase
    QCheckBox *DBCheckAumento = nullptr;   // lpaplicaumlpbase

    void tbGravarClick() override;

private:
    void atualizarBotoes();
};
