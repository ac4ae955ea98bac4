/*
 * Declares a form whose widgets are public pointers, with one click method per stock action and a
 * private snapshot of the filters. The constructor fills the pointers, and Qt's parent chain owns
 * the widgets, so they must not be deleted by hand.
 */
#pragma once
// "Imprimir Relatório de Estoque" (frmrelest): selects the stock relation (RelacaoEstoque)
// into a read-only grid, exports it and prints it through the report viewer with the same
// filters.
#include "framework/forms/FormBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;
struct TFiltroRelacaoEstoque;

class TFrmRelEst : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelEst(QWidget *pai = nullptr);

    void tbSelecionarClick();
    void tbExportarClick();
    void tbImprimirClick();

    QLineEdit *EditEmp = nullptr;
    QLineEdit *EditEmpDes = nullptr;
    QLineEdit *EditProCod = nullptr;
    QLineEdit *EditForn = nullptr;
    QLineEdit *EditRelDepCod = nullptr;
    QLineEdit *EditRelSecpCod = nullptr;
    QLineEdit *EditRelCatCod = nullptr;
    QLineEdit *EditRelScatCod = nullptr;
    QLineEdit *EditMarcasCod = nullptr;
    QLineEdit *EditFam = nullptr;
    QComboBox *ComboQtde = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *cbSituacao = nullptr;
    QComboBox *ComboUve = nullptr;
    QComboBox *ComboOrdem = nullptr;
    QCheckBox *CheckDispVen = nullptr;
    QTableView *DBGrid1 = nullptr;
    // Holds the selected rows; the export reads this model rather than the grid.
    QStandardItemModel *QRelEst = nullptr;
    QLabel *LabelRegistros = nullptr;
    QToolButton *tbSelecionar = nullptr;
    QToolButton *tbExportar = nullptr;
    QToolButton *tbImprimir = nullptr;
    QToolButton *tbSair = nullptr;

protected:
    void FormShow(QObject *sender) override;

private:
    // Built afresh on each call; the forward declaration of its type is enough here because only
    // the .cpp touches its fields.
    TFiltroRelacaoEstoque filtro() const;
};
