#pragma once
// "Demonstrativo de Contas": the settled cash movements of management accounts, filtered by
// group, account and reconciliation period, with their count and total; printed through the
// print preview and exported. The selection is DemonstrativoContas.
#include "finance/titles/registers/DemonstrativoContas.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;
class QToolBar;
class TFormDemContas;
inline TFormDemContas *FormDemContas = nullptr;

class TFormDemContas : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDemContas(QWidget *pai = nullptr);

    QToolBar *ToolBar1 = nullptr;
    QLineEdit *EditGrupo = nullptr, *EditGrupoDes = nullptr, *EditConta = nullptr, *EditContaDes = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox *CheckQData = nullptr, *CheckBox = nullptr;
    QComboBox *ComboBoxOrdenar = nullptr;
    QTableView *DBGrid3 = nullptr;
    QLabel *PanelSumario = nullptr;
    TDataSet QueryCxmv;
    TFonteDados DsCxmv;
    ResumoDemContas Resumo;   // the last selection's count and total, kept for the print

    FiltroDemContas Filtro() const;
    void ToolButton3Click();
    void tbImprimirClick();
    void tbExportarClick();
    void DBGrid3TitleClick(int coluna);

    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    // Esc closes, F1 opens help topic 38.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    TInstanciaJanela<TFormDemContas> m_instancia{FormDemContas, this};
};
