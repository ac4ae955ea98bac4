#pragma once
// "Manutenção de Ajustes de Estoque" (formajusteest): a stock adjustment of the logged company
// with its reason and class, one item per product and packaging typed in the product panel
// above the item grid; the save (GravacaoAjusteEst) stores it and posts one movement per item.
// Adjustments are only inserted: "&Alterar" and "&Excluir" never act.
#include "framework/crud/FormCRUDModulo.h"
#include "framework/forms/InstanciaJanela.h"
#include "stock/adjustments/DMAjusteEst.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTableView;
class QToolButton;
class TPainelGRID;

class TFormAjusteEst;
inline TFormAjusteEst *FormAjusteEst = nullptr;

class TFormAjusteEst : public TFormCRUDModulo<TDMAjusteEst> {
    Q_OBJECT
public:
    explicit TFormAjusteEst(QWidget *pai = nullptr);

    QLineEdit *DBEditMotivo = nullptr;
    QGroupBox *RadioGroupEsp = nullptr;
    QButtonGroup *GrupoEsp = nullptr;
    QGroupBox *GroupBoxItens = nullptr;
    QLineEdit *EditProCod = nullptr;
    QToolButton *bbPro = nullptr;         // the search button; its caption is the search mode
    QToolButton *bbModoBusca = nullptr;   // cycles "Pro." -> "Ref." -> "C.B."
    QLineEdit *EditProDes = nullptr;
    QLineEdit *EditUveCod = nullptr;      // hidden
    QLineEdit *EditUveDes = nullptr;
    QLineEdit *EditUveUn = nullptr;
    QLineEdit *EditUveMult = nullptr;
    QComboBox *ComboNatureza = nullptr;
    QLineEdit *EditQtde = nullptr;
    QLineEdit *EditAtual = nullptr;
    QLineEdit *EditUtilizado = nullptr;
    QLineEdit *EditDisponivel = nullptr;
    QLineEdit *EditPrevisto = nullptr;
    QTableView *GridItens = nullptr;
    TPainelGRID *PainelGRID = nullptr;

    void tbNovoClick() override;
    void tbGravarClick() override;
    // The save behind the register's own (the question on closing): the right first.
    void GravarPeloControle();
    void tbBuscarClick() override;
    void tbImprimirClick() override;
    void tbListagemClick() override;
    void tbAlterarClick() override;
    void tbExcluirClick() override;

    // The product code edit left: the typed text resolved by the search mode.
    void SairProduto();
    // The search button: the product search list.
    void PesquisarProduto();
    // The packaging chosen: the panel filled from the uve row and the company's stock.
    void IniciarItem(int produto, int embalagem);
    // "Disponível" and "Previsto" from "Atual", "Utilizado", multiplier, quantity and nature.
    void AtualizarPrevisao();

protected:
    std::unique_ptr<TControleCRUD> CriarControle() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void aoMudarEstado(TEstadoTela estado);
    void carregarEspecie();
    void gravar();
    QString m_codigoEntrada;   // the product edit's text on entry
    TInstanciaJanela<TFormAjusteEst> m_instancia{FormAjusteEst, this};
};
