#pragma once
// "Entrada de Importação" (formnfimport): a purchase invoice of imported goods, typed or
// built from the import declaration (DI) XML, with its expense notes and payment
// conditions; save, delete (cancel of a supplier-issued entry), search. The window binds the
// header to TDMImportacao and calls TServicoNFImportacao; the instalments, the expense notes
// and the items are panels of their own (PainelParcelasNFImportacao.h,
// PainelDespesasNFImportacao.h, PainelItensNFImportacao.h), their widgets named here too.
#include "framework/forms/FormBase.h"
#include "purchasing/orders/importacao/FormNFImportacaoIncluiItem.h"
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
class TPainelDespesasNFImp;
class TPainelItensNFImp;
class TPainelParcelasNFImp;

class TFormNFImportacao;
inline TFormNFImportacao *FormNFImportacao = nullptr;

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
    void definirEstado();
    void mostrar();
    void mostrarItens();
    void mostrarParcelas();
    void mostrarDespesas();
    void lerCabecalho();
    void aplicarOperacao();
    void sairFornecedor();
    void sairDatas(QLineEdit *e);
    void carregarContaCentroCusto();
    void recalcularTotalNota();
    void mudarTipoFrete(QRadioButton *marcado);
    // the save's check of the code edit that has the focus against its lookup
    void validarCodigoComFoco();

    TPainelParcelasNFImp *m_parcelas = nullptr;
    TPainelDespesasNFImp *m_despesas = nullptr;
    TPainelItensNFImp *m_itens = nullptr;
    QString m_fornecedorAoEntrar;
    QString m_observacaoLida;
    QString m_tipoFreteAoEntrar;
};
