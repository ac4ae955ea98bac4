#pragma once
// "Entrada de Mercadoria": a purchase or other entry invoice typed by hand. The window binds
// its boxes to the entry model (TLancamentoEntrada), which keeps the header, items, other
// documents, instalments and NF-e key in memory and makes every check; "&Gravar" posts the
// checks and hands the entry to the save installed by the entry-save routine.
#include "framework/forms/FormBase.h"
#include "purchasing/entry/GravacaoEntrada.h"
#include "purchasing/entry/LancamentoEntrada.h"

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTextEdit;
class QProgressBar;
class QToolButton;
class TCriadorLookup;

// The save of a typed entry (numbering, invoice code, stock, payables), installed at
// start-up; it answers the saved invoice's code. Without one "&Gravar" says so.
using TGravacaoEntrada = std::function<int(TLancamentoEntrada &)>;
void DefinirGravacaoEntrada(TGravacaoEntrada gravacao);
// What the search-and-print, deletion and entry-update routines do with the invoice on screen
// ("excluir", "imprimir", "atualizar"), installed by their modules; without one the button
// says the routine is not available.
using TAcaoEntrada = std::function<void(int nfcod)>;
void DefinirAcaoEntrada(const QString &acao, TAcaoEntrada executar);

class TFormNF : public TFormBase {
    Q_OBJECT
public:
    static inline const QString TituloPainel = QStringLiteral("ENTRADA DE MERCADORIA [v26.06.03.01]");

    explicit TFormNF(QWidget *pai = nullptr);
    ~TFormNF() override;

    TLancamentoEntrada &Lancamento() { return *m_lanc; }

    QPushButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbBuscar, *tbImprimir, *tbAtualizar, *tbAjuda, *tbEntradaFrete, *tbSair;
    QLabel *PanelTitulo;
    QTabWidget *PageControl;
    // header
    QLineEdit *DBEditOPNFCod, *EditOpNFDes, *EditCNPJ, *EditForDes, *EditForFan, *DBEditPed, *DBEditNFNum, *DBEditNFSerie, *DBEdit6, *DBEdit7,
        *DBEditNFVol, *DBEditNFPesoBruto, *DBEditNFCadHorario;
    QLineEdit *DBEdit5, *DBEdit10, *DBEdit11, *DBEdit12, *DBEdit13, *DBEdit14, *DBEdit15, *DBEdit16, *DBEdit17, *DBEdit18, *DBEdit19, *DBEdit2;
    QLineEdit *DBEdit23, *DBEdit24, *DBEdit25, *EditTDVNFDes, *EditTDVNFPenalidade, *DBEditRca, *EditRcaDes;
    QLineEdit *EditCentroCustoCod, *EditCentroCustoDes, *EditContaCod, *EditContaDes;
    QToolButton *bbOpNF, *bbForn, *sbaddfor, *bbPed, *bbTDVNF, *bbrca, *bbCentroCusto, *bbConta;
    QLabel *LabelFor, *LabelPed;
    QComboBox *cbModelo;
    QGroupBox *DBRadioGroupTf, *GroupNFDev;
    QRadioButton *RadioCIF, *RadioFOB;
    QPlainTextEdit *Mnfobs;
    // instalments
    QLineEdit *EditCprpgCod, *EditTCCod, *EditTCDes, *EditCprpgValor, *MkVenc;
    QToolButton *bbTC;
    QTableView *DBGridCP;
    QLabel *lbTotalParcelas, *lbDifTotalNF;
    // other documents
    QLineEdit *Edit3, *EditOpNFDes2, *Edit4, *EditForDes2, *Edit5, *Edit6, *MKDEmi, *MKDSaid, *Edit7, *Edit8, *Edit9, *MKVencDesp, *EditTCODCod,
        *EditTCODDes, *EditNFODObs;
    QToolButton *bbOpNF2, *bbForn2, *bbTCOD;
    QTableView *DBGrid1;
    QLabel *lbTotalNFOD;
    // items
    QPushButton *bbPro, *bbseta, *bbPro2;   // bbPro2: the hidden product list button
    QToolButton *sbaddpro, *bbCFOP, *bbCST, *bbCSOSN, *bbCSTIPI;
    QLineEdit *Edit10, *EditUveCod, *EditProDes, *EditUveDes, *EditUN, *EditQtde, *EditQtdePend, *EditMult, *EditValor, *EditDesc, *EditCFOP, *EditCST,
        *EditAliqICMS, *EditPautaICMS, *EditBCICMS, *EditVLICMS, *EditPercRedBCicms, *EditCSOSN, *EditAliqCredSN, *EditVlCredSN, *EditAliqFCP,
        *EditBCFCP, *EditVlFCP, *EditAliqICMSST, *EditPautaICMSST, *EditBCST, *EditVLICMSST, *EditPercRedBCST, *EditAliqFCPST, *EditBCFCPST,
        *EditVlFCPST, *EditCSTIPI, *EditAliqIPI, *EditPautaIPI, *EditVLIPI, *EditVlIsento, *EditVlOutros, *EditVlOutrasDespForn, *EditDespNRat;
    QLabel *LabelQtdePend;
    // PIS/COFINS boxes, hidden: the item's PIS/COFINS always comes from the product's rule
    QGroupBox *gbpiscofins;
    QLineEdit *EditCSTPisCofins, *EditAliqPis, *EditPautaPis, *EditVlPis, *EditAliqCofins, *EditPautaCofins, *EditVlCofins;
    QToolButton *bbCSTPISCOFINS;
    // "Dados das Últimas 3 entradas", hidden: a double click copies CFOP, CST and ICMS rate
    QGroupBox *gbUltimasEntradas;
    QTableView *DBGridUE;
    void CopiarTributosUltimaEntrada();
    QTableView *DBGrid2;
    QLabel *lbTotalBCICMS, *lbTotalVLICMS, *lbTotalBCICMSST, *lbTotalVLICMSST, *lbTotalFrete, *lbTotalSeguro, *lbTotalDesconto, *lbTotalIsento,
        *lbTotalIPI, *lbTotalVlProdutos, *lbTotalDespNaoRateadas;
    // NF-e key and validation
    QLineEdit *DBEdit28;
    QPushButton *bbCapturarXML, *BitBtn2;
    QTextEdit *RichEdit1;
    QTextEdit *RichEditXML;   // the log of the supplier's XML import
    QProgressBar *pBImportar;   // the save's progress, shown while it runs

    void Novo();
    void Gravar();
    // "Capturar XML": the supplier's NF-e file checked and, when the critique finds nothing,
    // filled into the entry being typed
    void ImportarXMLFornecedor();
    void RegistrarLogXML(const QString &texto, int tipo);
    void Buscar();
    void CarregarNota(int nfcod);
    void AplicarOperacao();
    void SairCNPJ();
    void ListarFornecedores();
    void ListarPedidos();
    void SairProduto();
    void ListarProdutos();
    void IncluirItem();
    void IncluirDespesa();
    // the document typed: already stored in the database, or already in the list (Alterar / Excluir / Cancelar)
    void VerificarDespesa();
    void IncluirParcela();
    QString ObterSQLConsulta(QWidget *controle, int tipo);

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    void FormDestroy(QObject *sender) override;

private:
    // the toolbar, the state and the save here; the invoice page (FormNFCabecalho.cpp), its
    // instalments (FormNFParcelas.cpp), the other documents (FormNFDespesas.cpp) and the items
    // (FormNFItens.cpp) are built and bound in files of their own
    void montarTela();
    QWidget *montarCabecalho();
    QGroupBox *montarParcelas(QWidget *pagina);
    QWidget *montarDespesas();
    QWidget *montarItens();
    QWidget *montarChave();
    void ligar();
    void ligarCabecalho();
    void ligarParcelas();
    void ligarDespesas();
    void ligarItens();
    void definirEdicao(bool editando);
    void mostrarCabecalho();
    void gravarCabecalho(QLineEdit *campo);
    void mostrarTotais();
    void mostrarItens();
    void mostrarParcelas();
    void mostrarDespesas();
    void mostrarMemo();
    bool validarPedido();   // the order comparison, its report shown (and its tab when it found pendências)
    void limparPainel();
    void limparPainelDespesa();
    void mostrarUltimaEntrada();
    void aposParceiro(const TParceiroEntrada &p);
    // true when the row already on the invoice was brought back to be changed
    bool verificarItemExistente();
    void carregarEmbalagem();
    // the row already on the invoice (when the user changes it), then the packaging's texts
    void lerItemEEmbalagem();
    void sairValor();
    void sairTributo(QLineEdit *caixa);
    void focarCaixa(const QString &nome);
    TPainelItemEntrada painel() const;
    void mostrarPainel(const TPainelItemEntrada &p);
    TCriadorLookup *lookup(QLineEdit *codigo, const QList<QWidget *> &descricoes, QToolButton *botao);

    std::unique_ptr<TLancamentoEntrada> m_lanc;
    QStandardItemModel *m_itens = nullptr, *m_parcelas = nullptr, *m_despesas = nullptr;
    TCriadorLookup *m_lookupOp = nullptr;
    QString m_cnpjAoEntrar, m_desAoEntrar, m_fanAoEntrar, m_produtoAoEntrar;
    bool m_editando = false;
    std::optional<TLancamentoEntrada::TUltimaEntrada> m_ultimaEntrada;
    QString m_parcelaPerguntada;
    QList<TXMLNFeEntrada> m_xmlsImportados;   // the imported file, archived by the save
};
