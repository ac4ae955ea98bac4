#pragma once
// "Fechamento de Caixa": closes a cash box day by day up to the chosen date (the checks and
// the rows belong to TFechamentoCaixa) and lists the closings of a period, one row per day,
// the days not closed in red.
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TFonteDados;

class TFormFechCX : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFechCX(QWidget *pai = nullptr);

    QPushButton *tbGerar, *tbSair, *bbSelAb, *BitBtn1, *BitBtn3, *bbCaixa, *bbCxFech;
    QTabWidget *PageControl1;
    QDateEdit *DTFech, *DTIFech, *DTFFech;
    QLineEdit *EditCaixa, *EditCaixaDes, *EditBanco, *EditAgencia, *EditConta, *EditSigla;
    QLineEdit *EditCxCodFech, *EditCxDesFech;
    QCheckBox *CheckCrescente;
    QTableView *DBGridFech;
    TDataSet QueryFech;

    // "&Fechar": the questions, then the closing; every failure is shown as a warning.
    void Fechar();
    // "&Selecionar": the closings of the period, one row per day.
    void Selecionar();
    void Imprimir();
    void Exportar();

    // The one lookup provider of both cash box edits: the current company's boxes (bound as
    // ":1"), listed by code.
    void SQLCaixa(QWidget *sender, int tipo, QString &sql) const;

private:
    void DescreverCaixa(QLineEdit *codigo, const QList<QLineEdit *> &destinos);
    TFonteDados *m_fonte = nullptr;
};
