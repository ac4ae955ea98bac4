#pragma once
// "INCLUIR ITEM IMPORTADO": the fiscal classification and the import-declaration data of an
// item of an import proposal: product and packaging, multiplier, CFOP, the CSTs, exporter
// code and the state, place and date of customs clearance. CFOP and CST of ICMS are prefilled
// from the last import entry of the product from the same supplier.
#include "purchasing/orders/importacao/ItensPropostaImportacao.h"

#include <QDate>
#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;

// The lookups of an imported item's IPI CST (entries below 50) and PIS/COFINS CST (the regime
// of the company ":1", nature "E" or "A"): describe and list SELECTs.
inline const QString kSqlDescricaoCstIpiImp = QStringLiteral(
    "select cst_ipides AS DESCRICAO from cst_ipi where cst_ipicod=:0 and cast(cst_ipicod as integer) < 50 ");
inline const QString kSqlListaCstIpiImp = QStringLiteral(
    "select cst_ipicod as CST,cst_ipides AS DESCRICAO  from cst_ipi where cst_ipides like :0 and cast(cst_ipicod as integer) < 50 order by cst_ipides");
inline const QString kSqlDescricaoCstPisCofinsImp = QStringLiteral(
    "select cstpiscofins_descricao from cstpiscofins join regtrib on regtribcod = cstpiscofins_regtribcod "
    "join emp on empregtribcod = regtribcod where cstpiscofins_cod=:0 and empparcod = :1 and cstpiscofins_nat in ('E','A')");
inline const QString kSqlListaCstPisCofinsImp = QStringLiteral(
    "select cstpiscofins_cod as CST,cstpiscofins_descricao AS DESCRICAO from cstpiscofins join regtrib on "
    "regtribcod = cstpiscofins_regtribcod join emp on empregtribcod = regtribcod where cstpiscofins_descricao "
    "like :0 and empparcod = :1 and cstpiscofins_nat in ('E','A') order by cstpiscofins_descricao ");

// The declaration data remembered from the last confirmed dialog (or typed item): exporter,
// clearance state, place and date, and (import entries) declaration number and registration date.
struct TDeclaracao {
    QString exportador, uf, local, data, numero, dataRegistro;
};

class TFormPropImportacaoIncluiItem : public QDialog {
    Q_OBJECT
public:
    TFormPropImportacaoIncluiItem(int fornecedor, int empresa, const TDeclaracao &declaracao, QWidget *pai = nullptr);

    QLineEdit *EditProCod, *EditProDes, *EditUveDes, *EditUveUn, *EditUveCod, *EditProRef, *EditMult, *EditCFOP, *EditCST,
        *EditCSTIPI, *EditCSTPisCofins, *EditCodExport, *EditLocal, *EditData;
    QComboBox *ComboUF;
    QPushButton *bbPro, *bbseta;   // the search mode ("Pro.", "Ref.", "C.B."): its list, its switch
    QPushButton *bbOK, *bbCancelar;
    bool Confirmado = false;
    // the proposal's items: a product already among them is offered for change
    QList<TItemPropostaImportacao> ItensProposta;
    // the item of the proposal the dialog changes (-1: a new one)
    int ItemExistente = -1;

    ModoBuscaProduto modo() const { return m_modo; }
    void DefinirModo(ModoBuscaProduto modo);
    void bbsetaClick() { DefinirModo(ProximoModoBusca(m_modo)); }
    // the product list of the supplier; the chosen row is taken as a typed code
    void bbProClick();

    // OK: the checks in order; false (message shown, field focused) when one fails.
    bool Confirmar();
    // The product typed: packaging data and the fiscal prefill.
    void SairProduto();
    TDeclaracao declaracao() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    // The document's item of the product (-1: none), the dialog filled from it, and the
    // fiscal prefill of a product not yet in the document.
    virtual int posicaoItemExistente(int produto) const;
    virtual void carregarItemExistente(int posicao);
    virtual void sugerirTributacao(int produto, int embalagem);
    int fornecedor() const { return m_fornecedor; }
    int empresa() const { return m_empresa; }

private:
    void limparProduto();
    int m_fornecedor, m_empresa;
    ModoBuscaProduto m_modo = ModoBuscaProduto::Produto;
    QString m_codigoAoEntrar;
};

// The 27 state codes of the clearance list, in the list's order.
const QStringList &UFsDesembaraco();
