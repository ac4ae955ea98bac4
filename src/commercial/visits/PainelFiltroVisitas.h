#pragma once
// The "Filtro" tab of the visit windows: the "Visita", "Cliente" and "Acumulado de Compras"
// groups with their code lookups, read into a TFiltroVisitas. The rescheduling window has no
// situation nor visit count, starts with its visit period on today and looks the seller up
// among representatives only.
#include "commercial/visits/FiltroVisitas.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class TCriadorLookup;

class TPainelFiltroVisitas : public QWidget {
    Q_OBJECT
public:
    enum class Uso { Manutencao, Reagendamento };
    TPainelFiltroVisitas(Uso uso, const QDate &hoje, QWidget *pai = nullptr);

    TFiltroVisitas Filtro() const;

    QComboBox *ComboSit = nullptr, *ComboTipo = nullptr, *ComboData = nullptr, *ComboOrdemV = nullptr, *ComboCrescV = nullptr;
    QLineEdit *EditVisita = nullptr, *EditVend = nullptr;
    QDateEdit *DtiV = nullptr, *DtfV = nullptr;
    QCheckBox *CheckQdataVisita = nullptr;
    QLineEdit *EditAV = nullptr, *EditLoc = nullptr, *EditRCAExt = nullptr, *EditCli = nullptr, *EditUF = nullptr, *EditMun = nullptr,
              *EditRA = nullptr, *EditRCA = nullptr, *EditCGCod = nullptr;
    QComboBox *ComboFlagQtde = nullptr;
    QLineEdit *EditQtdeAnimais = nullptr, *EditQtdeAnimais2 = nullptr;
    QCheckBox *CheckCliSemVisita = nullptr;
    QComboBox *ComboEnd = nullptr, *ComboOrdem = nullptr, *ComboCresc = nullptr;
    QLineEdit *EditNumRegistros = nullptr;
    QComboBox *ComboFlagV = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QDateEdit *DtiUC = nullptr, *DtfUC = nullptr;
    QCheckBox *CheckQdataUC = nullptr;

    // The describe (kind 1) and list (kind 2) SELECTs of a code edit.
    QString SQLPesquisa(QWidget *edit, int tipo) const;

private:
    QWidget *linhaCodigo(QLineEdit *codigo);
    Uso m_uso;
    QHash<QWidget *, TCriadorLookup *> m_lookups;
};
