#pragma once
// "Cadastro de Serviços" (formproserv): the services that service invoices and utility bills
// name in their items, with their NCM, who created and last altered each and an observation;
// the page "Relação" selects the company's products with their classification into the page
// "Resultados", whose rows are printed as "RelPro" (exactly those rows) and exported.
#include "framework/crud/FormCRUDModulo.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/InstanciaJanela.h"
#include "purchasing/orders/servicos/DmProServ.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TCriadorLookup;

class TFormProServ;
inline TFormProServ *FormProServ = nullptr;

class TFormProServ : public TFormCRUDModulo<TDmProServ> {
    Q_OBJECT
public:
    explicit TFormProServ(QWidget *pai = nullptr);
    ~TFormProServ() override;

    QTabWidget *PageControl = nullptr;
    QLineEdit *DBEditDes = nullptr, *DBEditUn = nullptr, *DBEditRef = nullptr, *DBEditNCM = nullptr, *DBEditVl = nullptr;
    QToolButton *bbNCM = nullptr;
    QLineEdit *EditNCMDes = nullptr, *EditCadUsu = nullptr, *EditAltUsu = nullptr;
    QPlainTextEdit *MemoObs = nullptr;
    TCriadorLookup *LookupNCM = nullptr;

    // the pages "Relação" (select) and "Resultados" (the rows)
    QWidget *TabResultados = nullptr;
    QPushButton *btSelecionar = nullptr, *btImprimir = nullptr, *btExportar = nullptr;
    QTableView *GridRelacao = nullptr;
    QLabel *LabelQtde = nullptr;
    TDataSet QRelacao;
    TFonteDados DsRelacao{&QRelacao};

    void Selecionar();
    void Imprimir();
    void Exportar();

    void tbGravarClick() override;

private:
    void mostrarRegistro();
    TInstanciaJanela<TFormProServ> m_instancia{FormProServ, this};
};
