#pragma once
// "Política de Desconto por Quantidade": a policy of one product and packaging, narrowed by
// company, locality, payment plan, square, book and longest average term, with its quantity
// tiers typed in the panel above the grid (Enter in "R$ Valor" stores the tier). A policy in
// use by an order not excluded can no longer be changed or deleted; it can be toggled and
// duplicated.
#include "framework/crud/FormCRUDModulo.h"
#include "pricing/promotions/DMDescQtde.h"
#include "registers/parties/party/CampoCodigo.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTableView;
class QToolButton;
class QWidget;

class TFormDescQtde : public TFormCRUDModulo<TDMDescQtde> {
    Q_OBJECT
public:
    explicit TFormDescQtde(QWidget *pai = nullptr);

    QLineEdit *DBEdit1 = nullptr;   // dqdescricao
    QDateEdit *DTPini = nullptr;
    QDateEdit *DTPfim = nullptr;
    QRadioButton *RadioAtivo = nullptr, *RadioInativo = nullptr, *RadioAutomatico = nullptr;
    QCheckBox *DBCheckFV = nullptr;
    TCampoCodigo Empresa, Localidade, Plano, Praca, Livro;
    QLineEdit *DBEditProcod = nullptr;
    QToolButton *bbPro = nullptr;
    QLineEdit *DBEditEmb = nullptr;
    QLineEdit *EditProDes = nullptr;
    QLineEdit *EditEmbDes = nullptr;
    QLineEdit *DBEdit2 = nullptr;   // dqatepzmedio
    QWidget *PanelItens = nullptr;
    QLineEdit *EditQtDE = nullptr, *EditQtAte = nullptr, *EditTaxa = nullptr, *EditVl = nullptr;
    QTableView *DBGridItens = nullptr;
    QToolButton *tbAtivarDesativar = nullptr;
    QToolButton *tbDuplicar = nullptr;
    bool PoliticaUtilizada = false;

    void FormCreate(QObject *sender) override;
    void tbNovoClick() override;
    void tbAlterarClick() override;
    void tbGravarClick() override;
    void tbExcluirClick() override;
    void tbAtivarDesativarClick();
    void tbDuplicarClick();
    // Enter in "R$ Valor": the typed tier checked and stored.
    bool IncluirIntervalo();
    // Leaving "até (<=)" (and a double click on a tier): an existing range asks what to do.
    void VerificarIntervaloExistente();
    void LocalizarProdutoEmbalagem();

private:
    void mudouRegistro(TDataSet &ds);
    void atualizarBotoes();
    void limparIntervalo();
    QList<QWidget *> descricoes() const;
    QString m_produtoEntrada;
};
