#pragma once
// "Manutenção de Campanhas" (gift campaigns): for a quantity of the required products the
// customer receives a quantity of the bonus products during a period. The two product lists
// are typed in their code edits (Enter adds the product) and saved with the campaign in one
// transaction.
#include "framework/crud/FormCRUDModulo.h"
#include "pricing/promotions/DMBrinde.h"

class QDateEdit;
class QLineEdit;
class QTableView;
class QToolButton;

class TFormBrinde : public TFormCRUDModulo<TDMBrinde> {
    Q_OBJECT
public:
    static constexpr int TopicoAjudaBrinde = 63;
    explicit TFormBrinde(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return TopicoAjudaBrinde; }

    QLineEdit *DBEdit1 = nullptr;   // promo_des
    QDateEdit *Dti = nullptr;
    QDateEdit *Dtf = nullptr;
    QLineEdit *DBEdit2 = nullptr;   // promo_qtdev
    QLineEdit *DBEdit3 = nullptr;   // promo_qtdeb
    QTableView *DBGridProReq = nullptr;
    QLineEdit *EditProReqCod = nullptr, *EditProReqDes = nullptr;
    QToolButton *bbProreq = nullptr;
    QTableView *DBGridProOfe = nullptr;
    QLineEdit *EditProOfeCod = nullptr, *EditProOfeDes = nullptr;
    QToolButton *bbProOfe = nullptr;

    void FormCreate(QObject *sender) override;
    void tbGravarClick() override;
    void tbExcluirClick() override;
    void tbListagemClick() override;
    // Enter in a list's code edit: the product into that list.
    bool AdicionarProduto(bool requerido);
    // The product of the typed text: a product code of the company's stock, else a packaging
    // barcode (several packagings: their list), else the product list; 0 when none chosen.
    int ProdutoDigitado(bool requerido);
    // Double click on a list row: "Registro já existente. O que deseja fazer?".
    void EditarProduto(bool requerido);

private:
    void atualizarBotoes();
};
