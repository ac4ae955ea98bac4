#pragma once
// "Saída de Outras NFs": an outgoing invoice typed by hand for a customer under an exit
// operation that is no return, transfer, transport or service. The window binds its edits to
// the user's own copy in typing (TDigitacaoOutraNota), the item panel to the tax services
// (TTributacaoOutraNota) and Gravar to TGravacaoOutraNota.
#include "framework/forms/FormBase.h"
#include "sales/invoicing/DigitacaoOutraNota.h"
#include "sales/invoicing/TributacaoOutraNota.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

class TFormOutrasNFEs : public TFormBase {
    Q_OBJECT
public:
    static inline const QString TituloPainel = QStringLiteral("SAÍDA DE OUTRAS NF's [v26.07.01.02]");

    explicit TFormOutrasNFEs(QWidget *pai = nullptr);
    ~TFormOutrasNFEs() override;

    QPushButton *tbNovo, *tbEditar, *tbGravar, *tbSelecionar, *tbDuplicar, *tbImprimir, *tbSair;
    QLineEdit *DBEditNFNum, *DBEditNFSerie, *DBEditParCod, *EditParDes, *DBEditOpnfCod, *EditOpNFDes, *DBEditTranspCod, *DBEditVeiCod,
        *DBEditNFVol, *EditCentroCustoCod, *EditContaCod, *EditUF, *EditMun;
    // descriptions and list buttons of the header's codes
    QLineEdit *EditParFan = nullptr, *EditTranspDes = nullptr, *EditVeiDes = nullptr, *EditVeiPlaca = nullptr, *EditCentroCustoDes = nullptr,
              *EditContaDes = nullptr, *EditUFDes = nullptr, *EditMunDes = nullptr;
    QToolButton *bbPar = nullptr, *bbOpNF = nullptr, *bbTransp = nullptr, *bbVei = nullptr, *bbCentroCusto = nullptr, *bbConta = nullptr,
                *bbUF = nullptr, *bbMun = nullptr;
    QComboBox *cbModelo, *cbTipoFrete;
    QPlainTextEdit *MemoObs;
    // item panel
    QPushButton *bbseta;
    QToolButton *bbPro = nullptr;   // "Listagem de Produtos"
    QLineEdit *Edit10, *EditUveCod, *EditProDes, *EditUveDes, *EditQtdeDisp, *EditUN, *EditValor, *EditQtde, *EditCFOP, *EditCST, *EditCSOSN,
        *EditAliqICMS, *EditPautaICMS, *EditBCICMS, *EditVLICMS, *EditAliqCredSN, *EditVlCredSN, *EditAliqICMSST, *EditPautaICMSST, *EditBCST,
        *EditVlST, *EditCSTIPI, *EditAliqIPI, *EditPautaIPI, *EditVlIPI, *EditAliqIBSMun, *EditRedIBSMun, *EditBCIBSMun, *EditVlIBSMun,
        *EditAliqIBSUF, *EditRedIBSUF, *EditBCIBSUF, *EditVlIBSUF, *EditAliqCBS, *EditRedCBS, *EditBCCBS, *EditVlCBS, *EditInfAdc;
    QTableView *DBGrid2;
    QLabel *PainelItens, *PainelTotal;

    // Opened by the pending-stock window with its destination ("Gerar nota fiscal de avaria.",
    // "Liberar o estoque e fazer nota de devolução para o cliente"): the single instance,
    // brought to the front, a new invoice started with the destination in the observation.
    static TFormOutrasNFEs *AbrirComDestino(const QString &destino);

    void Novo();
    void Editar();
    void Gravar();
    void Buscar();
    void CarregarNota(int nfcod);
    void Duplicar();
    void Imprimir();
    // Enter in the additional information: checks, writes the item and rewrites the copy.
    void IncluirItem();
    // Leaving the product edit, the quantity and the tax fields.
    void SairProduto();
    // The product list (the button, a space in the product edit, a product not found): the
    // chosen product and packaging are taken; nothing chosen puts the panel back as it was.
    bool ListarProdutos();
    void SairQuantidade();
    void Recalcular(QLineEdit *campo);
    void DefinirModoBusca(TModoBuscaProduto modo);
    TModoBuscaProduto ModoBusca() const { return m_modo; }
    bool Editando() const { return m_editando; }
    const TDigitacaoOutraNota &Digitacao() const { return *m_digitacao; }

    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    void FormDestroy(QObject *sender) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    class TCriadorLookup *m_lookupPar = nullptr, *m_lookupOp = nullptr;
    void descreverCabecalho();
    void montarTela();
    void definirEdicao(bool editando);
    // The right the invoice in typing is saved under: alter for an invoice saved before, insert otherwise.
    TDireito direitoGravacao() const;
    void gravarCabecalho();
    void mostrarCabecalho();
    void mostrarItens();
    void mostrarItem(const TItemOutraNota &item, bool removido);
    void atualizarTotais();
    void limparPainel();
    void carregarOperacao();
    void alterarParceiro();
    void alterarOperacao();
    TItemOutraNota itemDoPainel() const;
    void mostrarItemNoPainel(const TItemOutraNota &item);
    TContextoOutraNota contexto() const;

    std::unique_ptr<TDigitacaoOutraNota> m_digitacao;
    QStandardItemModel *m_itens = nullptr;
    std::vector<TItemOutraNota> m_lista;   // the items shown, in the grid's order
    TTotaisOutraNota m_totais;             // their totals, kept as items are written or removed
    RegistroOperacaoFiscal m_operacao;
    TModoBuscaProduto m_modo = TModoBuscaProduto::Codigo;
    bool m_editando = false;
    bool m_permiteTrocar = false;   // set by Duplicar: customer and operation may change with items
    bool m_qtdeFracionada = false;
    int m_nfcod = 0;                // the invoice shown (saved), 0 when none
    int m_parceiroAnterior = 0, m_operacaoAnterior = 0;
    QString m_destino;
};
