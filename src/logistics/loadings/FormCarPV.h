#pragma once
// "Carregamento por Pedido": a register window over the loading data module. "&Novo" starts a
// loading and lists the current company's approved orders without loading (blocked orders
// apart, never ticked); a space or a double click ticks an order (the tick column's title
// ticks or unticks them all), moving its value, weight, volume and delivery into the
// loading's totals; "&Gravar" saves the loading and the ticked orders through
// TGravacaoCarregamento (one transaction, a refused order saves nothing). A loading found with
// "&Buscar" shows its orders; it is excluded through the exclusion window and its separation
// map printed through the print manager.
#include "framework/crud/FormCRUDDataSet.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"

class QLineEdit;
class QTableView;
class QToolButton;
class TDMCarregamento;
class TGridCustomizado;

class TFormCarPV : public TFormCRUDDataSet {
    Q_OBJECT
public:
    explicit TFormCarPV(QWidget *pai = nullptr);
    ~TFormCarPV() override;

    TDMCarregamento *DM = nullptr;
    TDataSet QueryPV;
    TFonteDados DsPV{&QueryPV};
    TDataSet QueryPvBloq;
    TFonteDados DsPvBloq{&QueryPvBloq};
    QTableView *DBGridNF = nullptr;
    QTableView *DBGridPedidosBloq = nullptr;
    TGridCustomizado *GridCustomizado = nullptr;
    QLineEdit *EditVeiculo = nullptr;
    QLineEdit *EditMotorista = nullptr;
    QLineEdit *EditConferente = nullptr;
    QLineEdit *EditObs = nullptr;
    QToolButton *bbVeiculo = nullptr;
    QToolButton *bbMotorista = nullptr;
    QToolButton *bbConferente = nullptr;

    void tbNovoClick();
    // True when the loading was saved.
    bool tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void ToolButton7Click();   // "Impr.Mapa"
    // Shows a loading of the current company and its orders.
    void AbrirCarregamento(int carcod);
    // mode 0: the candidates; 1: the orders of the loading shown.
    void AbrirPedidos(int modo);
    // A space or a double click on the order grid; a click on the tick column's title.
    void AlternarMarca();
    void MarcarTodos();
    QList<int> PedidosMarcados() const;
    int Carregamento() const;

protected:
    TFonteDados *CriarDataSource() override;

private:
    void mudouRegistro();
    void moverTotais(bool incluir);
    bool inserindo() const;
};
