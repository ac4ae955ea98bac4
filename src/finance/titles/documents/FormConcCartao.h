#pragma once
// "Conciliação de Documentos": open card (or factoring) documents listed, marked, their fees
// adjusted as a percentage, a fee value or a net value, and reconciled into a bank cash box
// (TConciliacaoCartao); a second tab lists the reconciled documents. Menu key formconccartao.
#include "finance/titles/documents/ConciliacaoCartao.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TFormConcCartao;
inline TFormConcCartao *FormConcCartao = nullptr;

class TFormConcCartao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConcCartao(QWidget *pai = nullptr);

    // Columns of the list to reconcile (after the mark column 0).
    enum { ColFilial = 1, ColEmi, ColNF, ColVenc, ColValor, ColPerc, ColTaxa, ColLiq, ColPag, ColBai, ColTc, ColTcDes, ColNum, ColBanco,
           ColCli, ColCliDes, ColDoc };

    QTabWidget *PageControl1;
    QComboBox *ComboData, *cbOrdem, *rgTipo, *ComboData2;
    QDateEdit *DTPVenc1, *DTPVenc2, *DTConc1, *DTConc2;
    QCheckBox *CheckQData, *CheckQData2;
    QLineEdit *EditDoc, *EditNF, *EditDev, *EditGrupo, *EditTCCod, *EditCxCod, *EditCxDes;
    QPushButton *bbSelecionar1, *bbConciliar, *bbSelecionar2;
    QTableWidget *DBGrid1, *DBGrid2;
    QLabel *StatusLanc;

    void Selecionar();
    void SelecionarConciliados();
    void MarcarLinha(int linha);
    // The fee arithmetic of a row after the user typed the column.
    void AoEditarCelula(int linha, int coluna);
    void bbConciliarClick();
    void CalcularTotais();

private:
    TFiltroConcCartao Filtro(bool conciliados) const;
    QDate m_hoje;
    TInstanciaJanela<TFormConcCartao> m_instancia{FormConcCartao, this};
};
