#pragma once
// "Lançamento de Vales": advances to employees, representatives and drivers entered, changed
// and deleted (TLancamentoVale), and the open and settled advances listed with their totals.
#include "finance/titles/payroll/LancamentoVale.h"
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTabWidget;
class QToolButton;
class TFonteDados;

class TFormLancVale : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLancVale(QWidget *pai = nullptr);
    ~TFormLancVale() override;

    QTabWidget *PageControl1;
    QToolButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbSair;
    QComboBox *RGGrupo;
    QLineEdit *EditParceiro, *EditConta, *EditValor, *EditObs, *EditTC, *EditVenc, *EditCx, *EditCC, *EditConc;
    QLabel *LabelCodigo;
    // open list
    QCheckBox *CheckQDataAb;
    QTableView *DBGridDocAb;
    QLabel *LabelResumoAb;
    std::unique_ptr<TDataSet> QueryValeAb;

    void Novo();
    void Alterar();
    // False when refused or answered No.
    bool Gravar();
    void Excluir();
    bool Abrir(int codigo);
    void SelecionarAbertos();
    int Codigo() const { return m_vale.codigo; }

private:
    TVale LerTela() const;
    void MostrarVale();
    void AtualizarEstado();

    TVale m_vale;
    bool m_editando = false;
    TFonteDados *m_fonteAb = nullptr;
};
