#pragma once
// "Confirmar Separação de Pedido": an order of the company in separation ("MP"), its items
// with the quantity separated editable; "&Gravar" confirms it (ConfirmarSeparacaoPedido):
// items and the order ("MT") in one transaction, or nothing and the message.
#include "framework/forms/FormBase.h"
#include "logistics/conference/SeparacaoPedido.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

class TFormConfirmSepPV : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConfirmSepPV(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return 93; }

    // The order typed in the code box, when it is "MP" in the current company.
    void tbBuscarClick();
    bool AbrirPedido(int pvcod);
    void tbAlterarClick();
    // Confirms; true when the order went to "MT".
    bool tbGravarClick();

    QLineEdit *EditPedido = nullptr;
    QLabel *LabelCliente = nullptr;
    QLabel *LabelValorCar = nullptr;
    QLabel *LabelStatus = nullptr;
    QTableWidget *GradeItens = nullptr;
    QToolButton *tbAlterar = nullptr;
    QToolButton *tbGravar = nullptr;

protected:
    // The window's title, header text and its save over the quantities of the grid.
    TFormConfirmSepPV(QWidget *pai, const QString &titulo, const QString &cabecalho);
    virtual QString gravarQuantidades(int pvcod, const std::vector<TQtdeSeparada> &itens);
    // the order's loaded value the header shows: separated (pvvtatecar) or loaded (pvvltotalatecar)
    bool m_valorCarregado = false;

private:
    void ajustarEdicao(bool editando);
    int m_pvcod = 0;
};

// "Divergência do Pedido": the same grid over an order in separation; "&Gravar" writes the
// loaded quantities and the order's loaded value (GravarDivergenciaPedido), status unchanged.
class TFormDivPV : public TFormConfirmSepPV {
    Q_OBJECT
public:
    explicit TFormDivPV(QWidget *pai = nullptr);

protected:
    QString gravarQuantidades(int pvcod, const std::vector<TQtdeSeparada> &itens) override;
};
