#pragma once
// "Consulta Pedido de Venda Carregamento": the selected orders by route, then by locality,
// with their totals; the orders of the chosen locality; export of that list.
#include "sales/orders/ConsultaPedido.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TFormConsultaPVCar : public QWidget {
    Q_OBJECT
public:
    explicit TFormConsultaPVCar(QWidget *pai = nullptr);

    FiltroConsultaPedido Filtro() const;
    // "&Selecionar": routes, the first route's localities, the first locality's orders.
    void ToolButton3Click();
    void MostrarLocalidades(int rota);
    void MostrarPedidos(int localidade);
    // "Imprimir": the route listing of the last selection.
    void ToolButton4Click();
    // "Exportar" of the order list.
    void ToolButton5Click();
    // Leaving the product: its one sellable packaging is taken, several are listed.
    void BuscarProdutoEmbalagem();
    // A click on a title of the route grid: "Busca de NF".
    void DBGrid2TitleClick(int coluna);

    QComboBox *ComboStaPed = nullptr;
    QCheckBox *CheckQData = nullptr;
    QDateEdit *Dti = nullptr;
    QDateEdit *Dtf = nullptr;
    QLineEdit *Editcli = nullptr;
    QLineEdit *EditApelido = nullptr;
    QLineEdit *EditCliDes = nullptr;
    QLineEdit *EditProCod = nullptr;
    QLineEdit *EditProDes = nullptr;
    QLineEdit *Edit2 = nullptr;            // the chosen packaging's code (hidden)
    QLineEdit *EditEmbDes = nullptr;
    QComboBox *ComboBox1 = nullptr;        // "Ordenar por"
    QCheckBox *CheckBox1 = nullptr;        // "Crescente"
    QLineEdit *EditRcaCod = nullptr;
    QLineEdit *EditRcaAltCod = nullptr;
    QLineEdit *EditCarCod = nullptr;
    QLineEdit *EditRotaCod = nullptr;
    QLineEdit *EditOpnfCod = nullptr;
    QComboBox *ComboSta = nullptr;
    QComboBox *ComboBoxStaEmb = nullptr;   // "Todos", "Original", "Convertida"
    QComboBox *ComboFlagV = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QTableWidget *GradeRotas = nullptr;
    QTableWidget *GradeLocalidades = nullptr;
    QTableWidget *GradePedidos = nullptr;
    QLabel *LabelTotaisRota = nullptr;
    QLabel *LabelTotaisLocalidade = nullptr;
    QPushButton *BitBtn3 = nullptr;          // "&Mais Filtros"
    QWidget *PainelMaisFiltros = nullptr;

protected:
    // Esc closes the window.
    void keyPressEvent(QKeyEvent *e) override;

private:
    FiltroConsultaPedido m_filtro;
    int m_localidade = -1;
};
