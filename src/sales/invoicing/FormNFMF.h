#pragma once
// "Manutenção de Notas Fiscais Manifesto": binds the controls to a manifest invoice; the rules
// (items, taxes, totals, save, deletion) are ManifestoNF.
#include "framework/forms/FormBase.h"
#include "sales/invoicing/ManifestoNF.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;

class TFormNFMF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFMF(QWidget *pai = nullptr);

    QLineEdit *EditNumero = nullptr, *EditSerie = nullptr, *EditEmissao = nullptr, *EditSaida = nullptr, *EditLancamento = nullptr,
              *EditCliente = nullptr, *EditClienteDes = nullptr, *EditCFOP = nullptr;
    QRadioButton *RadioEstadual = nullptr, *RadioInterestadual = nullptr;
    QTableWidget *GridItens = nullptr;
    QLineEdit *EditProduto = nullptr, *EditProdutoDes = nullptr, *EditQtde = nullptr, *EditValorUnit = nullptr;
    QLineEdit *EditEmbalagem = nullptr;                // hidden: the packaging the product list chose
    QToolButton *BotaoListaProduto = nullptr;          // "Listagem de Produtos"
    QLabel *LabelBase = nullptr, *LabelIcms = nullptr, *LabelProdutos = nullptr, *LabelDesconto = nullptr, *LabelTotal = nullptr;
    QLabel *LabelFrete = nullptr, *LabelSeguro = nullptr, *LabelOutrasDespesas = nullptr, *LabelIpi = nullptr, *LabelBaseSt = nullptr,
           *LabelSt = nullptr;
    QLineEdit *EditHoraLancamento = nullptr;   // "Hora Lanç."
    QToolButton *TBNovo = nullptr, *TBAlterar = nullptr, *TBGravar = nullptr, *TBExcluir = nullptr, *TBBuscar = nullptr, *TBSair = nullptr;

    // "&Novo": a new manifest invoice of the logged company; the item panel opens.
    void Novo();
    // The sale type clicked: party and CFOP; snaps back once the invoice has items.
    void AplicarTipoVenda(bool interestadual);
    // Enter in "Valor Unitário": the item typed into the invoice (warnings keep the panel).
    bool AdicionarItem();
    // Leaving the product code while inserting: a reference typed becomes its product, the
    // product is described; one already an item asks to change, delete or cancel.
    void SairProduto();
    // "Listagem de Produtos" (or a space in the code): the product and packaging chosen.
    void ListarProdutos();
    // "&Gravar": stores the invoice; a refusal or failure is shown and what was typed stays.
    bool Gravar();
    // "&Excluir" after its question: header, items and history together.
    bool Excluir(bool perguntar = true);
    // "&Buscar": the invoice of the number typed (the list when several match).
    void Buscar();
    void Carregar(int numero, const QString &serie, int parceiro);
    bool Inserindo() const { return m_inserindo; }
    const TNFManifesto &Nota() const { return m_nota; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // closing with typing not saved asks first
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void mostrar();
    void lerCabecalho();
    void habilitarItens();
    TNFManifesto m_nota;
    bool m_inserindo = false;
    QString m_produtoLembrado;   // the code as it was on entering the edit
};
