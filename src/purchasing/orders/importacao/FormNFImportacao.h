#pragma once
// "Entrada de Importação" (formnfimport): a purchase invoice of imported goods, typed or
// built from the import declaration (DI) XML, with its expense notes and payment
// conditions; save, delete (cancel of a supplier-issued entry), search. The window binds
// widgets to TDMImportacao and calls TServicoNFImportacao; the rules live there.
#include "framework/forms/FormBase.h"
#include "purchasing/orders/importacao/FormPropImportacaoIncluiItem.h"
#include "purchasing/orders/importacao/ServicoNFImportacao.h"
#include "purchasing/orders/importacao/TributacaoItemImportacao.h"

#include <QMap>
#include <memory>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormNFImportacao;
inline TFormNFImportacao *FormNFImportacao = nullptr;

// The imported item dialog over the invoice: the existing item and the last entry's CFOP
// and CST come from the invoice's items and entries with the same operation kind.
class TFormNFImportacaoIncluiItem : public TFormPropImportacaoIncluiItem {
    Q_OBJECT
public:
    TFormNFImportacaoIncluiItem(const TDMImportacao &dm, const TDeclaracao &declaracao, QWidget *pai = nullptr);

protected:
    int posicaoItemExistente(int produto) const override;
    void carregarItemExistente(int posicao) override;
    void sugerirTributacao(int produto, int embalagem) override;

private:
    const TDMImportacao &m_dm;
};

class TFormNFImportacao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFImportacao(QWidget *pai = nullptr);
    ~TFormNFImportacao() override;

    TDMImportacao DM;
    TServicoNFImportacao Servico;
    TDeclaracao UltimaDeclaracao;
    bool Importado = false;
    int NotaPendente = 0;

    QToolButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbBuscar, *tbImportar, *tbSair;
    QTabWidget *PageControl;
    QMap<QString, QLineEdit *> Cabecalho;   // header edits by column
    QLineEdit *EditOpNFDes, *EditForDes, *EditForFan, *EditTranspDes, *EditNFNum, *EditNFSerie;
    QLineEdit *EditCentroCustoCod, *EditCentroCustoDes, *EditContaCod, *EditContaDes;
    QComboBox *cbModelo;
    QRadioButton *rbCIF, *rbFOB;
    QPlainTextEdit *Mnfobs;
    // instalments
    QLineEdit *Edit1, *EditTCCod, *EditTCDes, *Edit2, *MkVenc;
    QTableWidget *GridParcelas;
    QLabel *LabelTotalParcelas, *LabelDiferenca;
    // expense notes
    QLineEdit *EditOPNFCod2, *EditOpNFDes2, *EditForCod2, *EditForDes2, *Edit5, *Edit6, *MKDEmi, *MKDSaid, *MKVencDesp, *Edit7, *Edit8,
        *Edit9, *EditTCODCod, *EditTCODDes, *EditNFODObs;
    QTableWidget *GridDespesas;
    QLabel *LabelTotalDespesas;
    // items
    QMap<QString, QLineEdit *> Item;         // item panel edits by column
    QLineEdit *EditProDes, *EditUveCod, *EditProRef;
    QPushButton *bbPro, *bbseta, *bbPed, *sbaddpro;
    QComboBox *cbDIUF;
    QTableWidget *GridItens;
    QMap<QString, QLabel *> Totais;

    // the toolbar's work, for the buttons and the tests
    void Novo();
    void Alterar();
    bool Gravar();
    bool Excluir();
    void Buscar();
    // with the file already chosen (the button asks for it)
    void ImportarArquivo(const QString &arquivo);
    void Carregar(int nfcod);
    // the item grid's double click (F2): map an imported item, or bring a typed one to the panel
    void AssociarProdutoItem(int linha);
    void IncluirItem();
    // leaving "Vl. Total" of a typed item: taxes from the last entry and the product's PIS/COFINS rule
    void SugerirTributacaoItem();
    // Esc while typing: "Deseja realmente desistir da operação?"; Yes goes back to the stored invoice
    void Desistir();
    void IncluirParcela();
    void IncluirDespesa();
    bool editando() const { return DM.editando(); }
    // CFOP origin letter: "E" same state, "F" abroad or no state, "I" another state
    QString OrigemCFOP() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void montarCabecalho(QWidget *pagina);
    void montarParcelas(QWidget *pai);
    void montarDespesas(QWidget *pagina);
    void montarItens(QWidget *pagina);
    void definirEstado();
    void mostrar();
    void mostrarItens();
    void mostrarParcelas();
    void mostrarDespesas();
    void lerCabecalho();
    void aplicarOperacao();
    void limparPainelItem();
    void sairFornecedor();
    void sairDatas(QLineEdit *e);
    void sairParcela();
    void sairDespesa();
    void carregarContaCentroCusto();
    void recalcularTotalNota();
    void recalcularImposto(QLineEdit *e);
    void mudarTipoFrete(QRadioButton *marcado);
    TPainelItemImp painelItem() const;
    void mostrarPainelItem(const TPainelItemImp &painel);
    // the declaration group of the item panel from the last typed item
    void mostrarUltimaDeclaracao();
    // the save's check of the code edit that has the focus against its lookup
    void validarCodigoComFoco();
    void sairProduto();
    Decimal num(QLineEdit *e) const;

    ModoBuscaProduto m_modo = ModoBuscaProduto::Produto;
    QString m_fornecedorAoEntrar, m_parcelaAoEntrar, m_produtoAoEntrar;
    QString m_observacaoLida;
    QString m_tipoFreteAoEntrar;
    QList<QWidget *> m_painelDespesa;   // the expense panel's controls: leaving them clears them
    bool m_focoPainelDespesa = false;
    void limparPainelDespesa();
    // the lookups of the item's CFOP, CSTs and CSOSN, each with its list button and description
    void vincularLookupsFiscaisItem(QWidget *painel);
    TCriadorLookup *m_lookupCFOP = nullptr;
    QList<QLineEdit *> m_descricoesFiscaisItem;   // CFOP, CST, CST IPI, CST PIS/COFINS, CSOSN
};
