#pragma once
// "Precificação" (menu key formpreco): the wholesale price formation. The filters select the
// products (read in pages) and, for each, its rows per price book; "&Alterar" lets the prices
// and percentages be typed, changed in bulk (F3/F4 marks, F7 ideal to future, F8 future to
// current, F9 same value, F11 percentage; with Ctrl for the whole selection, F8/F9/F11 then as
// instant updates after the user's password) or priced in the item dialog (F2, Ctrl+P);
// "&Gravar" saves every changed row in one transaction. "Copiar Livro" copies a book's pricing
// into other books for the selection, "&Exportar" exports the price list and "&Impr.Livro"
// opens the price-book print.
#include "framework/forms/FormBase.h"
#include "pricing/formation/LinhaPrecificacao.h"
#include "pricing/formation/PaineisPrecificacao.h"
#include "pricing/formation/SelecaoPrecificacao.h"

#include <map>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TFrameFormPrecoFiltros;
class TGridCustomizado;

class TFormPreco : public TFormBase {
    Q_OBJECT
public:
    static constexpr int TopicoAjudaPreco = 108;
    static constexpr int TamanhoPagina = 500;

    // price grid columns
    enum Coluna {
        cMarca, cLivro, cLivroDes, cUF,
        cDtUltEntrada, cValorNF, cFrete, cIPI, cST, cVlOutros, cOutrasDespCompra, cDesconto, cCustoCompra, cCredICMS, cCredPisCofins,
        cCustoContabil, cComissao, cPercFrete, cOutrasDespVen, cICMS, cPIS, cCOFINS, cOutrosImpostos, cIRPJ, cCSLL, cDespFixa, cPMZ,
        cMargIdeal, cPrecoIdeal, cPrecoFuturo, cMargFuturo, cPrecoAtual, cMargAtual, cDesc, cAum, cNaoContr, cAtualizado,
        QuantidadeColunas
    };

    explicit TFormPreco(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return TopicoAjudaPreco; }

    QLabel *PanelTitulo = nullptr;
    QToolButton *bbSel = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *bbLimpar = nullptr, *bbCopiarLivro = nullptr,
                *ToolButton1 = nullptr, *tbImprimir = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QTabWidget *PageControl1 = nullptr;
    TFrameFormPrecoFiltros *FrameFormPrecoFiltros1 = nullptr;
    QCheckBox *cbPrecodisp = nullptr;
    QTableWidget *DBGrid6 = nullptr, *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGridSim = nullptr;
    QLabel *lbQtdeProd = nullptr, *lbLegendaTeclas = nullptr;
    QPushButton *bbSim = nullptr;
    TPainelSimulacaoPreco *gbSimulacao = nullptr;
    QRadioButton *rbPrecoAtual = nullptr, *rbPrecoFuturo = nullptr, *rbPrecoIdeal = nullptr;
    QWidget *PanelProgress = nullptr;
    QLabel *lbPro = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    TGridCustomizado *GridCustomizado = nullptr;   // on the product grid: search by column
    QAction *acImpostoDetalhado = nullptr, *acUltimaEntrada = nullptr;

    void bbSelClick();
    void tbAlterarClick();
    void tbGravarClick();
    void bbLimparClick();
    void bbCopiarLivroClick();
    void ToolButton1Click();
    void tbImprimirClick();
    void bbSimClick();

    bool editando() const { return m_editando; }
    int quantidadeProdutos() const { return int(m_produtos.size()); }
    int totalProdutos() const { return m_total; }
    // the product under the cursor of the product grid (0: none)
    int produtoAtual() const;
    bool posicionarProduto(int procod);
    // the rows of the current product, in the grid's order
    std::vector<TLinhaPrecificacao> &linhasProdutoAtual();
    TLinhaPrecificacao *linhaAtual();
    TLinhaPrecificacao *linha(int produto, int livro);
    void posicionarLinha(int livro);
    // a typed cell of the price grid, as the grid's editor hands it over
    void digitarCelula(int linha, int coluna, const QString &texto);
    // the rows waiting to be saved (every product loaded)
    std::vector<TLinhaPrecificacao> linhasAlteradas() const;
    QString formatoPreco(const Decimal &v) const;

    // the bulk keys (also reached by the keyboard)
    void marcar(bool marcar, bool todos);
    void idealParaFuturo(bool todos);
    void futuroParaAtual(bool todos);
    void mesmoValor(bool todos);
    void ajustePercentual(bool todos);
    void abrirDialogoItem(int layout);
    void abrirSimulacao();

    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void definirEdicao(bool editando);
    void selecionar(int produtoPosicionar);
    void carregarPagina();
    void carregarTodos();
    void mostrarProdutos(int desde);
    void aoMudarProduto();
    void refrescarVinculados();
    void mostrarLinhas();
    void mostrarLinha(int i);
    void aplicarEditabilidade();
    void aoMudarLinha();
    void atualizarSimulacao();
    // a change of a row: recomputed, its stock values shared with the rows of the same stock
    // row, its mark "N" when it differs from what was selected
    void registrarAlteracao(TLinhaPrecificacao &l);
    std::optional<TColunaPreco> colunaEditavel(int coluna) const;
    bool linhaEditavel(const TLinhaPrecificacao &l) const;
    bool celulaEditavel(const TLinhaPrecificacao &l, int coluna) const;
    void paraTodosProdutos(const std::function<void(std::vector<TLinhaPrecificacao> &)> &acao);
    bool confirmarInstantanea(const QString &pergunta);
    void aposInstantanea();
    void alternarImpostoDetalhado();
    void alternarUltimaEntrada();
    void cliqueTitulo(int coluna);
    void alternarMarcaLinha();

    bool m_editando = false;
    bool m_processando = false;      // a loop over all rows or products is running
    bool m_mostrando = false;
    bool m_impostoDetalhado = false, m_ultimaEntrada = false;
    int m_casasPreco = 2;
    int m_total = 0;
    int m_produtoGravado = 0;
    TFiltrosPrecificacao m_filtros;
    std::vector<TProdutoPrecificacao> m_produtos;
    std::map<int, std::vector<TLinhaPrecificacao>> m_linhas;       // by product
    std::map<int, std::vector<TLinhaPrecificacao>> m_originais;    // as selected
    std::vector<TLinhaPrecificacao> m_vazio;
};
