/*
 * Shows a selection of products in one grid and the price rows of the current product, one per
 * price book, in two grids side by side, and lets those rows be edited and saved. Products arrive
 * in pages; their rows live in m_linhas by product code, with a copy in m_originais as the
 * baseline. A change in memory passes through registrarAlteracao, which compares the row with that
 * baseline and sets its atualizado to "N" or "S"; tbGravarClick writes the "N" rows. The Ctrl
 * variants of F8, F9 and F11 instead write straight to the database and select again. Two flags
 * guard the signals: m_mostrando while code fills the grids, m_processando during long runs.
 */
#include "pricing/formation/FormPreco.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/output/FonteModelo.h"
#include "framework/output/FormExportaArq.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "pricing/formation/AtualizacaoInstantaneaPreco.h"
#include "pricing/formation/CopiaLivroPreco.h"
#include "framework/grid/EditorCelula.h"
#include "pricing/formation/DialogosPreco.h"
#include "pricing/formation/FrameFormPrecoFiltros.h"
#include "pricing/formation/GravacaoPrecificacao.h"
#include "pricing/formation/PaineisPrecificacao.h"
#include "pricing/formation/SimulacaoPreco.h"
#include "shell/FormMensSenha.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Titles go by position, so their order must follow the column enum. A column inserted in the enum
// without its title here shifts the headings after it, both in DBGrid2 and in the export. The mark
// column has an empty title because cliqueTitulo uses the heading to hold the toggle state.
const char *const kTitulos[TFormPreco::QuantidadeColunas] = {
    "", "Cód.Livro", "Livro de Preço", "UF", "Dt Ult Entrada", "Valor NF", "Frete", "IPI", "Subst Trib", "Vl Outros",
    "Outras Desp. Compra", "Desconto", "Custo Compra", "Vl Cred. ICMS", "Vl. Cred PIS/COFINS", "Custo Contábil", "% Comissão", "% Frete",
    "Outras Desp. Ven", "% ICMS", "% PIS", "% COFINS", "% Outros Impostos", "%IRPJ", "%CSLL", "% Desp. Fixa", "PMZ", "% Marg. Ideal",
    "Preço Ideal", "Preço Futuro", "% Marg. Futuro", "Preço Atual", "% Marg. Atual", "% Desc", "% Aum", "% Não Contr.", "atualizado"};

using JanelaFormacaoPreco = TFormPreco;
// Tells textosDaLinha which column takes which plain field of the row; the entries go by position.
// The columns left out (mark, ICMS credit, accounting cost, other taxes, fixed expense, PMZ, ideal
// margin and price, the two other margins, atualizado) are filled by mostrarLinha itself, so a new
// column must be added in one of the two places.
const TColunasLinhaPreco kColunasLinhaPreco{JanelaFormacaoPreco::cLivro, JanelaFormacaoPreco::cLivroDes, JanelaFormacaoPreco::cUF, JanelaFormacaoPreco::cDtUltEntrada, JanelaFormacaoPreco::cValorNF, JanelaFormacaoPreco::cFrete, JanelaFormacaoPreco::cIPI, JanelaFormacaoPreco::cST,
                                            JanelaFormacaoPreco::cVlOutros, JanelaFormacaoPreco::cOutrasDespCompra, JanelaFormacaoPreco::cDesconto, JanelaFormacaoPreco::cCustoCompra, JanelaFormacaoPreco::cCredPisCofins,
                                            JanelaFormacaoPreco::cComissao, JanelaFormacaoPreco::cPercFrete, JanelaFormacaoPreco::cOutrasDespVen, JanelaFormacaoPreco::cICMS, JanelaFormacaoPreco::cPIS, JanelaFormacaoPreco::cCOFINS, JanelaFormacaoPreco::cIRPJ,
                                            JanelaFormacaoPreco::cCSLL, JanelaFormacaoPreco::cPrecoFuturo, JanelaFormacaoPreco::cPrecoAtual, JanelaFormacaoPreco::cDesc, JanelaFormacaoPreco::cAum, JanelaFormacaoPreco::cNaoContr};

// A range test that leans on the enum order: a column inserted between these two joins the group.
// It is then hidden at the start and switched by alternarUltimaEntrada, which walks the same
// range.
bool ehUltimaEntrada(int c) { return c >= TFormPreco::cDtUltEntrada && c <= TFormPreco::cCredPisCofins; }
bool ehImpostoDetalhado(int c) { return c == TFormPreco::cICMS || c == TFormPreco::cPIS || c == TFormPreco::cCOFINS; }


} // namespace

TFormPreco::TFormPreco(QWidget *pai)
    : TFormPrecificacao(pai, QStringLiteral("FormPreco"), QStringLiteral("Precificação"), QStringLiteral("PRECIFICAÇÃO [v23.12.04.01]"),
                        {{"bbSel", "&Selecionar", "Seleciona os produtos"}, BotaoAlterar, BotaoGravar,
                         {"bbLimpar", "&Limpar Filtros", "Limpa os filtros"}, {"bbCopiarLivro", "Copiar Livro", "Copia um livro"},
                         {"ToolButton1", "&Exportar", "Exporta a listagem"}, {"tbImprimir", "&Impr.Livro", "Imprime o livro"}, BotaoAjuda,
                         BotaoSair},
                        QStringLiteral("[F1 -> Simulação][F2 -> Preficação][F3->Marcar][F4->Desmarcar][F5->Mudar de Grid][F7->Pr.Sugerido = Pr.Futuro]"))
{
    // The max makes the query return one row even when the company has no conf record, so coalesce
    // can then supply 2 decimal places.
    m_casasPreco = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(max(confnumcasadecpreco), 2) from conf where confempparcod = :0"),
                                                EmpresaAtual));
    bbCopiarLivro = BotaoBarra(this, QStringLiteral("bbCopiarLivro"));
    ToolButton1 = BotaoBarra(this, QStringLiteral("ToolButton1"));
    lbLegendaTeclas = ajudaTeclas();
    m_primeiraColunaEditavel = cComissao;

    auto *tabPreco = new QWidget(PageControl1);
    tabPreco->setObjectName(QStringLiteral("TabPrecificacao"));
    auto *vp = new QVBoxLayout(tabPreco);
    auto *gbProdutos = new QGroupBox(QStringLiteral("Produtos"), tabPreco);
    auto *vpr = new QVBoxLayout(gbProdutos);
    DBGrid6 = new QTableWidget(0, 8, gbProdutos);
    DBGrid6->setObjectName(QStringLiteral("DBGrid6"));
    DBGrid6->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Ref"), QStringLiteral("Cód.Barra (F6)"), QStringLiteral("Descrição"),
                                        QStringLiteral("Embalagem"), QStringLiteral("NCM"), QStringLiteral("Marca"), QStringLiteral("Est. Total")});
    DBGrid6->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid6->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid6->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid6->verticalHeader()->hide();
    lbQtdeProd = new QLabel(tabPreco);
    lbQtdeProd->setObjectName(QStringLiteral("lbQtdeProd"));
    vpr->addWidget(DBGrid6);
    vpr->addWidget(lbQtdeProd);
    auto *gbPrecos = new QGroupBox(QStringLiteral("Tributação (Botão direito para mais detalhes) | Composição de Precificação (F2)"), tabPreco);
    auto *hp = new QHBoxLayout(gbPrecos);
    DBGrid1 = new QTableWidget(0, 4, gbPrecos);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QString(), QStringLiteral("Cód.Livro"), QStringLiteral("Livro de Preço"), QStringLiteral("UF")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setMaximumWidth(300);
    DBGrid2 = new QTableWidget(0, QuantidadeColunas, gbPrecos);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    QStringList titulos;
    for (const char *t : kTitulos) titulos << QString::fromUtf8(t);
    DBGrid2->setHorizontalHeaderLabels(titulos);
    DBGrid2->verticalHeader()->hide();
    UsarEditorCelula(DBGrid2)->definirTodasNumericas(true);   // digits and one comma in every cell
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    hp->addWidget(DBGrid1);
    hp->addWidget(DBGrid2, 1);
    auto *legenda = new QLabel(QStringLiteral("Produtos com NCM tributado | <font color=red>Produtos com NCM não tributado</font> | Livro Vinculado | "
                                              "Preço Menor que o Preço ideal | Preço Maior que o Preço ideal"),
                               tabPreco);
    // Comes before the lines below, which take the radio buttons and the grid out of gbSimulacao
    // and place bbSim in the layout.
    criarSimulacao(tabPreco);
    rbPrecoAtual = gbSimulacao->rbPrecoAtual;
    rbPrecoFuturo = gbSimulacao->rbPrecoFuturo;
    rbPrecoIdeal = gbSimulacao->rbPrecoIdeal;
    DBGridSim = gbSimulacao->DBGridSim;
    auto *hsim = new QHBoxLayout;
    hsim->addWidget(legenda, 1);
    hsim->addWidget(bbSim);
    vp->addWidget(gbProdutos, 2);
    vp->addWidget(gbPrecos, 3);
    vp->addLayout(hsim);
    vp->addWidget(gbSimulacao, 2);
    PageControl1->addTab(tabPreco, QStringLiteral("Precificação"));
    DefinirLegendaPainel(this, 1, QStringLiteral("[CTRL + Tecla -> p/ todos produtos selecionados]"));

    PopupMenu1 = new QMenu(this);
    acImpostoDetalhado = PopupMenu1->addAction(QStringLiteral("Exibir Imposto Detalhado"));
    acUltimaEntrada = PopupMenu1->addAction(QStringLiteral("Exibir Dados da Ultima Entrada"));
    connect(acImpostoDetalhado, &QAction::triggered, this, [this] { alternarImpostoDetalhado(); });
    connect(acUltimaEntrada, &QAction::triggered, this, [this] { alternarUltimaEntrada(); });
    for (QTableWidget *g : {DBGrid1, DBGrid2})
        connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint &p) { PopupMenu1->popup(g->viewport()->mapToGlobal(p)); });
    // The columns up to cUF repeat what DBGrid1 already shows beside this grid, and cAtualizado
    // holds the internal change mark. The two groups of detail columns start hidden and are
    // brought in by the context menu.
    for (int c = 0; c < QuantidadeColunas; ++c)
        DBGrid2->setColumnHidden(c, c <= cUF || ehUltimaEntrada(c) || ehImpostoDetalhado(c) || c == cAtualizado);

    // rights: the save and the bulk writes alter prices; the rest only leads to them
    protegerAcao(bbCopiarLivro, TDireito::Alterar);
    declararSemGravacao(ToolButton1);
    connect(bbCopiarLivro, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbCopiarLivroClick(); }); });
    connect(ToolButton1, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ToolButton1Click(); }); });
    // Moving between columns of the same product also raises this signal; the row test keeps that
    // from reading the linked books and redrawing the price grids again.
    connect(DBGrid6, &QTableWidget::currentCellChanged, this, [this](int r, int, int anterior, int) {
        if (r != anterior) ExecutarTratandoExcecao([this] { aoMudarProduto(); });
    });
    // Reaching the bottom of the product grid reads the next page. The m_processando test keeps a
    // scroll during a save or a bulk run from changing the product list under it, and the m_total
    // test ends the reading once the selection is complete.
    connect(DBGrid6->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) {
        if (!m_processando && valor == DBGrid6->verticalScrollBar()->maximum() && int(m_produtos.size()) < m_total)
            ExecutarTratandoExcecao([this] { carregarPagina(); });
    });
    // Filling the grids moves the current cell too; m_mostrando filters out those moves, so that
    // aoMudarLinha answers to the user's moves.
    auto linhaMudou = [this](int r, int, int anterior, int) {
        if (r != anterior && !m_mostrando) ExecutarTratandoExcecao([this] { aoMudarLinha(); });
    };
    connect(DBGrid2, &QTableWidget::currentCellChanged, this, linhaMudou);
    // DBGrid1 and DBGrid2 follow each other's row. The comparison with the current row, together
    // with m_mostrando in aoMudarLinha, stops the two from calling each other back and forth. With
    // no current column the cell goes to cComissao, since the first columns of DBGrid2 are hidden.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        if (m_mostrando || r < 0) return;
        if (DBGrid2->currentRow() != r) DBGrid2->setCurrentCell(r, DBGrid2->currentColumn() < 0 ? cComissao : DBGrid2->currentColumn());
    });
    // itemChanged is also raised when code alters a text, flag, colour or icon of an item in the
    // grid. Without the m_mostrando test a repaint would be taken for typing and would enter
    // digitarCelula again.
    connect(DBGrid2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *it) {
        if (m_mostrando) return;
        // Row, column and text are taken from the item before the call, because digitarCelula
        // redraws the row and replaces its items; the item must not be used afterwards.
        ExecutarTratandoExcecao([this, it] { digitarCelula(it->row(), it->column(), it->text()); });
    });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (m_editando) alternarMarcaLinha();
    });
    // the product grid's extension: a click on a title searches that column over every product
    // of the selection (the pages not read yet are read first)
    connect(DBGrid6->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        ExecutarTratandoExcecao([this, c] {
            carregarTodos();
            GridCustomizado->TratarCliqueTitulo(c);
        });
    });
    // The click handler above reads this member when the click happens, so it may be created after
    // the connect.
    GridCustomizado = new TGridCustomizado(DBGrid6);
    connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ExecutarTratandoExcecao([this, c] { cliqueTitulo(c); }); });
    // Column 0 of this grid stands for the mark column of DBGrid2, which is hidden, so its title
    // toggles the marks; the other titles search in their column.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        ExecutarTratandoExcecao([this, c] {
            if (c == 0) cliqueTitulo(cMarca);
            else BuscarNaColunaTabela(DBGrid1, c);
        });
    });
    definirKeyPreview(true);
    // Needs the grids and buttons created above, since it looks up the current product and sets
    // the flags of the cells.
    definirEdicao(false);
    tbAlterar->setEnabled(false);
    bbCopiarLivro->setEnabled(false);
    resize(1100, 690);
}

// The single place where edit mode changes. The flags and colours of the cells depend on
// m_editando, so aplicarEditabilidade has to run after it is set. Copying a book is offered
// outside edit mode and with products in the list.
void TFormPreco::definirEdicao(bool editando)
{
    m_editando = editando;
    habilitarModo(editando, !m_linhas.empty() && !linhasProdutoAtual().empty());
    bbCopiarLivro->setEnabled(!editando && !m_produtos.empty());
    aplicarEditabilidade();
}

// ---- selection

void TFormPreco::bbSelClick()
{
    if (m_editando) return;
    selecionar(m_produtoGravado);
}

// Starts a new selection and drops what was in memory, pending changes included. The filters are
// copied to m_filtros, and later pages, the book copy and the Ctrl writes use that copy, so
// changing the filter frame afterwards does not alter what they act on.
void TFormPreco::selecionar(int produtoPosicionar)
{
    m_filtros = FrameFormPrecoFiltros1->Filtros();
    m_filtros.apenasMarcados = cbPrecodisp->isChecked();
    // The lists are emptied before the grids: removing the grid rows can raise the row change
    // signals, and their handlers must then find no data rather than rows of the old selection.
    m_produtos.clear();
    m_linhas.clear();
    m_originais.clear();
    DBGrid6->setRowCount(0);
    DBGrid1->setRowCount(0);
    DBGrid2->setRowCount(0);
    m_total = ContarProdutosPrecificacao(m_filtros, EmpresaAtual);
    carregarPagina();
    lbQtdeProd->setText(QString::number(m_total) + QStringLiteral(" produto(s) seleionado(s)"));
    PageControl1->setCurrentIndex(1);
    // Just the first page is loaded at this point. A product to return to that lies further on is
    // not found, and the first row becomes current instead.
    if (!(produtoPosicionar > 0 && posicionarProduto(produtoPosicionar)) && DBGrid6->rowCount() > 0) DBGrid6->setCurrentCell(0, 3);
    definirEdicao(false);
    DBGrid6->setFocus();
}

// Appends the next page, using the number of products already loaded as the offset: with 50
// loaded, reading goes on after the 50th. An empty list is still read once even when the total is
// 0. Products are appended in the order of the grid rows, and this equality of row number and
// index in m_produtos is what produtoAtual relies on.
void TFormPreco::carregarPagina()
{
    const int desde = int(m_produtos.size());
    if (desde >= m_total && desde > 0) return;
    const auto pagina = LerProdutosPrecificacao(m_filtros, EmpresaAtual, TamanhoPagina, desde);
    QList<int> codigos;
    for (const auto &p : pagina) {
        m_produtos.push_back(p);
        codigos << p.procod;
        // Creates the entry even for a product without price rows, so that it has an empty list
        // rather than none.
        m_linhas[p.procod];
    }
    for (const TLinhaPrecificacao &l : LerPrecosPrecificacao(m_filtros, codigos)) m_linhas[l.procod].push_back(l);
    // The baseline is taken before the rows can be edited; registrarAlteracao compares with it to
    // decide whether a row is pending.
    for (int c : codigos) m_originais[c] = m_linhas[c];
    mostrarProdutos(desde);
}

// Needed before an action that must cover the whole selection. The total was counted earlier and
// may be more than the reads now return, so a page that adds nothing ends the loop, which would
// otherwise never finish.
void TFormPreco::carregarTodos()
{
    while (int(m_produtos.size()) < m_total) {
        const size_t antes = m_produtos.size();
        carregarPagina();
        if (m_produtos.size() == antes) break;
    }
}

// Fills the rows from the given index on; the earlier ones stay as they are. The old value of
// m_mostrando is put back rather than false, so that a call made inside another drawing does not
// lift the outer guard. The other drawing methods do the same.
void TFormPreco::mostrarProdutos(int desde)
{
    const bool antes = m_mostrando;
    m_mostrando = true;
    DBGrid6->setRowCount(int(m_produtos.size()));
    for (int i = desde; i < int(m_produtos.size()); ++i) {
        const TProdutoPrecificacao &p = m_produtos[size_t(i)];
        const QStringList t{QString::number(p.procod), p.proref, p.uvecodbar, p.prodes, p.uvedes, p.proncm, p.marcasdes, p.qtdeTotal.paraTextoBR(2)};
        for (int k = 0; k < t.size(); ++k) DBGrid6->setItem(i, k, new QTableWidgetItem(t[k]));
    }
    m_mostrando = antes;
}

// Gives 0 when no row is current. The grid row is used directly as the index in m_produtos, so the
// product grid must not be sorted on its own.
int TFormPreco::produtoAtual() const
{
    const int r = DBGrid6->currentRow();
    return r >= 0 && r < int(m_produtos.size()) ? m_produtos[size_t(r)].procod : 0;
}

bool TFormPreco::posicionarProduto(int procod)
{
    for (int i = 0; i < int(m_produtos.size()); ++i)
        if (m_produtos[size_t(i)].procod == procod) {
            DBGrid6->setCurrentCell(i, std::max(0, DBGrid6->currentColumn()));
            return true;
        }
    return false;
}

// Returns the stored list itself, so changes made through it are changes to m_linhas. Without a
// current product the shared m_vazio is returned, which callers may loop over but must not fill.
// The reference does not survive selecionar, which clears the map.
std::vector<TLinhaPrecificacao> &TFormPreco::linhasProdutoAtual()
{
    auto it = m_linhas.find(produtoAtual());
    return it == m_linhas.end() ? m_vazio : it->second;
}

// The row in DBGrid2 is the index in the product's list, so the two must keep the same order. The
// pointer is null without a current row, and it goes stale when the list is read again.
TLinhaPrecificacao *TFormPreco::linhaAtual()
{
    auto &ls = linhasProdutoAtual();
    const int r = DBGrid2->currentRow();
    return r >= 0 && r < int(ls.size()) ? &ls[size_t(r)] : nullptr;
}

// Searches the loaded products; null also means that the page holding the product has not been
// read yet.
TLinhaPrecificacao *TFormPreco::linha(int produto, int livro)
{
    auto it = m_linhas.find(produto);
    if (it == m_linhas.end()) return nullptr;
    for (auto &l : it->second)
        if (l.lpcod == livro) return &l;
    return nullptr;
}

// A book that the current product does not have leaves the position as it is, which is what
// happens after a save made with no current row.
void TFormPreco::posicionarLinha(int livro)
{
    auto &ls = linhasProdutoAtual();
    for (int i = 0; i < int(ls.size()); ++i)
        if (ls[size_t(i)].lpcod == livro) DBGrid2->setCurrentCell(i, DBGrid2->currentColumn() < 0 ? cComissao : DBGrid2->currentColumn());
}

// The heading "X" tells that the rows of one product were marked together, so it is cleared when
// another product comes up. The linked books are refreshed before mostrarLinhas, so the grid is
// drawn with the values just read.
void TFormPreco::aoMudarProduto()
{
    DBGrid2->horizontalHeaderItem(cMarca)->setText(QString());
    DBGrid1->horizontalHeaderItem(0)->setText(QString());
    if (!m_editando) tbAlterar->setEnabled(!linhasProdutoAtual().empty());
    if (tbAlterar->isEnabled() && !m_processando) refrescarVinculados();
    mostrarLinhas();
}

// rows of a linked book take their prices from the database whenever their product becomes current
void TFormPreco::refrescarVinculados()
{
    for (TLinhaPrecificacao &l : linhasProdutoAtual()) {
        if (!l.livroVinculado()) continue;
        const QVariantList v = SelecionarValor(QStringLiteral("select precovlvendaatual, precovlvendafuturo, precomargideal, precopercdesc, precopercaum, "
                                                              "precoperccom from preco where precolpcod = :0 and precoprocod = :1"),
                                               {l.lpcod, l.procod})
                                   .toList();
        // Fewer than six values means that no price record came back for this book and product;
        // the row then keeps what was loaded.
        if (v.size() < 6) continue;
        l.precovlvendaatual = ValorDecimal(v[0]);
        l.precovlvendafuturo = ValorDecimal(v[1]);
        l.precomargideal = ValorDecimal(v[2]);
        l.precodesc = ValorDecimal(v[3]);
        l.precoaum = ValorDecimal(v[4]);
        l.precoperccom = ValorDecimal(v[5]);
        // what the database holds is no change to save
        for (TLinhaPrecificacao &o : m_originais[l.procod])
            if (o.lpcod == l.lpcod) {
                o.precovlvendaatual = l.precovlvendaatual;
                o.precovlvendafuturo = l.precovlvendafuturo;
                o.precomargideal = l.precomargideal;
                o.precodesc = l.precodesc;
                o.precoaum = l.precoaum;
                o.precoperccom = l.precoperccom;
            }
        // The six values were also put in the baseline, so they do not make the row pending, but a
        // change in another field of the same row still does.
        registrarAlteracao(l);
    }
}

// Redraws both price grids for the current product and keeps the column the user was on. The row
// is clamped to the new list: with no current row the -1 becomes 0. The simulation is skipped
// during long runs, which redraw once at their end.
void TFormPreco::mostrarLinhas()
{
    const bool antes = m_mostrando;
    m_mostrando = true;
    auto &ls = linhasProdutoAtual();
    const int coluna = DBGrid2->currentColumn();
    DBGrid1->setRowCount(int(ls.size()));
    DBGrid2->setRowCount(int(ls.size()));
    for (int i = 0; i < int(ls.size()); ++i) mostrarLinha(i);
    if (!ls.empty()) {
        DBGrid2->setCurrentCell(std::clamp(DBGrid2->currentRow(), 0, int(ls.size()) - 1), coluna < 0 ? cComissao : coluna);
        DBGrid1->setCurrentCell(DBGrid2->currentRow(), 1);
    }
    m_mostrando = antes;
    aplicarEditabilidade();
    if (!m_processando) atualizarSimulacao();
}

// Writes one row in both grids from the data in memory, with the calculated figures worked out
// anew by CalcularLinhaPrecificacao, so these are not stored and cannot go out of date. The items
// are replaced by new ones, which lose the flags and the read-only mark of the old ones; that is
// why aplicarEditabilidade runs at the end.
void TFormPreco::mostrarLinha(int i)
{
    auto &ls = linhasProdutoAtual();
    if (i < 0 || i >= int(ls.size())) return;
    const bool antes = m_mostrando;
    m_mostrando = true;
    const TLinhaPrecificacao &l = ls[size_t(i)];
    const TCalculoLinha c = CalcularLinhaPrecificacao(l);
    const auto p2 = [](const Decimal &d) { return d.paraTextoBR(2); };
    const auto p4 = [](const Decimal &d) { return d.paraTextoBR(4); };
    QStringList t(QuantidadeColunas);
    t[cMarca] = l.chk;
    textosDaLinha(l, kColunasLinhaPreco, 4, t);
    t[cCredICMS] = p4(l.estvlcredicmsultentr);
    t[cCustoContabil] = p4(c.custoContabil);
    t[cOutrosImpostos] = p2(c.percfederal);
    t[cDespFixa] = p2(l.emppercdespfixa);
    t[cPMZ] = p4(c.pmz);
    t[cMargIdeal] = p2(l.precomargideal);
    t[cPrecoIdeal] = formatoPreco(c.vlvendaideal);
    t[cMargFuturo] = p2(c.margfuturo);
    t[cMargAtual] = p2(c.margatual);
    t[cAtualizado] = l.atualizado;
    const QColor texto = l.temTrib ? Qt::black : Qt::red;
    for (int k = 0; k < QuantidadeColunas; ++k) {
        auto *it = new QTableWidgetItem(t[k]);
        it->setForeground(texto);
        if (l.livroVinculado() && (k == cPrecoFuturo || k == cPrecoAtual)) it->setBackground(palette().color(QPalette::Inactive, QPalette::Highlight));
        // For the current price the arrow shows its side of the ideal price: with an ideal of
        // 10,00, a current price of 12,00 points up and one of 9,00 points down, while exactly
        // 10,00 gets no arrow.
        if (k == cPrecoFuturo || (k == cPrecoAtual && l.precovlvendaatual != c.vlvendaideal)) {
            const Decimal &p = k == cPrecoFuturo ? l.precovlvendafuturo : l.precovlvendaatual;
            it->setIcon(style()->standardIcon(p > c.vlvendaideal ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
            it->setToolTip(p > c.vlvendaideal ? QStringLiteral("Preço Maior que o Preço ideal") : QStringLiteral("Preço Menor que o Preço ideal"));
        }
        DBGrid2->setItem(i, k, it);
    }
    const QStringList tl{l.chk, QString::number(l.lpcod), l.lpdes, l.lpuf};
    for (int k = 0; k < 4; ++k) {
        auto *it = new QTableWidgetItem(tl[k]);
        it->setForeground(texto);
        if (k == 1 && l.livroVinculado()) {
            it->setIcon(style()->standardIcon(QStyle::SP_FileLinkIcon));
            it->setToolTip(QStringLiteral("Livro Vinculado"));
        }
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        DBGrid1->setItem(i, k, it);
    }
    m_mostrando = antes;
    aplicarEditabilidade();
}

// A row without taxation stays locked even in edit mode, because its ideal price rests on the
// taxes. Marking does not go through this test, so such a row can still be marked.
bool TFormPreco::linhaEditavel(const TLinhaPrecificacao &l) const { return m_editando && l.temTrib; }

// Lists the columns that F9 and F11 can change. The current price is among them although
// celulaEditavel refuses it for typing; the freight, fixed expense and PIS/COFINS credit cells can
// be typed but give nullopt here, so the two keys do nothing on them.
std::optional<TColunaPreco> TFormPreco::colunaEditavel(int coluna) const
{
    switch (coluna) {
    case cComissao: return TColunaPreco::Comissao;
    case cMargIdeal: return TColunaPreco::MargemIdeal;
    case cPrecoFuturo: return TColunaPreco::PrecoFuturo;
    case cPrecoAtual: return TColunaPreco::PrecoAtual;
    case cDesc: return TColunaPreco::Desconto;
    case cAum: return TColunaPreco::Aumento;
    case cNaoContr: return TColunaPreco::NaoContribuinte;
    default: return std::nullopt;
    }
}

// Decides what may be typed, first by row and then by column. In a linked book the ideal margin
// and the future price are closed, while commission, discount and the other columns listed stay
// open.
bool TFormPreco::celulaEditavel(const TLinhaPrecificacao &l, int coluna) const
{
    if (!linhaEditavel(l)) return false;
    if ((coluna == cMargIdeal || coluna == cPrecoFuturo) && l.livroVinculado()) return false;
    // the current price changes only through F8, F9, F11 and the item dialog
    return coluna == cComissao || coluna == cMargIdeal || coluna == cPrecoFuturo || coluna == cDesc || coluna == cAum
           || coluna == cNaoContr || coluna == cPercFrete || coluna == cDespFixa || coluna == cCredPisCofins;
}

void TFormPreco::aplicarEditabilidade()
{
    // Changing flags and backgrounds raises itemChanged, so the guard is needed here as well.
    const bool antes = m_mostrando;
    m_mostrando = true;
    auto &ls = linhasProdutoAtual();
    // Both limits are checked because, while the product is changing, the grid may still have the
    // row count of the previous one.
    for (int i = 0; i < DBGrid2->rowCount() && i < int(ls.size()); ++i)
        for (int k = 0; k < QuantidadeColunas; ++k)
            if (QTableWidgetItem *it = DBGrid2->item(i, k)) {
                Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                const bool editavel = celulaEditavel(ls[size_t(i)], k);
                if (editavel) f |= Qt::ItemIsEditable;
                it->setFlags(f);
                // while typing, a cell that takes no typing (a computed one, as "% Marg.
                // Futuro") looks read-only, as a read-only edit does; a cell painted for a
                // linked book keeps its own colour
                constexpr int PapelSomenteLeitura = Qt::UserRole + 41;
                // The role remembers that the grey was painted here. Without it the grey could not
                // be told from the colour of a linked book, and leaving edit mode would either
                // wipe that colour or leave the grey behind.
                const bool marcada = it->data(PapelSomenteLeitura).toBool();
                const bool pintar = m_editando && !editavel && (marcada || it->data(Qt::BackgroundRole).isNull());
                if (pintar) {
                    it->setBackground(palette().color(QPalette::Window));
                    it->setData(PapelSomenteLeitura, true);
                } else if (marcada) {
                    it->setData(Qt::BackgroundRole, QVariant());
                    it->setData(PapelSomenteLeitura, QVariant());
                }
            }
    DBGrid2->setEditTriggers(m_editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    m_mostrando = antes;
}

// Answers to a row change in DBGrid2: DBGrid1 is moved to the same row under the guard, so that
// its own handler does not answer back.
void TFormPreco::aoMudarLinha()
{
    aplicarEditabilidade();
    const bool antes = m_mostrando;
    m_mostrando = true;
    if (DBGrid1->currentRow() != DBGrid2->currentRow()) DBGrid1->setCurrentCell(DBGrid2->currentRow(), 1);
    m_mostrando = antes;
    if (!m_processando) atualizarSimulacao();
}

// To be called after each change to a row in memory. It copies the stock values to the sibling
// rows, renews their change marks and redraws the current product. The argument must be the
// element stored in m_linhas and not a copy, since the row is told from its siblings by address
// and the marks are set on the stored rows.
void TFormPreco::registrarAlteracao(TLinhaPrecificacao &l)
{
    // one stock row per product and company: the other books' rows show the change at once
    for (TLinhaPrecificacao &o : m_linhas[l.procod])
        if (&o != &l && MesmoEstoque(o, l)) {
            CopiarValoresEstoque(l, o);
        }
    // The mark is worked out from the baseline and not simply switched on: a price taken from
    // 10,00 to 12,00 gives "N", and typing 10,00 again gives "S" if DiferemNaGravacao finds
    // nothing else changed. A row without a baseline counts as pending.
    auto marcar = [this](TLinhaPrecificacao &x) {
        const auto &orig = m_originais[x.procod];
        for (const auto &o : orig)
            if (o.lpcod == x.lpcod) {
                x.atualizado = DiferemNaGravacao(o, x) ? QStringLiteral("N") : QStringLiteral("S");
                return;
            }
        x.atualizado = QStringLiteral("N");
    };
    for (TLinhaPrecificacao &o : m_linhas[l.procod])
        if (MesmoEstoque(o, l)) marcar(o);
    // The whole product is redrawn because a stock value can change the figures of several books.
    // Bulk runs skip this and draw once at the end.
    if (l.procod == produtoAtual() && !m_processando) {
        auto &ls = linhasProdutoAtual();
        for (int i = 0; i < int(ls.size()); ++i) mostrarLinha(i);
    }
}

void TFormPreco::digitarCelula(int linha, int coluna, const QString &texto)
{
    auto &ls = linhasProdutoAtual();
    if (linha < 0 || linha >= int(ls.size())) return;
    TLinhaPrecificacao &l = ls[size_t(linha)];
    // Typing that the rules refuse is undone by drawing the row again from memory.
    if (!celulaEditavel(l, coluna)) {
        mostrarLinha(linha);
        return;
    }
    const Decimal v = TextoParaValor(texto);
    // These three columns have no TColunaPreco, so their fields are set directly; the rest goes
    // through the same mapping as the bulk keys.
    switch (coluna) {
    case cPercFrete: l.lppercfrete = v; break;
    case cDespFixa: l.emppercdespfixa = v; break;
    case cCredPisCofins: l.estvlcredpiscofinsultentr = v; break;
    default:
        if (auto c = colunaEditavel(coluna)) ValorColuna(l, *c) = v;
    }
    registrarAlteracao(l);
}

// Goes through the loaded products and not just the current one, so a save also takes the changes
// made in products visited before. The rows are returned as copies; setting marks on them would
// not reach m_linhas.
std::vector<TLinhaPrecificacao> TFormPreco::linhasAlteradas() const
{
    std::vector<TLinhaPrecificacao> r;
    for (const auto &[procod, ls] : m_linhas)
        for (const auto &l : ls)
            if (l.atualizado == QLatin1String("N")) r.push_back(l);
    return r;
}

// ---- toolbar

void TFormPreco::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (linhasProdutoAtual().empty()) return;
    definirEdicao(true);
    DBGrid2->setFocus();
}

void TFormPreco::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_editando) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar essa precificação?"), tmConfirmacao) != mrYes) return;
    // Product and book are kept as codes, because the position is looked up again after the save.
    // m_produtoGravado also makes the next selection try to return to this product.
    const int produto = produtoAtual();
    const int livro = linhaAtual() ? linhaAtual()->lpcod : 0;
    m_produtoGravado = produto;
    const std::vector<TLinhaPrecificacao> alteradas = linhasAlteradas();
    // While this is set, scrolling reads no page and the row handlers do not recalculate the
    // simulation. Both ways out of the save must reset it, or paging would stay off.
    m_processando = true;
    const auto progresso = criarProgresso(int(alteradas.size()));
    try {
        GravarPrecificacao(this, alteradas, ParceiroUsuarioLogado, progressoEm(*progresso));
    } catch (...) {
        // nothing was written: the rows keep their marks and the window stays in edit
        m_processando = false;
        throw;
    }
    m_processando = false;
    // saved: what is in the list is now what is stored
    for (auto &[procod, ls] : m_linhas) {
        for (auto &l : ls)
            if (l.atualizado == QLatin1String("N")) {
                l.atualizado = QStringLiteral("S");
                l.temPreco = true;
            }
        // The saved rows become the new baseline. Otherwise, after saving 12,00 over 10,00, typing
        // 10,00 again would match the old baseline, be marked "S" and be left out of the next
        // save.
        m_originais[procod] = ls;
    }
    definirEdicao(false);
    posicionarProduto(produto);
    mostrarLinhas();
    posicionarLinha(livro);
    PageControl1->setCurrentIndex(1);
    DBGrid6->setFocus();
}

void TFormPreco::bbCopiarLivroClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_editando) return;
    const auto escolha = ExecutarCopiaLivro(this, QStringLiteral("Aplicar ao(s) ") + QString::number(m_total) + QStringLiteral(" selecionado(s)"));
    if (!escolha) return;
    try {
        // The copy receives the query of the selection and not the loaded products, so it also
        // covers pages not read yet; that is why the dialog text gives m_total. An error is shown
        // as a warning and the list stays as it was.
        CopiarLivroPreco(this, escolha->origem, escolha->alvos, ConsultaProdutosPrecificacao(m_filtros, EmpresaAtual), ParceiroUsuarioLogado);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Livro Copiado com Sucesso."), tmInformacao);
    // The prices in memory are older than the copy just made, so the selection is read again.
    selecionar(produtoAtual());
}

void TFormPreco::ToolButton1Click()
{
    size_t linhas = 0;
    for (const auto &[p, ls] : m_linhas) linhas += ls.size();
    if (linhas == 0) {
        MostrarMensagem(QStringLiteral("Não há nada a ser exportado"), tmAdvertencia);
        return;
    }
    carregarTodos();
    QStandardItemModel modelo(0, QuantidadeColunas);
    for (int c = 0; c < QuantidadeColunas; ++c)
        modelo.setHorizontalHeaderItem(c, new QStandardItem(c == cMarca ? QStringLiteral("Marcado") : QString::fromUtf8(kTitulos[c])));
    const int atual = produtoAtual();
    for (const TProdutoPrecificacao &p : m_produtos) {
        // Each product is made current so that its rows are drawn in DBGrid2, and the export takes
        // the texts from there, in the format of the screen and with the hidden columns included.
        // The redraw happens inside this call, through aoMudarProduto; a product that was already
        // current is already drawn.
        posicionarProduto(p.procod);
        for (int i = 0; i < DBGrid2->rowCount(); ++i) {
            QList<QStandardItem *> linhaModelo;
            for (int c = 0; c < QuantidadeColunas; ++c) linhaModelo << new QStandardItem(DBGrid2->item(i, c) ? DBGrid2->item(i, c)->text() : QString());
            modelo.appendRow(linhaModelo);
        }
    }
    posicionarProduto(atual);
    TFonteModelo fonte(&modelo);
    ExportarDados(fonte, PastaAreaTrabalho() + QStringLiteral("/Listagem de Produtos ")
                             + DataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

// linhaAtual is not const because it hands out a row that can be changed. The cast just reuses its
// search; the caller gets a pointer to const.
const TLinhaPrecificacao *TFormPreco::linhaSimulacao() const { return const_cast<TFormPreco *>(this)->linhaAtual(); }

Decimal TFormPreco::precoIdealSimulacao(const TLinhaPrecificacao &l) const { return CalcularLinhaPrecificacao(l).vlvendaideal; }

// ---- bulk keys

void TFormPreco::paraTodosProdutos(const std::function<void(std::vector<TLinhaPrecificacao> &)> &acao)
{
    // Pages not read yet are loaded first, so the action reaches the whole selection.
    carregarTodos();
    const int atual = produtoAtual();
    // With this set, registrarAlteracao marks the rows but does not redraw the current product
    // each time; mostrarLinhas does it once after the loop.
    m_processando = true;
    PanelProgress->show();
    ProgressBar1->setRange(0, int(m_produtos.size()));
    try {
        for (int i = 0; i < int(m_produtos.size()); ++i) {
            const TProdutoPrecificacao &p = m_produtos[size_t(i)];
            lbPro->setText(p.prodes);
            ProgressBar1->setValue(i + 1);
            acao(m_linhas[p.procod]);
        }
    } catch (...) {
        // The flag must be reset before the error goes on, or paging and the simulation would stay
        // off. Products already handled keep their new values and pending marks in memory.
        m_processando = false;
        PanelProgress->hide();
        throw;
    }
    m_processando = false;
    PanelProgress->hide();
    posicionarProduto(atual);
    mostrarLinhas();
}

// Registers the mark like any other change, so the siblings and the grids are brought up to date
// in the same way. The mark is "X" or an empty text.
void TFormPreco::alternarMarcaLinha()
{
    TLinhaPrecificacao *l = linhaAtual();
    if (!l || !m_editando) return;
    l->chk = l->chk == QLatin1String("X") ? QString() : QStringLiteral("X");
    registrarAlteracao(*l);
}

// Marks or clears the rows of the current product, or of the whole selection after the user's
// password is confirmed. Both ways change the memory, so the result still has to be saved.
void TFormPreco::marcar(bool marcarLinhas, bool todos)
{
    if (!m_editando) return;
    const QString valor = marcarLinhas ? QStringLiteral("X") : QString();
    auto acao = [this, &valor](std::vector<TLinhaPrecificacao> &ls) {
        for (auto &l : ls) {
            l.chk = valor;
            registrarAlteracao(l);
        }
    };
    if (!todos) {
        acao(linhasProdutoAtual());
        mostrarLinhas();
        return;
    }
    if (ConfirmarSenhaUsuario(QStringLiteral("Tem certeza que deseja ") + (marcarLinhas ? QStringLiteral("marcar") : QStringLiteral("desmarcar"))
                              + QStringLiteral(" todos os produtos selecionados em todos os livros?"))
        != mrYes)
        return;
    paraTodosProdutos(acao);
}

// Works on the rows in memory, so the ideal price already reflects margins and costs typed but not
// saved, and the new future prices stay pending until the save. Linked books are left out, as
// their future price is closed to typing too. For the whole selection the password is asked
// besides the first question.
void TFormPreco::idealParaFuturo(bool todos)
{
    if (!m_editando) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja atribuir o Preço Sugerido ao Preço Futuro?"), tmConfirmacao) != mrYes) return;
    auto acao = [this](std::vector<TLinhaPrecificacao> &ls) {
        for (auto &l : ls) {
            if (!linhaEditavel(l) || l.livroVinculado()) continue;
            l.precovlvendafuturo = CalcularLinhaPrecificacao(l).vlvendaideal;
            registrarAlteracao(l);
        }
    };
    if (!todos) {
        acao(linhasProdutoAtual());
        mostrarLinhas();
        return;
    }
    if (ConfirmarSenhaUsuario(QStringLiteral("Tem certeza que deseja atribuir o Preço Sugerido ao Preço Futuro para todos os produtos e livros selecionados?"))
        != mrYes)
        return;
    paraTodosProdutos(acao);
}

// In the callers a "no" ends the action; it does not fall back to changing the rows in memory.
bool TFormPreco::confirmarInstantanea(const QString &pergunta)
{
    return MostrarMensagem(pergunta + u'\n' + QStringLiteral("Desse modo o processo é mais rápido."), tmConfirmacao) == mrYes;
}

// The database was changed behind the rows in memory, so they are thrown away and read again,
// pending changes included. The current product is taken before selecionar empties the grid, to
// return to it if it is in the first page.
void TFormPreco::aposInstantanea()
{
    definirEdicao(false);
    selecionar(produtoAtual());
}

// Without Ctrl it changes the rows in memory and leaves them pending. With Ctrl the database does
// the copy over the pairs of the selection, from the stored future prices: one typed but not saved
// is not used and is lost when the list is read again. Unlike F7, linked books are not skipped in
// the first way.
void TFormPreco::futuroParaAtual(bool todos)
{
    if (!m_editando) return;
    if (!todos) {
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja atribuir o Preço futuro ao Preço Atual?"), tmConfirmacao) != mrYes) return;
        for (auto &l : linhasProdutoAtual()) {
            if (!linhaEditavel(l)) continue;
            l.precovlvendaatual = l.precovlvendafuturo;
            registrarAlteracao(l);
        }
        mostrarLinhas();
        return;
    }
    if (!confirmarInstantanea(QStringLiteral("Deseja fazer a atualização de forma instantânea?(Qualquer alteração não salva será perdida)"))) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja atribuir o Preço futuro ao Preço Atual?"), tmConfirmacao) != mrYes) return;
    if (ConfirmarSenhaUsuario(QStringLiteral("Tem certeza que deseja atribuir o Preço futuro ao Preço Atual para todos os produtos e livros selecionados?"))
        != mrYes)
        return;
    AtribuirFuturoAoAtual(this, ConsultaParesPrecificacao(m_filtros, EmpresaAtual), ParceiroUsuarioLogado);
    aposInstantanea();
}


// F9: the column is that of the current cell, and without Ctrl the value goes to the rows of the
// current product that linhaEditavel accepts. With Ctrl it is written directly to the database.
void TFormPreco::mesmoValor(bool todos)
{
    if (!m_editando) return;
    const auto coluna = colunaEditavel(DBGrid2->currentColumn());
    if (!coluna) return;
    TLinhaPrecificacao *l = linhaAtual();
    // The current price is let through because it cannot be typed in its cell, and this key is one
    // of the ways to change it.
    if (l && !celulaEditavel(*l, DBGrid2->currentColumn()) && *coluna != TColunaPreco::PrecoAtual) {
        MostrarMensagem(QStringLiteral("O campo: ") + RotuloColunaPreco(*coluna) + QStringLiteral(" não pode ser alterado."), tmAdvertencia);
        return;
    }
    const QString rotulo = RotuloColunaPreco(*coluna);
    const QString pergunta = QStringLiteral("Digite o valor a ser Informado para o campo ") + rotulo + u'.';
    if (!todos) {
        const auto v = PedirValorPreco(this, QStringLiteral("Informar Valor"), pergunta);
        if (!v) return;
        // Tested before the loop, so a refused price leaves the rows untouched. Percentages may be
        // negative.
        if (ColunaEhPreco(*coluna) && v->negativo()) throw Excecao(QStringLiteral("O preço não pode ser negativo."));
        for (auto &x : linhasProdutoAtual()) {
            if (!linhaEditavel(x)) continue;
            ValorColuna(x, *coluna) = *v;
            registrarAlteracao(x);
        }
        mostrarLinhas();
        return;
    }
    if (!confirmarInstantanea(QStringLiteral("Deseja fazer a atualização desse campo de forma instantânea?(Qualquer alteração não salva será perdida)")))
        return;
    const auto v = PedirValorPreco(this, QStringLiteral("Informar Valor"), pergunta);
    if (!v) return;
    if (ConfirmarSenhaUsuario(QStringLiteral("Tem certeza que deseja aplicar mesmo valor para todos os produtos e livros selecionados?")) != mrYes) return;
    AplicarMesmoValor(this, ConsultaParesPrecificacao(m_filtros, EmpresaAtual), *coluna, *v, ParceiroUsuarioLogado);
    aposInstantanea();
}

void TFormPreco::ajustePercentual(bool todos)
{
    if (!m_editando) return;
    const auto coluna = colunaEditavel(DBGrid2->currentColumn());
    if (!coluna) return;
    TLinhaPrecificacao *l = linhaAtual();
    if (l && !celulaEditavel(*l, DBGrid2->currentColumn()) && *coluna != TColunaPreco::PrecoAtual) return;
    const QString pergunta = QStringLiteral("Informe o valor do ajuste em percentual para o campo ") + RotuloColunaPreco(*coluna) + u'.';
    if (!todos) {
        const auto p = PedirValorPreco(this, QStringLiteral("Ajuste em percentual"), pergunta);
        if (!p) return;
        for (auto &x : linhasProdutoAtual()) {
            if (!linhaEditavel(x)) continue;
            Decimal &v = ValorColuna(x, *coluna);
            // The percentage is added to the value: 10,00 with 5 gives 10 * 5 / 100 + 10 = 10,50,
            // and with -10 gives 9,00. The result is rounded to four places, so 33,3333 with 10
            // gives 36,66663 and then 36,6666. A value of zero stays zero whatever the percentage.
            const Decimal novo = (v * *p / Decimal(100) + v).arredondadoPar(4);
            // A percentage below -100 turns a positive price negative: 10,00 with -150 would give
            // -5,00. The test comes before the assignment, so this row still has its old value
            // when the error is raised.
            if (ColunaEhPreco(*coluna) && novo.negativo()) throw Excecao(QStringLiteral("O preço não pode ser negativo."));
            v = novo;
            registrarAlteracao(x);
        }
        mostrarLinhas();
        return;
    }
    if (!confirmarInstantanea(QStringLiteral("Deseja fazer a atualização desse campo de forma instantânea?(Qualquer alteração não salva será perdida)")))
        return;
    const auto p = PedirValorPreco(this, QStringLiteral("Ajuste em percentual"), pergunta);
    if (!p) return;
    if (ConfirmarSenhaUsuario(QStringLiteral("Tem certeza que deseja aplicar ") + p->paraTextoBR(2) + QStringLiteral(" à todos os produtos filtrados?")) != mrYes)
        return;
    AplicarAjustePercentual(this, ConsultaParesPrecificacao(m_filtros, EmpresaAtual), *coluna, *p, ParceiroUsuarioLogado);
    aposInstantanea();
}

// The dialog works on a copy, so cancelling leaves the row as it was. It can also be opened
// outside edit mode to look at the composition of the price, and its result is then dropped.
// Layouts other than 0, 1 and 2 are ignored.
void TFormPreco::abrirDialogoItem(int layout)
{
    TLinhaPrecificacao *l = linhaAtual();
    if (!l || layout < 0 || layout > 2) return;
    TLinhaPrecificacao copia = *l;
    if (!ExecutarDialogoPrecoItem(this, layout, copia, EmpresaAtual, tbGravar->isEnabled())) return;
    if (!l->temTrib) {
        MostrarMensagem(QStringLiteral("Não é possível aplicar alterações a esse livro pois esse produto não possui tributação"), tmAdvertencia);
        return;
    }
    if (!m_editando) return;
    *l = copia;
    registrarAlteracao(*l);
}

// The three detail columns and cOutrosImpostos take turns: showing the former hides the latter,
// and the menu text names the next action.
void TFormPreco::alternarImpostoDetalhado()
{
    m_impostoDetalhado = !m_impostoDetalhado;
    for (int c : {cICMS, cPIS, cCOFINS}) DBGrid2->setColumnHidden(c, !m_impostoDetalhado);
    DBGrid2->setColumnHidden(cOutrosImpostos, m_impostoDetalhado);
    acImpostoDetalhado->setText((m_impostoDetalhado ? QStringLiteral("Ocultar") : QStringLiteral("Exibir")) + QStringLiteral(" Imposto Detalhado"));
}

void TFormPreco::alternarUltimaEntrada()
{
    m_ultimaEntrada = !m_ultimaEntrada;
    for (int c = cDtUltEntrada; c <= cCredPisCofins; ++c) DBGrid2->setColumnHidden(c, !m_ultimaEntrada);
    acUltimaEntrada->setText((m_ultimaEntrada ? QStringLiteral("Ocultar") : QStringLiteral("Exibir")) + QStringLiteral(" dados da Última Entrada"));
}

// The mark title toggles the marks of the current product; another title searches in its column.
void TFormPreco::cliqueTitulo(int coluna)
{
    if (coluna == cMarca) {
        if (!m_editando) return;
        // The heading itself is the state: empty or " " means that the next click marks the rows,
        // "X" that it clears them. aoMudarProduto empties it, so the first click on a new product
        // marks.
        const bool marcarTodos = DBGrid1->horizontalHeaderItem(0)->text() != QLatin1String("X");
        const QString valor = marcarTodos ? QStringLiteral("X") : QStringLiteral(" ");
        for (auto &l : linhasProdutoAtual()) {
            l.chk = marcarTodos ? QStringLiteral("X") : QString();
            registrarAlteracao(l);
        }
        mostrarLinhas();
        DBGrid1->horizontalHeaderItem(0)->setText(valor);
        DBGrid2->horizontalHeaderItem(cMarca)->setText(valor);
        return;
    }
    BuscarNaColunaTabela(DBGrid2, coluna);
}

// ---- keys

void TFormPreco::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift & Qt::ControlModifier;
    // Zeroing the key tells the caller that it was handled. This is done before the action runs,
    // so the key does not go on even when the action fails.
    auto executar = [&tecla](auto &&f) {
        tecla = 0;
        ExecutarTratandoExcecao(f);
    };
    switch (tecla) {
    case Qt::Key_F2:
        executar([this] {
            // The company's setting chooses the layout of the dialog, with 1 when there is no
            // record; Ctrl+P asks for layout 1 regardless of the setting.
            const int layout = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(max(confformpreco), 1) from conf where confempparcod = :0"),
                                                            EmpresaAtual));
            abrirDialogoItem(layout);
        });
        return;
    case Qt::Key_P:
        // A plain P is left as it came, so the letter can still be typed.
        if (ctrl) executar([this] { abrirDialogoItem(1); });
        return;
    case Qt::Key_F5:
        tecla = 0;
        if (DBGrid6->hasFocus()) DBGrid2->setFocus();
        else DBGrid6->setFocus();
        return;
    case Qt::Key_F6:
        executar([this] {
            carregarTodos();
            BuscarNaColuna(DBGrid6, 1);
            // The search may change the product, so the cell is set after it; with no current row
            // the -1 becomes row 0.
            DBGrid2->setCurrentCell(std::max(0, DBGrid2->currentRow()), cDespFixa);
        });
        return;
    case Qt::Key_Left: {
        // from the first visible column of the price grid to the last one of the book grid
        int primeira = 0;
        while (primeira < QuantidadeColunas && DBGrid2->isColumnHidden(primeira)) ++primeira;
        if (DBGrid2->hasFocus() && DBGrid2->currentColumn() == primeira) {
            tecla = 0;
            DBGrid1->setFocus();
            DBGrid1->setCurrentCell(std::max(0, DBGrid2->currentRow()), DBGrid1->columnCount() - 1);
        }
        return;
    }
    case Qt::Key_Right:
        // The way back from the last column of DBGrid1. It lands on cComissao and not on the first
        // visible column, which may be another one when the last purchase data is shown.
        if (DBGrid1->hasFocus() && DBGrid1->currentColumn() == DBGrid1->columnCount() - 1) {
            tecla = 0;
            DBGrid2->setFocus();
            DBGrid2->setCurrentCell(std::max(0, DBGrid1->currentRow()), cComissao);
        }
        return;
    default: break;
    }
    // Keys without a case above, such as F3 or F7, go on to the base class. The cases above return
    // before this point, even when they did nothing.
    TFormPrecificacao::FormKeyDown(sender, tecla, shift);
}
