#pragma once
// "EXCLUSÃO DE PEDIDO DE CARREGAMENTO": an assembled ("MT") loading of the user's companies,
// its orders with a tick column; "&Retirar" takes the ticked ones out in one transaction
// (RetirarPedidosCarregamento) and excludes the loading when its last order leaves.
#include "framework/forms/FormBase.h"
#include "logistics/loadings/JanelaRetirada.h"

#include <QList>

class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

class TFormRetPedCar : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRetPedCar(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return 38; }

    // "&Buscar": the loading whose code is typed in the code box.
    // the search dialog of the loadings that can lose orders or invoices here
    void tbBuscarClick();
    // the code typed in the loading box (Enter)
    void AbrirDigitado();
    void tbRetirarClick();
    // Shows the loading (an "MT" one of the user's companies) and its orders; false when none.
    bool AbrirCarregamento(int carcod);
    // Double click on a row: toggles its tick; the title of the tick column ticks or unticks all.
    void AlternarMarca(int linha);
    void MarcarTodos();
    QList<int> PedidosMarcados() const;

    QLineEdit *EditCarregamento = nullptr;
    QLabel *LabelCodigo = nullptr;
    QLabel *LabelStatus = nullptr;
    QLabel *LabelTransportadora = nullptr;
    QLabel *LabelMotorista = nullptr;
    QLabel *LabelVeiculo = nullptr;
    QTableWidget *GradePedidos = nullptr;
    QToolButton *tbRetirar = nullptr;

private:
    TPainelRetirada m_painel;
    void abrirPedidos();
    int m_carcod = 0;
};
