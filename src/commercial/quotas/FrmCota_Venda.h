#pragma once
// "Cotas de Venda": the sales quotas in one editable grid, optionally of one seller; a row is
// stored the moment it is posted, a deletion after its confirmation.
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"

class QLineEdit;
class QTableView;
class QToolButton;
class TFonteDados;

class TFrmCota_Venda : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCota_Venda(QWidget *pai = nullptr);

    QLineEdit *EditVendedor = nullptr, *EditVendedorDes = nullptr;
    QToolButton *btVendedor = nullptr;
    QToolButton *tbImprimir = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QTableView *DBGrid1 = nullptr;
    TDataSet Q;

    // Reads the quotas of the seller typed (all when empty).
    void Carregar();
    // A new row at the end, the focus on its seller cell.
    void NovaLinha();
    void ExcluirLinha();

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void habilitarFiltro(bool habilitar);
    TFonteDados *m_fonte = nullptr;
};
