#pragma once
// The filter panel of the pricing windows: product filters (supplier, department, section,
// category, sub-category, family, products, brand, application, last entry's date), price
// filters (state, companies, representative, customer group, a range on one value, a comparison
// of two values, last price change's date) and the price books, each code with its description
// and list button. Books offered are those of the customers of the representative and/or group
// when one is given. Filtros() turns it into the bound selection filters.
#include "pricing/formation/SelecaoPrecificacao.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QToolButton;
class TCriadorLookup;
class TFrameValorMinMax;

class TFrameFormPrecoFiltros : public QFrame {
    Q_OBJECT
public:
    explicit TFrameFormPrecoFiltros(QWidget *pai = nullptr);

    QGroupBox *GroupSelect = nullptr, *GroupBoxPreco = nullptr, *GroupLivro = nullptr;
    QLineEdit *EditForn = nullptr, *EditForDes = nullptr, *EditDepCod = nullptr, *EditDepDes = nullptr, *EditSecpCod = nullptr,
              *EditSecpDes = nullptr, *EditCatCod = nullptr, *EditCatDes = nullptr, *EditScatCod = nullptr, *EditScatDes = nullptr,
              *EditFamCod = nullptr, *EditFamDes = nullptr, *EditProCod = nullptr, *EditProDes = nullptr, *EditUveDes = nullptr,
              *EditMarcaCod = nullptr, *EditMarcaDes = nullptr, *EditAppCod = nullptr, *EditAppDes = nullptr,
              *EditUFSigla = nullptr, *EditUFDes = nullptr, *EditEmpCod = nullptr, *EditEmpDes = nullptr, *EditRCACod = nullptr,
              *EditRCADes = nullptr, *EditGrupoCliCod = nullptr, *EditGrupoCliDes = nullptr, *EditLPCod = nullptr,
              *EditLPDes = nullptr;
    QToolButton *bbForn = nullptr, *bbDepP = nullptr, *bbSec = nullptr, *bbCat = nullptr, *bbSCat = nullptr, *bbFam = nullptr,
                *bbPro = nullptr, *bbMarca = nullptr, *bbApp = nullptr, *bbUF = nullptr, *bbEmp = nullptr, *bbRCA = nullptr,
                *bbGrupoCli = nullptr, *bbLP = nullptr;
    QDateEdit *DTI_Prod = nullptr, *DTF_Prod = nullptr, *DTI_Preco = nullptr, *DTF_Preco = nullptr;
    QCheckBox *CBQ = nullptr, *checkUltAltPreco = nullptr;
    QComboBox *cbProd = nullptr, *cbAlteracaoPreco = nullptr, *cbPrecoCampo = nullptr, *cbCPA = nullptr, *cbCPB = nullptr,
              *cbCPOperador = nullptr;
    TFrameValorMinMax *FrameValorMinMax1 = nullptr;

    // "&Limpar Filtros": codes and values emptied, "Qualquer Data" ticked, combos at their first choice
    void Limpar();
    // off while the window edits prices
    void Habilitar(bool habilitado);
    // The bound filters of the panel (a typed code that is no number matches nothing).
    TFiltrosPrecificacao Filtros() const;
    // The lookup of a code edit.
    TCriadorLookup *Lookup(QLineEdit *codigo) const;

private:
    QString juncaoClientes() const;
    QList<TCriadorLookup *> m_lookups;
};
