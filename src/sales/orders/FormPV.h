#pragma once
// The sales order window: "&Novo" stores an order at once; an order the user left in typing
// is offered back when the window opens; the customer chosen passes the block, overdue and
// charge-type checks. The rules live in the headless order library; the window only binds.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormPV : public QWidget {
    Q_OBJECT
public:
    explicit TFormPV(QWidget *pai = nullptr);
    // Channel 'TL' (active), 'OP' (passive); the administrator mode keeps the header codes open.
    void DefinirModo(const QString &canal, bool administrador);

    int PedidoAtual() const { return m_pedido; }
    // Looks for an order left in typing and asks to take it up (No excludes it).
    void VerificarPedidoEmDigitacao();
    void tbNovoClick();
    // The customer code typed or chosen: true when it was accepted.
    bool EscolherCliente(int cliente);

    QPushButton *tbNovo = nullptr;
    QPushButton *tbSair = nullptr;
    QLineEdit *DBEditCli = nullptr;
    QLabel *LabelPedido = nullptr;
    QLabel *LabelCliente = nullptr;
    QLabel *LabelCobranca = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void AbrirPedido(int pedido);
    void LimparCliente();
    QString m_canal;
    bool m_administrador = false;
    bool m_verificado = false;
    int m_pedido = 0;
    int m_pedidoRecuperar = 0;
};
