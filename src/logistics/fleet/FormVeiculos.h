#pragma once
// "Manutenção de Veículos": the fleet, one vehicle per plate and state over all companies,
// with its default driver, company, fleet category, capacity and volume (the loading windows'
// limits) and its documents. The tab "Consulta" lists the vehicles narrowed by driver,
// category, state, part of the plate and company.
#include "framework/crud/FormCRUDModulo.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/InstanciaJanela.h"
#include "logistics/fleet/ConsultaVeiculos.h"
#include "logistics/fleet/DMVei.h"

class QComboBox;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

class TFormVeiculos;
inline TFormVeiculos *FormVeiculos = nullptr;

class TFormVeiculos : public TFormCRUDModulo<TDMVei> {
    Q_OBJECT
public:
    explicit TFormVeiculos(QWidget *pai = nullptr);
    ~TFormVeiculos() override;

    QTabWidget *PageControl = nullptr;
    QLineEdit *DBEditDes = nullptr;
    QLineEdit *DBEditPlaca = nullptr;
    QLineEdit *DBEditUF = nullptr;
    QToolButton *bbUF = nullptr;
    QLineEdit *DBEditMotCod = nullptr;
    QToolButton *bbMot = nullptr;
    QLineEdit *EditMotDes = nullptr;
    QLineEdit *DBEditEmpCod = nullptr;
    QToolButton *bbEmp = nullptr;
    QLineEdit *EditEmpDes = nullptr;
    QLineEdit *DBEditCategFrotaCod = nullptr;
    QToolButton *bbCategFrota = nullptr;
    QLineEdit *EditCategFrotaDes = nullptr;
    QLineEdit *DBEditCombCod = nullptr;
    QToolButton *bbComb = nullptr;
    QLineEdit *EditCombDes = nullptr;
    QLineEdit *DBEditCapacidade = nullptr;
    QLineEdit *DBEditVolume = nullptr;
    QLineEdit *DBEditRNTC = nullptr;
    QComboBox *DBComboTipoFrota = nullptr;
    QComboBox *DBComboAtivo = nullptr;

    // "Consulta"
    QLineEdit *EditFiltroMotCod = nullptr;
    QLineEdit *EditFiltroCategCod = nullptr;
    QLineEdit *EditFiltroUF = nullptr;
    QLineEdit *EditFiltroPlaca = nullptr;
    QLineEdit *EditFiltroEmpCod = nullptr;
    QPushButton *bbSelecionar = nullptr;
    QTableView *GridRelVei = nullptr;
    TDataSet QRelVei;
    TFonteDados DsRelVei{&QRelVei};

    void tbGravarClick() override;
    void tbBuscarClick() override;
    // The consultation with the filters on the tab.
    void Selecionar();
    TFiltroVeiculos FiltroDigitado() const;

private:
    void carregarDescricoes();
    void habilitarListas(bool editando);
    TInstanciaJanela<TFormVeiculos> m_instancia{FormVeiculos, this};
};
