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
    QToolButton *bbTC = nullptr, *bbDev = nullptr, *bbCx = nullptr, *bbConta = nullptr;
    QLabel *LabelTotais;
    std::unique_ptr<TDataSet> QueryDoc;

    void Selecionar();
    void Gravar();
    // Marks or unmarks the current row (double click).
    void MarcarLinha();
    // The mark column's title marks (rows with an account, paid now) or unmarks every row;
    // another column's title searches that column.
    void CliqueTitulo(int coluna);
    // F9: the same value, asked once, into the current column of every marked row.
    void MesmoValor();
    // The same with the value given (the answer of F9's question).
    void AtribuirMesmoValor(int coluna, const QString &valor);

private:
    void AtualizarTotais();
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    TFonteDados *m_fonte = nullptr;
};
