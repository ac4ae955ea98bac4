#pragma once
// "Estorno de Cancelamento de Nota Fiscal": the user picks a cancelled outgoing invoice of
// the company ("&Buscar") and brings it back ("Estornar") through TEstornoCancelamentoNF.
#include "framework/forms/FormBase.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TDataSet;
class TFonteDados;

class TFormEstCancNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEstCancNF(QWidget *pai = nullptr);
    ~TFormEstCancNF() override;

    QPushButton *tbBuscar, *tbEst, *tbSair;
    QLineEdit *EditNum, *EditSerie, *EditPar, *EditParDes, *EditDtEmi, *EditOp, *EditOpDes, *EditVlPro, *EditVl;
    QPlainTextEdit *MemoObs = nullptr;
    QTableView *GridItens = nullptr;
    TDataSet &QueryNF() { return *m_nf; }

    void Buscar();
    void CarregarNota(int nfcod);
    // "Estornar": the checks, the question, the reversal.
    void Estornar();

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void mostrarNota();
    std::unique_ptr<TDataSet> m_nf, m_nfi;
    TFonteDados *m_fonteNF = nullptr;
};
