#pragma once
// "Conciliação de Documentos": open card (or factoring) documents listed, marked, their fees
// adjusted as a percentage, a fee value or a net value, and reconciled into a bank cash box
// (TConciliacaoCartao); a second tab lists the reconciled documents. Menu key formconccartao.
#include "finance/titles/documents/ConciliacaoCartao.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "framework/output/RelatorioJasper.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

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
    QLineEdit *EditDoc, *EditNF, *EditDev, *EditDevDes, *EditGrupo, *EditGrupoDes, *EditTCCod, *EditTCDes, *EditCxCod, *EditCxDes;
    QToolButton *bbDev, *bbGrupo, *bbTC, *bbCx;
    // filters of the reconciled documents
    QLineEdit *EditDocConc, *EditNFConc, *EditDevConc, *EditDevConcDes, *EditGrupoConc, *EditGrupoConcDes, *EditTCConc, *EditTCConcDes,
        *EditCxBaixa, *EditCxBaixaDes, *EditFuncB, *EditFuncBDes;
    QToolButton *bbDevConc, *bbGrupoConc, *bbTCConc, *bbCxBaixa, *bbFuncB;
    QComboBox *cbOrdemConc;
    QPushButton *bbSelecionar1, *bbConciliar, *bbImprimir1, *bbSelecionar2, *bbImprimir2;
    QTableWidget *DBGrid1, *DBGrid2;
    QLabel *StatusLanc;

    void Selecionar();
    void SelecionarConciliados();
    void MarcarLinha(int linha);
    // The fee arithmetic of a row after the user typed the column.
    void AoEditarCelula(int linha, int coluna);
    void bbConciliarClick();
    void CalcularTotais();
    // F5: the payment and the settlement dates of every marked row (never of an unmarked one).
    void AplicarDatas(const QDate &pagamento, const QDate &baixa);
    // A click on a column title of either grid: asks a value and finds the first row starting with it.
    void BuscarColuna(QTableWidget *grade, int coluna);
    // The report request of a tab's print (reconciled or not) with its filter's parameters.
    TRelatorioVisualizador RelatorioImpressao(bool conciliados) const;

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    TFiltroConcCartao Filtro(bool conciliados) const;
    QDate m_hoje;
    // the text of the grid's current cell when it was entered (a date typed unreadable goes back to it)
    int m_linhaAtual = -1, m_colunaAtual = -1;
    QString m_textoAtual;
    TInstanciaJanela<TFormConcCartao> m_instancia{FormConcCartao, this};
};
