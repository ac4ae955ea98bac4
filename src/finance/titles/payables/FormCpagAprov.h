#pragma once
// "Aprovação de Contas a Pagar": the company's pending payable instalments
// (SQLAprovacaoContasPagar), ticked in the grid (due date and account may be changed for the
// documents) and approved in one run by TAprovacaoContasPagar; the list is then rebuilt.
#include "finance/titles/payables/AprovacaoContasPagar.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TFormCpagAprov;
inline TFormCpagAprov *FormCpagAprov = nullptr;

class TFormCpagAprov : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCpagAprov(QWidget *pai = nullptr);

    QPushButton *tbGravar, *tbSelecionar, *tbSair;
    QDateEdit *DTPVenc1, *DTPVenc2;
    QCheckBox *CheckQData, *CBCresc;
    QComboBox *ComboData, *CBOrdem;
    QLineEdit *EditTCCod, *EditTCDes, *EditNF, *EditDoc, *Editnn, *EditValorAb, *EditDev, *EditDevDes, *EditDevFan, *EditObs, *EditUsu, *EditUsuDes;
    QToolButton *bbTC, *bbDev, *bbUsu;
    QTableWidget *DBGrid1;
    QLabel *StatusQtde, *StatusValor;

    // Grid columns.
    enum { ColCheck, ColCompet, ColNF, ColSerie, ColParceiro, ColVenc, ColValor, ColParc, ColCobranca, ColConta, ColContaDes, NumColunas };

    TFiltroAprovacaoCPag Filtro() const;
    void Selecionar();
    // Ticks or unticks the row; the title of the mark column ticks or unticks every row.
    void MarcarLinha(int linha);
    void MarcarTodas();
    // Approves the ticked rows; false when nothing was approved.
    bool Aprovar();
    // The account cell of a row: described into "Conta", or its list opened when the code is
    // unknown (a choice fills both, none empties the code); true when found or chosen.
    bool DescreverConta(int linha);
    bool PesquisarConta(int linha);

    int Marcadas() const { return m_marcadas; }
    Decimal TotalMarcado() const { return m_total; }

signals:
    // An approval run changed titles (all or part of the ticked ones): the windows showing them
    // read them again.
    void Aprovados();

private:
    void AtualizarStatus();
    int m_marcadas = 0;
    Decimal m_total;
    bool m_todas = false;
    TInstanciaJanela<TFormCpagAprov> m_instancia{FormCpagAprov, this};
};
