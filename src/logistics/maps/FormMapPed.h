#pragma once
// "Separação por Pedido": approved orders of a company that maps by order (confmappv "S") are
// marked and mapped one by one ("MP") with their map printed through the print manager
// ("MAPA_SEP_PED"); mapped orders can be printed again or returned. The work is
// SeparacaoPorPedido's; the window keeps the marks in memory.
#include "framework/forms/FormBase.h"
#include "logistics/maps/SeparacaoPorPedido.h"

class QCheckBox;
class QDateEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TFormMapPed;
inline TFormMapPed *FormMapPed = nullptr;

class TFormMapPed : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMapPed(QWidget *pai = nullptr);
    ~TFormMapPed() override;

    QToolButton *tbSelecionar = nullptr;
    QToolButton *tbDevolver = nullptr;
    QToolButton *tbImprimir = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QTableWidget *DBGridMapPed = nullptr;   // "Pedidos não Mapeados"
    QTableWidget *DBGrid1 = nullptr;        // "Pedidos Mapeados"
    QDateEdit *DTPVenc1 = nullptr;
    QDateEdit *DTPVenc2 = nullptr;
    QCheckBox *CheckQData = nullptr;

    void tbSelecionarClick();
    void tbImprimirClick();
    void tbDevolverClick();
    // Double click of a grid: toggles the row's mark.
    void AlternarMarca(QTableWidget *grade, int linha);
    // Click on the mark column's title: toggles the title and gives every row that mark.
    void AlternarMarcaTodos(QTableWidget *grade);
    // Click on a data column's title: asks the value and goes to the first row starting with it.
    void LocalizarNaColuna(QTableWidget *grade, int coluna);
    // The orders marked in the grid, in list order.
    QList<int> PedidosMarcados(QTableWidget *grade) const;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void preencher(QTableWidget *grade, const QList<TLinhaMapPed> &linhas);
    QTableWidget *criarGrade(const QString &nome);
};
