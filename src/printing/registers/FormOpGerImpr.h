#pragma once
// "Manutenção de Layout de Impressões": a print operation (its description and its key as the
// code prints it, "ROMANEIO" ...) and, below, the layouts offered for it, read-only in a list,
// with a panel to add one ("Descrição", "Tipo" Jato or Matricial, "Padrão", "Arquivo") or to
// remove the one selected.
#include "framework/crud/FormCRUDModulo.h"
#include "printing/registers/DMOpGerImpr.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormOpGerImpr : public TFormCRUDModulo<TDMOpGerImpr> {
    Q_OBJECT
public:
    explicit TFormOpGerImpr(QWidget *pai = nullptr);
    ~TFormOpGerImpr() override;

    QLineEdit *DBEditDes = nullptr;        // opgerimprdescricao
    QLineEdit *DBEditSigla = nullptr;      // opgerimprsigla
    QTableWidget *GridLayouts = nullptr;   // Relatório, Tipo, Padrão, Arquivo
    QLineEdit *EditDescricao = nullptr;
    QComboBox *ComboTipo = nullptr;        // "Jato" J, "Matricial" M
    QCheckBox *CheckPadrao = nullptr;
    QLineEdit *EditArquivo = nullptr;
    QPushButton *bbIncluirLayout = nullptr;
    QPushButton *bbExcluirLayout = nullptr;

    void FormCreate(QObject *sender) override;   // the data module reports the record shown
    void bbIncluirLayoutClick();
    void bbExcluirLayoutClick();
    // Lists the layouts of the operation shown.
    void CarregarLayouts();

private:
    int operacao() const;
    QList<int> m_codigos;
};
