#pragma once
// "Consulta Pedido de Venda": the company's orders under the filters of ConsultaPedido.h, the
// totals of the selection, "Salvar Como" (a copy of the chosen order) and the reports.
#include "sales/orders/ConsultaPedido.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TFormConsultaPV : public QWidget {
    Q_OBJECT
public:
    explicit TFormConsultaPV(QWidget *pai = nullptr);

    FiltroConsultaPedido Filtro() const;
    // "&Selecionar": the list and its totals.
    void tbSelecionarClick();
    // "Salvar Como" of the current order. True when a copy was made.
    bool ToolButton3Click();
    // " &Imprimir Sintético" through the report viewer.
    void bbImprimirSinteticoClick();

    QTabWidget *PageControl = nullptr;   // "Filtros", "Resultado"
    QComboBox *ComboData = nullptr;
    QDateEdit *Dti = nullptr;
    QDateEdit *Dtf = nullptr;
    QCheckBox *CheckQData = nullptr;
    QLineEdit *Editpvcod = nullptr;
    QLineEdit *Editcli = nullptr;
    QLineEdit *EditApelido = nullptr;
    QLineEdit *EditProCod = nullptr;
    QLineEdit *EditpvCodRem = nullptr;
    QCheckBox *cbBloq = nullptr;
    QLineEdit *EditCarCod = nullptr;
    QComboBox *ComboFlagV = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *EditRcaCod = nullptr;      // several codes separated by commas
    QLineEdit *EditRcaAltCod = nullptr;
    QLineEdit *EditOpnfCod = nullptr;
    QComboBox *cbTOPNFCod = nullptr;
    QLineEdit *EditGrupoCliCod = nullptr;
    QLineEdit *EditAVCod = nullptr;
    QLineEdit *EditRotaCod = nullptr;
    QLineEdit *EditLoccod = nullptr;
    QLineEdit *EditPromCod = nullptr;
    QLineEdit *EditSup = nullptr;
    QLineEdit *EditDepp = nullptr;
    QLineEdit *EditCat = nullptr;
    QLineEdit *EditUveCod = nullptr;
    QComboBox *cbPfPj = nullptr;
    QLineEdit *MaskCnpjCpf = nullptr;
    QComboBox *ComboSta = nullptr;
    QComboBox *ComboBox1 = nullptr;       // order by
    QCheckBox *CheckBox1 = nullptr;       // "Crescente"
    QCheckBox *cbMarcarTodos = nullptr;
    QList<QCheckBox *> ChecksStatus;   // AP, AB, AA, MP, MT, FT, EX
    QComboBox *cbCortes = nullptr;
    QComboBox *cbCanalAtendimento = nullptr;
    QTableWidget *DBGrid2 = nullptr;
    QLabel *LabelTotais = nullptr;
    QToolButton *tbSelecionar = nullptr;
    QToolButton *ToolButton3 = nullptr;
    QToolButton *bbImprimirSintetico = nullptr;
};
