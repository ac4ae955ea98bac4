#pragma once
// "ESTORNO DE PEDIDOS": an order beyond quotation, never invoiced, back to 'AP'
// (RetornoOrcamento.h).
#include "framework/forms/FormBase.h"

class QLabel;
class QLineEdit;
class QToolButton;

class TFormEstPed : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstPed(QWidget *pai = nullptr);

    void AbrirPedido(int pedido);
    void tbBuscarClick();
    // "Tem Certeza que deseja Estornar esse Pedido ?"; then the return. True when returned.
    bool tbEstornarClick();

    QLineEdit *EditPedido = nullptr;
    QLabel *LabelCliente = nullptr;
    QLabel *LabelStatus = nullptr;
    QLabel *LabelValor = nullptr;
    QToolButton *tbBuscar = nullptr;
    QToolButton *tbEstornar = nullptr;
    QToolButton *tbSair = nullptr;

private:
    int m_pedido = 0;
    int m_empresa = 0;
};
