#pragma once
// "Precificação" (menu key formpreco): the wholesale price formation. The filters select the
// products (read in pages) and, for each, its rows per price book; "&Alterar" lets the prices
// and percentages be typed, changed in bulk (F3/F4 marks, F7 ideal to future, F8 future to
// current, F9 same value, F11 percentage; with Ctrl for the whole selection, F8/F9/F11 then as
// instant updates after the user's password) or priced in the item dialog (F2, Ctrl+P);
// "&Gravar" saves every changed row in one transaction. "Copiar Livro" copies a book's pricing
// into other books for the selection, "&Exportar" exports the price list and "&Impr.Livro"
// opens the price-book print.
#include "pricing/formation/FormPrecificacao.h"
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

class TFormPreco : public TFormPrecificacao {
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

    QToolButton *bbCopiarLivro = nullptr, *ToolButton1 = nullptr;
    QTableWidget *DBGrid6 = nullptr, *DBGridSim = nullptr;
    QLabel *lbQtdeProd = nullptr, *lbLegendaTeclas = nullptr;
    QRadioButton *rbPrecoAtual = nullptr, *rbPrecoFuturo = nullptr, *rbPrecoIdeal = nullptr;
    QMenu *PopupMenu1 = nullptr;
    TGridCustomizado *GridCustomizado = nullptr;   // on the product grid: search by column
    QAction *acImpostoDetalhado = nullptr, *acUltimaEntrada = nullptr;

    void bbSelClick() override;
    void tbAlterarClick() override;
    void tbGravarClick() override;
    void bbCopiarLivroClick();
    void ToolButton1Click();

    bool editando() const override { return m_editando; }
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

    // the bulk keys (also reached by the keyboard)
    void marcar(bool marcar, bool todos) override;
    void idealParaFuturo(bool todos) override;
    void futuroParaAtual(bool todos) override;
    void mesmoValor(bool todos) override;
    void ajustePercentual(bool todos) override;
    void alternarMarcaLinha() override;
    void abrirDialogoItem(int layout);

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

protected:
    void definirEdicao(bool editando) override;
    const TLinhaPrecificacao *linhaSimulacao() const override;
    Decimal precoIdealSimulacao(const TLinhaPrecificacao &l) const override;

private:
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

    bool m_editando = false;
    bool m_mostrando = false;
    bool m_impostoDetalhado = false, m_ultimaEntrada = false;
    int m_total = 0;
    int m_produtoGravado = 0;
    TFiltrosPrecificacao m_filtros;
    std::vector<TProdutoPrecificacao> m_produtos;
    std::map<int, std::vector<TLinhaPrecificacao>> m_linhas;       // by product
    std::map<int, std::vector<TLinhaPrecificacao>> m_originais;    // as selected
    std::vector<TLinhaPrecificacao> m_vazio;
};
