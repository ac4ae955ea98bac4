#pragma once
// "Conciliação de Movimentação de Caixa": the movements marked in the cash statement, all of
// one bank box, matched against one line of the box's bank statement (cxmvofx). The lines of
// the movements' kind posted two days around the reference day are listed per day; a double
// click on a single line chooses it; "&Conciliar" matches the marked movements with it in one
// transaction (TConciliacaoCaixa::ConciliarComOfx). The movements come as structs.
#include "finance/cash/ConciliacaoCaixa.h"
#include "finance/cash/ListaSelecao.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

class TFormExtOFX : public QDialog {
    Q_OBJECT
public:
    explicit TFormExtOFX(const QList<TMovimentoMarcado> &movimentos, QWidget *pai = nullptr);

    QLineEdit *EditCxmvCod, *EditParDes, *EditTipo, *EditCxmvV, *EditDtComp, *EditCob;
    QTableWidget *DBGridSelectedCxmv;
    QTableView *DBGrid1, *DBGrid2;
    TDataSet QCxmvOfx, QCxmvOfxDet;
    QLabel *lbTotalTitles, *lbTotalOfx, *lbDifference;
    QPushButton *bbImprimir, *bbSair;

    // The summary reopened (also on show).
    void Selecionar();
    // A double click on a detail row: chooses the line, or clears the choice of the chosen one.
    void EscolherLinha();
    // A double click on a title row / a click on the mark column's title.
    void MarcarTitulo(int linha);
    void MarcarTodosTitulos();
    // "&Conciliar": the checks, then the match; true when reconciled (the window accepts).
    bool Conciliar();

    int LinhaEscolhida() const { return m_linha; }
    QList<TMovimentoMarcado> Marcados() const;

private:
    void AbrirDetalhe();
    void Recalcular();

    QList<TMovimentoMarcado> m_movimentos;
    QString m_tipo;
    QDate m_referencia;
    int m_caixa = 0;
    int m_linha = 0;
    Decimal m_valorLinha;
    bool m_todos = true;
};

// The single window the statement hands its marked movements to; nullptr when none is open.
TFormExtOFX *FormExtOFXAberta();
