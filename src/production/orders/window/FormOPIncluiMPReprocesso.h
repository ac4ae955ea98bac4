#pragma once
// "INCLUIR MATERIA PRIMA DE REPROCESSO": a product with stock available for reprocessing in
// the company, chosen to stand beside (or for) an item's raw materials, with the quantity it
// is equivalent to in one composition and its purchase cost.
#include <QDialog>
#include <QSet>

class QLineEdit;
class QToolButton;

class TFormOPIncluiMPReprocesso : public QDialog {
    Q_OBJECT
public:
    // composicao: the materials of the product's composition (refused here).
    explicit TFormOPIncluiMPReprocesso(const QSet<int> &composicao, QWidget *pai = nullptr);

    void Preencher(int material, const QString &qtdeEquivalente);
    // OK's checks; true when it may close.
    bool Confirmar();
    bool ok() const { return m_ok; }

    QLineEdit *EditCod = nullptr, *EditDes = nullptr, *EditRef = nullptr, *EditEmb = nullptr, *EditQtdeDisp = nullptr, *EditQtdeEquiv = nullptr,
              *EditCusto = nullptr;
    QToolButton *bbPro = nullptr;

    // Kind 1 describes a code, kind 2 lists.
    static QString SQLPesquisa(int tipo, int empresa);

private:
    QSet<int> m_composicao;
    bool m_ok = false;
};
