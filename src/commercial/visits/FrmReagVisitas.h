#pragma once
// "Reagendamento de visitas": open visits selected by the customer filters of the visit
// management window (the first selection lists today's launches), checked and moved together to
// one new scheduled date in one transaction; a visit performed meanwhile keeps its date.
#include "commercial/visits/FiltroVisitas.h"
#include "commercial/visits/TotaisVisitas.h"
#include "framework/forms/FormBase.h"

#include <QList>

class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TPainelFiltroVisitas;

class TFrmReagVisitas : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmReagVisitas(QWidget *pai = nullptr);

    void tbselecionarClick();
    void SelecionarVisitas();
    // "Reagendar Visita": the number of visits moved (-1 when nothing was written).
    int sbIncluirVisitaClick();
    void Visualizar();

    QTabWidget *PageControl1 = nullptr;
    TPainelFiltroVisitas *Filtro = nullptr;
    QTableWidget *DBGridVisitas = nullptr;
    QList<QLineEdit *> EditsTotais;
    QWidget *PanelLancamento = nullptr;
    QDateTimeEdit *DtVisita = nullptr;
    QPushButton *sbIncluirVisita = nullptr;
    QToolButton *tbselecionar = nullptr;

    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void carregar();
    TFiltroSQL m_sql;
};
