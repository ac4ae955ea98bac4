#pragma once
// "Transporte de Pedidos": orders by period, carrier, delivery date and status; in edit mode the
// carrier, delivery freight and delivery date of each row can be changed and "&Gravar" saves
// them all in one transaction.
#include "framework/forms/FormBase.h"
#include "logistics/loadings/VolumesPedido.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

class TFormTranspPedido : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTranspPedido(QWidget *pai = nullptr);

    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();
    void Desistir();
    // The list of active carriers for the row's carrier (a space in that column while editing).
    bool EscolherTransportadora(int linha);
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool editando() const { return m_editando; }
    const QList<TPedidoTransporte> &pedidos() const { return m_pedidos; }

    QDateEdit *DataDe = nullptr, *DataAte = nullptr;
    QCheckBox *cbQualquerData = nullptr, *cbMarcarDesmarcar = nullptr;
    QComboBox *ComboData = nullptr, *ComboEntrega = nullptr;
    QLineEdit *EditTransportadora = nullptr;
    QLabel *LabelTransportadora = nullptr;
    QListWidget *ListaStatus = nullptr;
    QTableWidget *GradePedidos = nullptr;

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void preencher();
    void definirModo(bool editando);
    QList<TPedidoTransporte> m_pedidos;
    bool m_editando = false;
};
