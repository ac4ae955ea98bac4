#pragma once
// "Atualização de Preços de Pedido": selects the open orders ("AA", "MP", "FN") of the
// company by period and codes, shows them with a summary per product, and reprices them in
// one transaction ("&Atualizar"), writing the run into the log of the page "Processamento".
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/FormBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QToolButton;

class TFormAtuPrecPed : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAtuPrecPed(QWidget *pai = nullptr);

    QComboBox *ComboPVData = nullptr;   // "Lançamento" / "Programação"
    QDateEdit *PVDti = nullptr;
    QDateEdit *PVDtf = nullptr;
    QCheckBox *CBQDataAb = nullptr;     // "Qualquer Data"
    QLineEdit *EditppCod = nullptr, *EditppDes = nullptr;
    QLineEdit *EditCliCod = nullptr, *EditCliDes = nullptr;
    QLineEdit *EditRcaCod = nullptr, *EditRcaDes = nullptr;
    QLineEdit *EditOpnfCod = nullptr, *EditOpnfDes = nullptr;
    QLineEdit *EditTcCod = nullptr, *EditTcDes = nullptr;
    QLineEdit *EditCarCod = nullptr, *EditCarDes = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QTableView *DBGridPedidos = nullptr;
    QTableView *DBGridProdutos = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *tbGravar = nullptr;     // "&Atualizar"
    QToolButton *ToolButton3 = nullptr;  // "Selecionar"
    TDataSet QPedidos, QProdutos;
    TFonteDados DsPedidos, DsProdutos;

    void FormShow(QObject *sender) override;
    void ToolButton3Click();   // "Selecionar"
    void tbGravarClick();      // "&Atualizar"
    QList<int> PedidosListados() const;
};
