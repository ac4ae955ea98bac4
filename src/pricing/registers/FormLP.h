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
class QTableWidget;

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
    // the price columns the book offers (lpclp), edited with the book and saved in its save:
    // "Oferece" ticked, then the column, description, day count, "%Preço", "%Desconto",
    // "%Fin." and "Prorrog."
    QTableWidget *GradeColunas = nullptr;

    void tbGravarClick() override;

private:
    void atualizarBotoes();
    void carregarColunas();
    void aplicarEdicaoColunas(bool editando);
};
