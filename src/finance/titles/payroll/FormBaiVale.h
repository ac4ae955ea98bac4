#pragma once
// "Baixa de Vales": open advance documents chosen by filters are marked (double click) and
// settled as receivables into the cash box given, on the account given.
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class TFonteDados;

class TFormBaiVale : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaiVale(QWidget *pai = nullptr);
    ~TFormBaiVale() override;

    QLineEdit *EditTC, *EditDev, *EditValor, *EditCx, *EditConta;
    QComboBox *ComboData;
    QDateEdit *DTP1, *DTP2;
    QCheckBox *CheckQData;
    QTableView *DBGrid1;
    QToolButton *tbGravar, *ToolButton3, *tbSair;
    QLabel *LabelTotais;
    std::unique_ptr<TDataSet> QueryDoc;

    void Selecionar();
    void Gravar();
    // Marks or unmarks the current row (double click).
    void MarcarLinha();

private:
    void AtualizarTotais();
    TFonteDados *m_fonte = nullptr;
};
