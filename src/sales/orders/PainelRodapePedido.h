#pragma once
// The footer of the order window: list value, insurance, subtotal, index, item count, ST, IPI,
// total and freight of the order (RodapePedido.h), and the header discount typed while editing
// as a percentage ("%Desc") or a value ("(R$)Desc"): a new number left is spread over the
// items (DescontoCabecalhoPedido.h); a refusal, or No to the authorisation question, puts the
// number found on entering back.
#include "sales/orders/ItemPedido.h"
#include "sales/orders/RodapePedido.h"

#include <QWidget>
#include <functional>
#include <utility>

class QLabel;
class QLineEdit;

class TPainelRodapePedido : public QWidget {
    Q_OBJECT
public:
    // pedido gives the order and company shown; contexto the items' context under the header as
    // typed; aposAplicar redraws the order after a discount was spread; redesenhar redraws the
    // footer (the window's figures with it) after a refusal.
    TPainelRodapePedido(std::function<std::pair<int, int>()> pedido, std::function<TContextoItemPedido()> contexto,
                        std::function<void()> aposAplicar, std::function<void()> redesenhar, QWidget *pai);
    // The order's figures shown; returned for the window's discount and the plan's total.
    TRodapePedido Mostrar(int pedido, int empresa);
    // The discounts are typed only while editing.
    void DefinirEditavel(bool editavel);

    QLineEdit *EditTotalPercDesc = nullptr, *DBEdit17 = nullptr;
    QLabel *LabelVlTabela = nullptr, *LabelSeguro = nullptr, *LabelSubTotal = nullptr, *LabelIndice = nullptr, *LabelItens = nullptr,
           *LabelST = nullptr, *LabelIPI = nullptr, *LabelVlTotal = nullptr, *LabelFrete = nullptr;

private:
    void EditTotalPercDescExit();
    void DBEdit17Exit();
    void AplicarDescontoRodape(QLineEdit *edit,
                               const std::function<bool(const TContextoItemPedido &, const std::function<bool(const QString &)> &)> &aplicar);

    std::function<std::pair<int, int>()> m_pedido;
    std::function<TContextoItemPedido()> m_contexto;
    std::function<void()> m_aposAplicar, m_redesenhar;
};
