#pragma once
// "Manutenção de Operações da Nota Fiscal" (menu key formopnf): a fiscal operation with its
// nature, type, status, situation, flags, account and cost centre, CFOPs, tax groups,
// PIS/COFINS and IPI defaults, observation and the print layout of its invoices in the logged
// company. The window binds the controls; the checks and the save are the data module's.
#include "framework/crud/FormCRUDModulo.h"
#include "registers/parties/party/CampoCodigo.h"
#include "registers/products/fiscal/DMOpnf.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

class TFormOpNF : public TFormCRUDModulo<TDMOpnf> {
    Q_OBJECT
public:
    explicit TFormOpNF(QWidget *pai = nullptr);

    QTabWidget *PageControl = nullptr;   // "Cadastro", "Tributação", "Observação", "Configurações"
    QLineEdit *DBEditCod = nullptr;
    QLineEdit *DBEditDes = nullptr;
    QComboBox *DBRadioGroupNatureza = nullptr;
    QComboBox *DBRadioGroupRateio = nullptr;
    QComboBox *DBRadioGroupStatus = nullptr;
    QComboBox *DBRadioGroupSituacao = nullptr;
    QCheckBox *DBCheckBoxEmissaoPropria = nullptr;
    QCheckBox *DBCheckBoxCFOP = nullptr;
    QCheckBox *DBCheckBoxGT = nullptr;
    QCheckBox *DBCheckBoxVendeCPF = nullptr;
    QPlainTextEdit *DBMemoObs = nullptr;
    QToolButton *SpeedButton1 = nullptr;   // "+" of the account register
    QToolButton *SpeedButton2 = nullptr;   // "+" of the cost-centre register
    TCampoCodigo Tipo, Conta, CentroCusto, CFOPEstadual, CFOPInterestadual, CFOPNaoContribuinte, GTEstadual, GTInterestadual;
    TCampoCodigo PisCST, CofinsCST, IPICST, Layout;

    void FormCreate(QObject *sender) override;
    void tbNovoClick() override;
    void tbAlterarClick() override;
    void tbGravarClick() override;
    void tbExcluirClick() override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    // Types SE, CF and CT may have an apportionment; any other type has none.
    void AjustarRateio();

private:
    void atualizarControles();
    void carregarDescricoes();
    void ajustarParametrosLookups();
    std::vector<TCampoCodigo *> codigos();
    QString m_natureza;   // the nature the CFOPs were chosen for
};
