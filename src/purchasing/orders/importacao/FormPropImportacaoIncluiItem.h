#pragma once
// "INCLUIR ITEM IMPORTADO": the fiscal classification and the import-declaration data of an
// item of an import proposal: product and packaging, multiplier, CFOP, the CSTs, exporter
// code and the state, place and date of customs clearance. CFOP and CST of ICMS are prefilled
// from the last import entry of the product from the same supplier.
#include <QDate>
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// The declaration data remembered from the last confirmed dialog.
struct TDeclaracao {
    QString exportador, uf, local, data, reservado1, reservado2;
};

class TFormPropImportacaoIncluiItem : public QDialog {
    Q_OBJECT
public:
    TFormPropImportacaoIncluiItem(int fornecedor, int empresa, const TDeclaracao &declaracao, QWidget *pai = nullptr);

    QLineEdit *EditProCod, *EditProDes, *EditUveDes, *EditUveUn, *EditUveCod, *EditProRef, *EditMult, *EditCFOP, *EditCST,
        *EditCSTIPI, *EditCSTPisCofins, *EditCodExport, *EditLocal, *EditData;
    QComboBox *ComboUF;
    QPushButton *bbOK, *bbCancelar;
    bool Confirmado = false;

    // OK: the checks in order; false (message shown, field focused) when one fails.
    bool Confirmar();
    // The product typed: packaging data and the fiscal prefill.
    void SairProduto();
    TDeclaracao declaracao() const;

private:
    int m_fornecedor, m_empresa;
};

// The 27 state codes of the clearance list, in the list's order.
const QStringList &UFsDesembaraco();
