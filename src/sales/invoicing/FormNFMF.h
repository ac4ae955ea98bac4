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
    QLabel *LabelBase = nullptr, *LabelIcms = nullptr, *LabelProdutos = nullptr, *LabelDesconto = nullptr, *LabelTotal = nullptr;
    QToolButton *TBNovo = nullptr, *TBAlterar = nullptr, *TBGravar = nullptr, *TBExcluir = nullptr, *TBBuscar = nullptr, *TBSair = nullptr;

    // "&Novo": a new manifest invoice of the logged company; the item panel opens.
    void Novo();
    // The sale type clicked: party and CFOP; snaps back once the invoice has items.
    void AplicarTipoVenda(bool interestadual);
    // Enter in "Valor Unitário": the item typed into the invoice (warnings keep the panel).
    bool AdicionarItem();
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
    // closing with typing not saved asks first
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void mostrar();
    void lerCabecalho();
    void habilitarItens();
    TNFManifesto m_nota;
    bool m_inserindo = false;
};
