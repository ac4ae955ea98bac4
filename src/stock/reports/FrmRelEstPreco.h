#pragma once
// "Relatório de Estoque - Preços" (frmrelestpreco): values the company's stock for one price
// book (PosicaoEstoque), per product and per principal supplier, with the totals of the
// selection, and exports the grid of the current tab.
#include "framework/forms/FormBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;
struct TFiltroPosicaoEstoque;

class TFrmRelEstPreco : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelEstPreco(QWidget *pai = nullptr);

    void tbSelecionarClick();
    void tbExportarClick();

    QTabWidget *PageControl = nullptr;      // "Filtros", "Resultado"
    QTabWidget *PageResultado = nullptr;    // "por Produto", "por Fornecedor"
    QLineEdit *EditAV2 = nullptr;           // supplier
    QLineEdit *EditAVDes2 = nullptr;
    QLineEdit *EditLP = nullptr;            // price book
    QLineEdit *EditLPDes = nullptr;
    QLineEdit *EditRelDepCod = nullptr;
    QLineEdit *EditRelSecpCod = nullptr;
    QLineEdit *EditRelCatCod = nullptr;
    QLineEdit *EditRelScatCod = nullptr;
    QLineEdit *EditMarcasCod = nullptr;
    QComboBox *ComboV = nullptr;
    QComboBox *ComboFlagV = nullptr;
    QLineEdit *EditValor = nullptr;
    QComboBox *ComboQtde = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *EditSemVenda = nullptr;
    QComboBox *cbEstoque = nullptr;
    QComboBox *cbAgrup = nullptr;
    QCheckBox *CheckDispVen = nullptr;
    QComboBox *ComboOrdem = nullptr;        // hidden
    QComboBox *ComboSeq = nullptr;          // hidden
    QTableView *GridProduto = nullptr;
    QTableView *GridFornecedor = nullptr;
    QStandardItemModel *QRelEstPro = nullptr;
    QStandardItemModel *QRelEstForn = nullptr;
    QLabel *PanelTotais = nullptr;
    QToolButton *tbSelecionar = nullptr;
    QToolButton *tbExportar = nullptr;
    QToolButton *tbSair = nullptr;

protected:
    void FormShow(QObject *sender) override;

private:
    TFiltroPosicaoEstoque filtro() const;
    void preencherOrdens();
    QStandardItemModel *m_ultimo = nullptr;   // the last result opened
};
