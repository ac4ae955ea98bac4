#pragma once
// "Informações de Corte do Pedido": the items of a set of orders that will not be delivered in
// full (ordered quantity different from the served one), and the question whether to go on.
// The caller gives the orders, loads the cuts and, only when there are any, shows the window
// modally and reads Continuar().
#include <QDialog>
#include <QList>

class QTableWidget;

class TFormInfoPedidoCorte : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfoPedidoCorte(QWidget *pai = nullptr);

    QTableWidget *DBGridRota = nullptr;

    void AdicionarPedido(int pedido) { m_pedidos << pedido; }
    void DefinirPedidos(const QList<int> &pedidos) { m_pedidos = pedidos; }
    // Reads the cut items of the orders (bound as a list), by order and product.
    void CarregarCortes();
    bool PossuiCortes() const;
    // True only after "&Sim".
    bool Continuar() const { return m_continuar; }

    // The usual call of the separation and loading windows: true when there is no cut or the
    // user answered "&Sim".
    static bool ConfirmarCortes(const QList<int> &pedidos, QWidget *pai = nullptr);

private:
    QList<int> m_pedidos;
    bool m_continuar = false;
};
