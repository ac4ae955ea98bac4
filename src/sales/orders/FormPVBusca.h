#pragma once
// "Busca": the order search dialog of the order window. The filters and the typed text of the
// chosen column rebuild the list (BuscaPedido.h); a double click or Enter on a row chooses it.
#include "sales/orders/BuscaPedido.h"

#include <QDialog>
#include <QList>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTableWidget;

class TFormPVBusca : public QDialog {
    Q_OBJECT
public:
    explicit TFormPVBusca(QWidget *pai = nullptr);
    // Rebuilds the list from the filters; returns the number of rows.
    int Selecionar();
    // The chosen order (0 none) and its company.
    int PedidoEscolhido() const { return m_pedido; }
    int EmpresaEscolhida() const { return m_empresa; }
    // Chooses the current row; false on an empty list.
    bool EscolherLinha();
    FiltroBuscaPedido Filtro() const;

    QDateEdit *DTPVenc1 = nullptr;
    QDateEdit *DTPVenc2 = nullptr;
    QCheckBox *CheckQData = nullptr;
    QCheckBox *cbAP = nullptr;
    QCheckBox *cbAB = nullptr;
    QCheckBox *cbAA = nullptr;
    QCheckBox *cbMP = nullptr;
    QCheckBox *cbMT = nullptr;
    QCheckBox *cbFT = nullptr;
    QCheckBox *cbBloq = nullptr;
    QCheckBox *chkObservacao = nullptr;
    QLineEdit *EditDev = nullptr;
    QLineEdit *EditRca = nullptr;
    QLineEdit *EditCarCod = nullptr;
    QLineEdit *EditEmpCod = nullptr;
    QLineEdit *EditNota = nullptr;
    QLineEdit *EditLoccod = nullptr;
    QComboBox *cbCanalVenda = nullptr;
    QCheckBox *CBG = nullptr;
    QCheckBox *CBGC = nullptr;
    QCheckBox *CBC = nullptr;
    QComboBox *ComboColuna = nullptr;
    QLineEdit *EditBusca = nullptr;
    QTableWidget *DBGridB = nullptr;

private:
    QList<std::function<void()>> m_descricoes;   // fill each code filter's description
    int m_colunaOrdenada = -1;
    bool m_ordemDescendente = false;
    int m_pedido = 0;
    int m_empresa = 0;
};
