#pragma once
// "Carregamento por Pedido": the current company's approved orders in a grid with a tick
// column (blocked orders listed apart, never ticked); ticking moves the order's value,
// weight, volume and delivery into the loading totals; "&Gravar" saves the loading and the
// ticked orders through TGravacaoCarregamento (one transaction, a refused order saves nothing).
#include "logistics/loadings/ArvoreCarregamento.h"
#include "logistics/loadings/ConsultaCarregamentoPedido.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableWidget;

class TFormCarPV : public QWidget {
    Q_OBJECT
public:
    explicit TFormCarPV(QWidget *pai = nullptr);

    void tbNovoClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbImprimirClick();
    void AbrirCarregamento(int carcod);
    // Space or double click on a row; the tick column's title ticks or unticks every row.
    void AlternarMarca(int linha);
    void MarcarTodos();
    QList<int> PedidosMarcados() const;
    const TTotaisArvore &Totais() const { return m_totais; }
    int Carregamento() const { return m_carcod; }

    QLineEdit *EditVeiculo = nullptr;
    QLineEdit *EditMotorista = nullptr;
    QLineEdit *EditConferente = nullptr;
    QLineEdit *EditObs = nullptr;
    QLabel *LabelTotais = nullptr;
    QTableWidget *DBGridNF = nullptr;
    QTableWidget *DBGridPedidosBloq = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void abrirPedidos(int carcod);
    void definirMarca(int linha, bool marcar);
    void atualizarTotais();
    QList<TPedidoCarregamentoPV> m_pedidos;
    TTotaisArvore m_totais;
    bool m_inserindo = false;
    int m_carcod = 0;
};
