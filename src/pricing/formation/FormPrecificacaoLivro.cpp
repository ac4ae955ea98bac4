/*
 * Prices the products of one price book in two grids that act as one table: products on the left,
 * cost and price columns on the right. Row i of both grids is Livro.Linhas[i], with its calculated
 * figures in m_calculos[i]. Typing and bulk keys change Livro first, and then the rows are
 * recalculated and drawn again from it, so the cells are never the source of a value. Two flags
 * keep this in order: m_mostrando silences the grid signals while the code itself fills cells, and
 * m_processando holds back the simulation refresh during bulk work and saving.
 */
#include "pricing/formation/FormPrecificacaoLivro.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/Teclado.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "pricing/formation/ComposicaoPrecoItem.h"
#include "pricing/formation/PintorCelulaPreco.h"
#include "pricing/formation/DialogosPreco.h"
#include "pricing/formation/FrameFormPrecoFiltros.h"
#include "pricing/formation/PaineisPrecificacao.h"
#include "pricing/formation/SimulacaoPreco.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Headings are matched to the column constants by position alone, so a new column needs its title
// at the same place as its constant. The array size rejects an extra title at compile time, but a
// missing one only leaves a blank heading at the end.
const char *const kTitulosLivro[TFormPrecificacaoLivro::QuantidadeColunas] = {
    "Cód.Livro", "Livro de Preço", "UF", "Dt Ult Entrada", "Valor NF", "Frete", "IPI", "Subst Trib", "Vl Outros", "Outras Desp. Compra",
    "Desconto", "Custo Compra", "Vl Cred. ICMS", "Vl. Cred PIS/COFINS", "Custo Contábil", "% Comissão", "% Frete", "Outras Desp. Ven",
    "% ICMS", "% PIS", "% COFINS", "% Outros Impostos", "%IRPJ", "%CSLL", "% Desp. Fixa", "PMZ", "% Marg. Ideal", "% Markup Ideal",
    "Preço Ideal", "Preço Futuro", "% Marg. Futuro", "Preço Atual", "% Marg. Atual", "% MarkUp Atual", "% Desc", "% Aum", "% Não Contr.",
    "Preç c/ IBS/CBS"};

// The other columns are hidden but still filled on each redraw, so one can be shown by adding it
// here. FormKeyDown treats cCustoCompra as the left edge of this grid, so a visible column before
// it would also need a change there.
const int kVisiveisLivro[] = {TFormPrecificacaoLivro::cCustoCompra, TFormPrecificacaoLivro::cCustoContabil, TFormPrecificacaoLivro::cComissao,
                         TFormPrecificacaoLivro::cMarkupIdeal,  TFormPrecificacaoLivro::cPrecoIdeal,    TFormPrecificacaoLivro::cPrecoFuturo,
                         TFormPrecificacaoLivro::cPrecoAtual,   TFormPrecificacaoLivro::cMargAtual,     TFormPrecificacaoLivro::cMarkupAtual,
                         TFormPrecificacaoLivro::cDesc};

using JanelaLivroPreco = TFormPrecificacaoLivro;
// Filled by position in the field order of TColunasLinhaPreco. All the fields are int, so two
// swapped entries would compile and show values under the wrong headings.
const TColunasLinhaPreco kColunasLinhaLivro{JanelaLivroPreco::cLivro, JanelaLivroPreco::cLivroDes, JanelaLivroPreco::cUF, JanelaLivroPreco::cDtUltEntrada, JanelaLivroPreco::cValorNF, JanelaLivroPreco::cFrete, JanelaLivroPreco::cIPI, JanelaLivroPreco::cST,
                                            JanelaLivroPreco::cVlOutros, JanelaLivroPreco::cOutrasDespCompra, JanelaLivroPreco::cDescEntrada, JanelaLivroPreco::cCustoCompra, JanelaLivroPreco::cCredPisCofins,
                                            JanelaLivroPreco::cComissao, JanelaLivroPreco::cPercFrete, JanelaLivroPreco::cOutrasDespVen, JanelaLivroPreco::cICMS, JanelaLivroPreco::cPIS, JanelaLivroPreco::cCOFINS, JanelaLivroPreco::cIRPJ,
                                            JanelaLivroPreco::cCSLL, JanelaLivroPreco::cPrecoFuturo, JanelaLivroPreco::cPrecoAtual, JanelaLivroPreco::cDesc, JanelaLivroPreco::cAum, JanelaLivroPreco::cNaoContr};

QString textoIgnoradas(int n)
{
    return QString::number(n) + QStringLiteral(" linha(s) não alterada(s): livro vinculado ou produto sem tributação.");
}

} // namespace

TFormPrecificacaoLivro::TFormPrecificacaoLivro(QWidget *pai)
    : TFormPrecificacao(pai, QStringLiteral("FormPrecificacaoLivro"), QStringLiteral("Precificação Livro"),
                        QStringLiteral("PRECIFICAÇÃO VAREJO [v26.08.19.01]"),
                        {{"bbSel", "&Selecionar", "Seleciona os produtos"}, BotaoAlterar, BotaoGravar,
                         {"bbLimpar", "&Limpar Filtros", "Limpa os filtros"}, {"tbImprimir", "&Impr.Livro", "Imprime o livro"}, BotaoAjuda,
                         BotaoSair},
                        QStringLiteral("[F1 -> Simulação][F2 -> Precificação][F3->Marcar][F4->Desmarcar][F7->Pr.Sugerido = Pr.Futuro]"))
{
    const int casas = ValorInteiro(SelecionarValor(QStringLiteral("select confnumcasadecpreco from conf where confempparcod = :0"), EmpresaAtual));
    // Prices are shown with at least one decimal place: a setting of 0 gives 1, while 3 stays 3.
    m_casasPreco = std::max(1, casas);
    lbAjuda = ajudaTeclas();
    m_primeiraColunaEditavel = cComissao;

    auto *tabPreco = new QWidget(PageControl1);
    tabPreco->setObjectName(QStringLiteral("TabPrecificacao"));
    auto *vp = new QVBoxLayout(tabPreco);
    auto *divisor = new QSplitter(Qt::Horizontal, tabPreco);
    DBGrid1 = new QTableWidget(0, QuantidadeColunasProduto, divisor);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QString(), QStringLiteral("Referência"), QStringLiteral("Cód. Barras"), QStringLiteral("Código"),
                                        QStringLiteral("Descrição"), QStringLiteral("Família"), QStringLiteral("Estoque")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    auto *pintorProdutos = new TPintorCelulaPreco(DBGrid1);
    // The painter asks for the look of a cell when it paints it, so colours follow the current
    // rows without being stored in the items. It may also ask between a load and the redraw, which
    // is why the look functions check their indexes.
    pintorProdutos->Aparencia = [this](int linha, int) { return aparenciaProduto(linha); };
    DBGrid1->setItemDelegate(pintorProdutos);
    DBGrid2 = new QTableWidget(0, QuantidadeColunas, divisor);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    QStringList titulos;
    for (const char *t : kTitulosLivro) titulos << QString::fromUtf8(t);
    DBGrid2->setHorizontalHeaderLabels(titulos);
    DBGrid2->verticalHeader()->hide();
    auto *pintorPrecos = new TPintorCelulaPreco(DBGrid2);
    pintorPrecos->Aparencia = [this](int linha, int coluna) { return aparenciaPreco(linha, coluna); };
    DBGrid2->setItemDelegate(pintorPrecos);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    // Hides each column that is not listed in kVisiveisLivro.
    for (int c = 0; c < QuantidadeColunas; ++c) DBGrid2->setColumnHidden(c, std::find(std::begin(kVisiveisLivro), std::end(kVisiveisLivro), c) == std::end(kVisiveisLivro));
    divisor->addWidget(DBGrid1);
    divisor->addWidget(DBGrid2);
    vp->addWidget(divisor, 3);

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(criarLegenda(tabPreco), 1);
    // Creates bbSim and gbSimulacao, which the lines below read and place in the layouts.
    criarSimulacao(tabPreco);
    DBGridSim = gbSimulacao->DBGridSim;
    rodape->addWidget(bbSim);
    auto *gbImpressao = new QGroupBox(QStringLiteral("Formato"), tabPreco);
    gbImpressao->setObjectName(QStringLiteral("rgFormato"));
    auto *hi = new QHBoxLayout(gbImpressao);
    // The order of these buttons is the format number that imprimir gives the viewer: 0 for the
    // screen, 1 for PDF, 2 for Excel.
    for (const QString &t : {QStringLiteral("Visualização"), QStringLiteral("PDF"), QStringLiteral("Excel(XLS)")}) {
        auto *r = new QRadioButton(t, gbImpressao);
        hi->addWidget(r);
        rgFormato << r;
    }
    rgFormato[0]->setChecked(true);
    bbImprimirAlteracaoPreco = new QPushButton(QStringLiteral("&Impr.Alteração"), gbImpressao);
    bbImprimirAlteracaoPreco->setObjectName(QStringLiteral("bbImprimirAlteracaoPreco"));
    bbImprLista = new QPushButton(QStringLiteral("&Impr.Lista"), gbImpressao);
    bbImprLista->setObjectName(QStringLiteral("bbImprLista"));
    hi->addWidget(bbImprimirAlteracaoPreco);
    hi->addWidget(bbImprLista);
    vp->addLayout(rodape);
    auto *impressao = new QHBoxLayout;
    impressao->addStretch();
    impressao->addWidget(gbImpressao);
    vp->addLayout(impressao);
    vp->addWidget(gbSimulacao, 2);
    PageControl1->addTab(tabPreco, QStringLiteral("Precificação"));

    // rights: the prints write nothing
    for (QObject *o : std::initializer_list<QObject *>{bbImprimirAlteracaoPreco, bbImprLista}) declararSemGravacao(o);
    connect(bbImprimirAlteracaoPreco, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbImprimirAlteracaoPrecoClick(); }); });
    connect(bbImprLista, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbImprListaClick(); }); });
    // the two grids move together
    connect(DBGrid2, &QTableWidget::currentCellChanged, this, [this](int r, int, int anterior, int) {
        // The flag is up while code is filling or moving the grids; only moves made by the user,
        // or through posicionar, go on from here.
        if (m_mostrando) return;
        if (DBGrid1->currentRow() != r) {
            const bool antes = m_mostrando;
            // Moving the other grid fires its own currentCellChanged, which would come back here
            // and refresh the simulation twice. The previous value is put back afterwards, not a
            // plain false, so that an outer holder of the flag keeps it.
            m_mostrando = true;
            DBGrid1->setCurrentCell(r, std::max(0, DBGrid1->currentColumn()));
            m_mostrando = antes;
        }
        // Moving between columns of the same row changes nothing in the simulation, so only a new
        // row goes on.
        if (r != anterior) ExecutarTratandoExcecao([this] { aoMudarLinha(); });
    });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int, int anterior, int) {
        if (m_mostrando || r < 0) return;
        // DBGrid2 has to follow before aoMudarLinha runs, because linhaAtual reads the current row
        // from DBGrid2 and not from this grid.
        if (DBGrid2->currentRow() != r) {
            const bool antes = m_mostrando;
            m_mostrando = true;
            DBGrid2->setCurrentCell(r, DBGrid2->currentColumn() < 0 ? cComissao : DBGrid2->currentColumn());
            m_mostrando = antes;
        }
        if (r != anterior) ExecutarTratandoExcecao([this] { aoMudarLinha(); });
    });
    connect(DBGrid2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *it) {
        // itemChanged also fires when code sets the flags or text of an item. Without this guard a
        // redraw would be taken for typing and sent back to Livro.
        if (m_mostrando) return;
        // Row, column and text are read from the item before the call, since digitarCelula redraws
        // the row and thereby deletes this very item.
        ExecutarTratandoExcecao([this, it] { digitarCelula(it->row(), it->column(), it->text()); });
    });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int, int) { ExecutarTratandoExcecao([this] { alternarMarcaLinha(); }); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { ExecutarTratandoExcecao([this, c] { cliqueTituloProduto(c); }); });
    connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { ExecutarTratandoExcecao([this, c] { BuscarNaColunaTabela(DBGrid2, c); }); });
    definirKeyPreview(true);
    // Needs both grids, the toolbar and the filters to exist already. Livro has no rows yet, so
    // "&Alterar" starts disabled.
    definirEdicao(false);

    // the lowest book, looked up as if typed
    const QString livro = SelecionarValor(QStringLiteral("select lpcod from lp order by lpcod limit 1 ")).toString();
    if (!livro.isEmpty()) {
        FrameFormPrecoFiltros1->EditLPCod->setText(livro);
        if (TCriadorLookup *l = FrameFormPrecoFiltros1->Lookup(FrameFormPrecoFiltros1->EditLPCod))
            ExecutarTratandoExcecao([l, this] { l->Pesquisar(FrameFormPrecoFiltros1->EditLPCod); });
    }
    resize(1100, 700);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The legend repeats by hand the red and black of aparenciaProduto and the two marker texts of
// mostrarLinha; a change in one place has to be made in the other. The marker icons come from
// IconeMarcadorPreco.
QWidget *TFormPrecificacaoLivro::criarLegenda(QWidget *pai)
{
    auto *legenda = new QWidget(pai);
    legenda->setObjectName(QStringLiteral("lbLegenda"));
    auto *h = new QHBoxLayout(legenda);
    h->setContentsMargins(0, 0, 0, 0);
    auto texto = [legenda, h](const QString &t, const QColor &cor) {
        auto *l = new QLabel(t, legenda);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, cor);
        l->setPalette(p);
        h->addWidget(l);
    };
    auto marcador = [legenda, h, &texto](TMarcadorPreco m, const QString &t) {
        auto *icone = new QLabel(legenda);
        icone->setPixmap(IconeMarcadorPreco(m).pixmap(16, 16));
        h->addWidget(icone);
        texto(t, Qt::black);
    };
    texto(QStringLiteral("Produtos com NCM não tributado"), Qt::red);
    texto(QStringLiteral("Produtos com NCM tributado"), Qt::black);
    marcador(TMarcadorPreco::MenorQueIdeal, QStringLiteral("Preço Menor que o Preço ideal"));
    marcador(TMarcadorPreco::MaiorQueIdeal, QStringLiteral("Preço Maior que o Preço ideal"));
    h->addStretch();
    return legenda;
}

// Returns an index that is valid in Livro.Linhas, or -1 when there is no current row or the grid
// still has more rows than Livro. Callers test for a negative value before indexing.
int TFormPrecificacaoLivro::linhaAtual() const
{
    const int r = DBGrid2->currentRow();
    return r >= 0 && r < int(Livro.Linhas.size()) ? r : -1;
}

void TFormPrecificacaoLivro::posicionar(int linha, int coluna)
{
    // A row out of range is ignored, so callers may pass the -1 of linhaAtual unchecked.
    if (linha < 0 || linha >= DBGrid2->rowCount()) return;
    // A negative column keeps the current one, or takes cComissao when there is none.
    DBGrid2->setCurrentCell(linha, coluna >= 0 ? coluna : (DBGrid2->currentColumn() < 0 ? cComissao : DBGrid2->currentColumn()));
}

void TFormPrecificacaoLivro::definirEdicao(bool editando)
{
    // The mode is stored before the refreshes below, because the cell flags are worked out from
    // Livro. habilitarModo also needs the rows loaded by then, as Livro.Vazio() decides whether
    // "&Alterar" is offered.
    Livro.Editando = editando;
    habilitarModo(editando, !Livro.Vazio());
    aplicarEditabilidade();
}

// ---- selection

void TFormPrecificacaoLivro::bbSelClick()
{
    if (editando()) return;
    const QString livro = FrameFormPrecoFiltros1->EditLPCod->text().trimmed();
    bool ok = false;
    const int codigo = livro.toInt(&ok);
    // This window prices exactly one book, so a blank field, "VÁRIOS" and zero all fail here, and
    // the user is sent back to the filter page with the field focused.
    if (!ok || codigo <= 0) {
        PageControl1->setCurrentIndex(0);
        FrameFormPrecoFiltros1->EditLPCod->setFocus();
        MostrarMensagem(QStringLiteral("Selecione o livro de preço base"), tmAdvertencia);
        return;
    }
    TFiltrosPrecificacao f = FrameFormPrecoFiltros1->Filtros();
    // Whatever books the filter frame collected are replaced by the single code checked above.
    f.livros = {codigo};
    f.apenasMarcados = cbPrecodisp->isChecked();
    DBGrid1->setEnabled(false);
    DBGrid2->setEnabled(false);
    // Re-enables the grids on leaving the function, also when reading the prices raises; otherwise
    // a failed selection would leave them disabled.
    struct Reabilitar {
        TFormPrecificacaoLivro *j;
        ~Reabilitar()
        {
            j->DBGrid1->setEnabled(true);
            j->DBGrid2->setEnabled(true);
        }
    } reabilitar{this};
    // The load comes first: definirEdicao asks Livro whether there are rows to change, and
    // mostrarLinhas sizes the grids from it.
    Livro.Carregar(LerPrecosLivro(f));
    definirEdicao(false);
    mostrarLinhas();
    PageControl1->setCurrentIndex(1);
    DBGrid1->setFocus();
}

void TFormPrecificacaoLivro::mostrarLinhas()
{
    const bool antes = m_mostrando;
    m_mostrando = true;
    const int n = int(Livro.Linhas.size());
    // Old figures are dropped here and mostrarLinha calculates each row again, so m_calculos has
    // one entry per row before any is drawn.
    m_calculos.assign(size_t(n), TCalculoLinhaVarejo());
    DBGrid1->setRowCount(n);
    DBGrid2->setRowCount(n);
    for (int i = 0; i < n; ++i) mostrarLinha(i);
    if (n > 0) {
        // Without a current row, -1 becomes 0, and a row past the end becomes the last one. The
        // test on n is needed because std::clamp must not get an upper bound of -1.
        const int r = std::clamp(DBGrid2->currentRow(), 0, n - 1);
        DBGrid2->setCurrentCell(r, DBGrid2->currentColumn() < 0 ? cComissao : DBGrid2->currentColumn());
        DBGrid1->setCurrentCell(r, std::max(0, DBGrid1->currentColumn()));
    }
    m_mostrando = antes;
    // The rows were drawn with new items, which Qt creates editable, so the flags have to be set
    // again.
    aplicarEditabilidade();
    // emLote and the end of the save clear m_processando before they call this, so the simulation
    // is refreshed once, on the final values.
    if (!m_processando) atualizarSimulacao();
}

void TFormPrecificacaoLivro::mostrarLinha(int i)
{
    if (i < 0 || i >= int(Livro.Linhas.size())) return;
    const bool antes = m_mostrando;
    m_mostrando = true;
    const TLinhaPrecificacao &l = Livro.Linhas[size_t(i)];
    if (m_calculos.size() != Livro.Linhas.size()) m_calculos.resize(Livro.Linhas.size());
    // The result is stored before the cells are made, because aparenciaPreco, called in the loop
    // below, reads it from m_calculos.
    const TCalculoLinhaVarejo &c = m_calculos[size_t(i)] = CalcularLinhaVarejo(l);
    const auto p2 = [](const Decimal &d) { return d.paraTextoBR(2); };
    const auto p4 = [](const Decimal &d) { return d.paraTextoBR(4); };
    // a row whose loads reach 100 % has no ideal price, PMZ, final price or margins
    const auto calc = [&c](const QString &t) { return c.indeterminado ? QString() : t; };
    // Created at full size with blank texts, since textosDaLinha and the lines after it write by
    // column index. First come the row's own values, then the calculated ones of this window.
    QStringList t(QuantidadeColunas);
    textosDaLinha(l, kColunasLinhaLivro, 2, t);
    t[cCredICMS] = p2(c.credICMS);
    t[cCustoContabil] = p2(c.custoContabil);
    t[cOutrosImpostos] = p2(c.percfederal);
    t[cDespFixa] = p2(l.precopercdespfixa);
    t[cPMZ] = calc(p2(c.pmz));
    // The ideal margin and markup are inputs that can be edited, shown with 4 places, while the
    // calculated percentages have 2. Being the row's own values, they also stay visible when the
    // calculation is indeterminate.
    t[cMargIdeal] = p4(l.precomargideal);
    t[cMarkupIdeal] = p4(l.precomarkupideal);
    t[cPrecoIdeal] = calc(formatoPreco(c.vlvendaideal));
    t[cMargFuturo] = calc(p2(c.margfuturo));
    t[cMargAtual] = calc(p2(c.margatual));
    t[cMarkupAtual] = p2(c.markupatual);
    t[cPrecoFinal] = calc(p2(c.precofinalcomibs));
    // colours and markers are painted from the row (aparenciaPreco); the marker's meaning
    // also shows as the cell's hint
    for (int k = 0; k < QuantidadeColunas; ++k) {
        auto *it = new QTableWidgetItem(t[k]);
        switch (aparenciaPreco(i, k).marcador) {
        case TMarcadorPreco::MaiorQueIdeal: it->setToolTip(QStringLiteral("Preço Maior que o Preço ideal")); break;
        case TMarcadorPreco::MenorQueIdeal: it->setToolTip(QStringLiteral("Preço Menor que o Preço ideal")); break;
        case TMarcadorPreco::Nenhum: break;
        }
        // The grid takes ownership of the item and deletes the one that was there, so no pointer
        // to a cell may be kept across a redraw.
        DBGrid2->setItem(i, k, it);
    }
    // The order has to match the headings given to DBGrid1 in the constructor; the mark comes
    // first and the stock last.
    const QStringList tp{l.chk, l.proref, l.uvecodbar, QString::number(l.procod), l.prodes, l.famdes, l.estqtde.paraTextoBR(2)};
    for (int k = 0; k < QuantidadeColunasProduto; ++k) {
        auto *it = new QTableWidgetItem(tp[k]);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        DBGrid1->setItem(i, k, it);
    }
    m_mostrando = antes;
}

TAparenciaCelula TFormPrecificacaoLivro::aparenciaPreco(int linha, int coluna) const
{
    // m_calculos can be shorter than Livro.Linhas until the next redraw, so both sizes are
    // checked. A cell out of range gets the default look.
    if (linha < 0 || linha >= int(Livro.Linhas.size()) || linha >= int(m_calculos.size())) return {};
    return AparenciaCelulaVarejo(Livro.Linhas[size_t(linha)], m_calculos[size_t(linha)], colunaEditavel(coluna));
}

TAparenciaCelula TFormPrecificacaoLivro::aparenciaProduto(int linha) const
{
    if (linha < 0 || linha >= int(Livro.Linhas.size())) return {};
    return {Livro.Linhas[size_t(linha)].temTrib ? QColor(Qt::black) : QColor(Qt::red), TMarcadorPreco::Nenhum};
}

// The one place that ties a grid column to a value that can be changed in Livro. Typing, cell
// flags, painting and the bulk keys F9 and F11 all go through it, and a column missing here is
// read-only. Some of the columns listed, such as cDespFixa, are hidden in this window.
std::optional<TColunaVarejo> TFormPrecificacaoLivro::colunaEditavel(int coluna) const
{
    switch (coluna) {
    case cComissao: return TColunaVarejo::Comissao;
    case cMargIdeal: return TColunaVarejo::MargemIdeal;
    case cMarkupIdeal: return TColunaVarejo::MarkupIdeal;
    case cPrecoFuturo: return TColunaVarejo::PrecoFuturo;
    case cPrecoAtual: return TColunaVarejo::PrecoAtual;
    case cDesc: return TColunaVarejo::Desconto;
    case cAum: return TColunaVarejo::Aumento;
    case cNaoContr: return TColunaVarejo::NaoContribuinte;
    case cDespFixa: return TColunaVarejo::DespesaFixa;
    default: return std::nullopt;
    }
}

void TFormPrecificacaoLivro::aplicarEditabilidade()
{
    const bool antes = m_mostrando;
    // setFlags fires itemChanged, which would otherwise be handled as typing.
    m_mostrando = true;
    // Both limits are needed: after a new selection this runs once from definirEdicao while the
    // grid still has its old number of rows.
    for (int i = 0; i < DBGrid2->rowCount() && i < int(Livro.Linhas.size()); ++i)
        for (int k = 0; k < QuantidadeColunas; ++k)
            if (QTableWidgetItem *it = DBGrid2->item(i, k)) {
                Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                const auto c = colunaEditavel(k);
                // A cell can be edited only if its column maps to an editable value and Livro
                // allows it for this row, so two rows may differ in the same column.
                if (c && Livro.CelulaEditavel(i, *c)) f |= Qt::ItemIsEditable;
                it->setFlags(f);
            }
    // The flags decide which cells accept typing, the triggers whether an editor opens at all.
    // AllEditTriggers includes a change of current cell, so in edit mode moving onto an editable
    // cell opens it at once.
    DBGrid2->setEditTriggers(editando() ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    m_mostrando = antes;
}

void TFormPrecificacaoLivro::aoMudarLinha()
{
    if (!m_processando) atualizarSimulacao();
}

void TFormPrecificacaoLivro::digitarCelula(int linha, int coluna, const QString &texto)
{
    const auto c = colunaEditavel(coluna);
    if (c) Livro.Digitar(linha, *c, TextoParaValor(texto));
    // Livro names the rows to redraw, as one typed value can concern more than the typed row.
    // Redrawing also replaces the raw text with the formatted value; a typed "12,5" in a price
    // column with two places comes back as "12,50" if Livro took it unchanged.
    for (int i : Livro.LinhasDoEstoque(linha)) mostrarLinha(i);
    aplicarEditabilidade();
}

// ---- toolbar

void TFormPrecificacaoLivro::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (Livro.Vazio()) return;
    definirEdicao(true);
    DBGrid2->setFocus();
}

void TFormPrecificacaoLivro::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!editando()) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar essa precificação?"), tmConfirmacao) != mrYes) return;
    // Taken before the save, because the grids are filled again at its end.
    const int atual = linhaAtual();
    // Declared before fim and so destroyed after it: the window is already back in browse when the
    // dialog goes away. The save callback refers to this dialog, which therefore has to live
    // through Gravar.
    const auto progresso = criarProgresso(int(Livro.Pendentes().size()));
    m_processando = true;
    struct Fim {
        TFormPrecificacaoLivro *j;
        ~Fim()
        {
            // saved or not, the window returns to browse with its rows (the failed ones pending)
            j->m_processando = false;
            j->definirEdicao(false);
            j->mostrarLinhas();
            j->PageControl1->setCurrentIndex(1);
        }
    } fim{this};
    Livro.Gravar(this, ParceiroUsuarioLogado, progressoEm(*progresso));
    // Runs before the destructor of fim, with m_processando still set, so it moves the grids
    // without a simulation refresh. The redraw in fim then keeps this row.
    posicionar(atual);
}

// ---- prints

TRelatorioJasper RelatorioAlteracaoPreco(const TFrameFormPrecoFiltros &f, bool alteracao)
{
    TRelatorioJasper r(QStringLiteral("zb_atualizacao_preco_produto"));
    const auto data = [](const QDateEdit *e) { return e->date().toString(QStringLiteral("yyyy-MM-dd")); };
    // a choice of several codes goes as their list
    const auto codigos = [&f](QLineEdit *e) {
        TCriadorLookup *l = f.Lookup(e);
        // When several codes were chosen the field only reads "VÁRIOS", so the lookup's codes are
        // joined instead, for example "3,7,12". A single code goes as typed, without spaces around
        // it.
        return e->text().trimmed().toUpper() == QStringLiteral("VÁRIOS") && l ? l->CodigosSelecionados().join(u',') : e->text().trimmed();
    };
    // The two dates are always sent, whether or not the box is ticked; this S or N carries the
    // state of the box. P_UDTQD does the same for the price change dates.
    r.AdicionarParametro(QStringLiteral("P_DTQD"), f.CBQ->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    r.AdicionarParametro(QStringLiteral("P_DTDE"), data(f.DTI_Prod));
    r.AdicionarParametro(QStringLiteral("P_DTATE"), data(f.DTF_Prod));
    r.AdicionarParametro(QStringLiteral("P_FORN"), f.EditForn->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_LPCOD"), codigos(f.EditLPCod));
    r.AdicionarParametro(QStringLiteral("P_FAMCOD"), f.EditFamCod->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_DEPPCOD"), f.EditDepCod->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_SECPCOD"), f.EditSecpCod->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_CATCOD"), f.EditCatCod->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_SCATCOD"), f.EditScatCod->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_MARCASCOD"), f.EditMarcaCod->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_UF"), f.EditUFSigla->text().trimmed());
    r.AdicionarParametro(QStringLiteral("P_EMPCOD"), codigos(f.EditEmpCod));
    r.AdicionarParametro(QStringLiteral("P_UDTDE"), data(f.DTI_Preco));
    r.AdicionarParametro(QStringLiteral("P_UDTATE"), data(f.DTF_Preco));
    r.AdicionarParametro(QStringLiteral("P_UDTQD"), f.checkUltAltPreco->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // Both prints use the same report and the same filters; this parameter is the only difference
    // between "&Impr.Alteração" (S) and "&Impr.Lista" (N).
    r.AdicionarParametro(QStringLiteral("P_ALT"), alteracao ? QStringLiteral("S") : QStringLiteral("N"));
    return r;
}

void TFormPrecificacaoLivro::imprimir(bool alteracao)
{
    int formato = 0;
    // The position of the checked button is the format; 0 stays if none is checked.
    for (int i = 0; i < rgFormato.size(); ++i)
        if (rgFormato[i]->isChecked()) formato = i;
    const TRelatorioJasper pedido = RelatorioAlteracaoPreco(*FrameFormPrecoFiltros1, alteracao);
    TRelatorioVisualizador r(pedido.Relatorio());
    // Passes on each parameter of the request except P_USU, so one added in
    // RelatorioAlteracaoPreco reaches the viewer without a change here.
    for (const auto &[nome, valor] : pedido.Parametros())
        if (nome != QLatin1String("P_USU")) r.AdicionarParametro(nome, valor);
    r.Visualizar(formato);
}

void TFormPrecificacaoLivro::bbImprimirAlteracaoPrecoClick()
{
    imprimir(true);
    TRegistroWindows registro;
    // Stored only after imprimir returns, so a print that raises leaves the earlier date in place.
    registro.GravarData(QStringLiteral("DataHoraUltimaExportacaoPrecificacao"), DataHoraServidor());
}

void TFormPrecificacaoLivro::bbImprListaClick()
{
    // Rows must be loaded, yet the report is driven by the filter fields as they stand now and not
    // by those rows. Filters changed since the last selection therefore affect the print.
    if (Livro.Vazio()) {
        MostrarMensagem(QStringLiteral("Não há nada a ser exportado"), tmAdvertencia);
        return;
    }
    imprimir(false);
}

// ---- simulation

const TLinhaPrecificacao *TFormPrecificacaoLivro::linhaSimulacao() const
{
    const int i = linhaAtual();
    // The pointer goes straight into Livro.Linhas and is good only until the rows are loaded
    // again, so callers use it at once and do not keep it.
    return i < 0 ? nullptr : &Livro.Linhas[size_t(i)];
}

// Calculates from the row it is given and not from m_calculos, so it does not depend on the row
// having been drawn.
Decimal TFormPrecificacaoLivro::precoIdealSimulacao(const TLinhaPrecificacao &l) const { return CalcularLinhaVarejo(l).vlvendaideal.arredondadoPar(4); }

// ---- the row's dialog and the bulk keys

void TFormPrecificacaoLivro::abrirDialogoItem()
{
    const int i = linhaAtual();
    if (i < 0) return;
    // The dialog works on a copy, so a cancelled or refused change leaves the row in Livro as it
    // was.
    TLinhaPrecificacao copia = Livro.Linhas[size_t(i)];
    // tbGravar is enabled in edit mode alone. In browse the dialog therefore opens as a
    // simulation, and the call returns false whatever the user does in it.
    if (!ExecutarDialogoPrecoItem(this, int(TLayoutPrecoItem::Livro), copia, EmpresaAtual, tbGravar->isEnabled())) return;
    if (!copia.temTrib) {
        MostrarMensagem(QStringLiteral("Não é possível aplicar alterações à esse livro pois esse produto não possui tributação"), tmAdvertencia);
        return;
    }
    // The whole row is replaced through Livro.Alterar, not written directly, and then all rows are
    // drawn again.
    Livro.Alterar(i, [&copia](TLinhaPrecificacao &l) { l = copia; });
    mostrarLinhas();
}

void TFormPrecificacaoLivro::alternarMarcaLinha()
{
    const int i = linhaAtual();
    if (!editando() || i < 0) return;
    Livro.AlternarMarca(i);
    mostrarLinha(i);
}

void TFormPrecificacaoLivro::cliqueTituloProduto(int coluna)
{
    if (coluna != pMarca) {
        BuscarNaColunaTabela(DBGrid1, coluna);
        return;
    }
    if (!editando() || Livro.Vazio()) return;
    // The heading itself holds the state: marcar writes "X" there after marking all rows, so the
    // next click unmarks them. Marks set one by one do not change it.
    marcar(DBGrid1->horizontalHeaderItem(pMarca)->text() != QLatin1String("X"));
}

// Runs a bulk action with painting and simulation refreshes held back, then redraws once and
// returns to the cell the user was on. The action returns how many rows it skipped; with 3 the
// user is told "3 linha(s) não alterada(s)", with 0 nothing.
void TFormPrecificacaoLivro::emLote(const std::function<int()> &acao)
{
    const int linha = linhaAtual(), coluna = DBGrid2->currentColumn();
    m_processando = true;
    DBGrid2->setUpdatesEnabled(false);
    int ignoradas = 0;
    try {
        ignoradas = acao();
    } catch (...) {
        // An action that fails halfway may already have changed some rows, so the grids are
        // redrawn from Livro before the exception goes on to the caller's handler.
        m_processando = false;
        DBGrid2->setUpdatesEnabled(true);
        mostrarLinhas();
        posicionar(linha, coluna);
        throw;
    }
    // Cleared before the redraw, since mostrarLinhas refreshes the simulation only when no bulk
    // work is running.
    m_processando = false;
    DBGrid2->setUpdatesEnabled(true);
    mostrarLinhas();
    posicionar(linha, coluna);
    if (ignoradas > 0) MostrarMensagem(textoIgnoradas(ignoradas), tmInformacao);
}

void TFormPrecificacaoLivro::marcar(bool marcarLinhas, bool)
{
    if (!editando()) return;
    // This window has no wider selection, so the Ctrl argument is ignored here and in the other
    // bulk keys: they act on the loaded rows as Livro decides.
    emLote([this, marcarLinhas] { return Livro.MarcarTodos(marcarLinhas); });
    // Comes after the batch, so that a failure leaves the heading as it was.
    DBGrid1->horizontalHeaderItem(pMarca)->setText(marcarLinhas ? QStringLiteral("X") : QString());
}

void TFormPrecificacaoLivro::idealParaFuturo(bool)
{
    if (!editando()) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja atribuir o Preço Sugerido ao Preço Futuro?"), tmConfirmacao) != mrYes) return;
    emLote([this] { return Livro.IdealParaFuturo(); });
}

void TFormPrecificacaoLivro::futuroParaAtual(bool)
{
    if (!editando()) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja atribuir o Preço futuro ao Preço Atual?"), tmConfirmacao) != mrYes) return;
    emLote([this] { return Livro.FuturoParaAtual(); });
}

void TFormPrecificacaoLivro::mesmoValor(bool)
{
    if (!editando()) return;
    const auto coluna = colunaEditavel(DBGrid2->currentColumn());
    // The fixed expense can be typed in its cell but is left out of both F9 and F11.
    if (!coluna || *coluna == TColunaVarejo::DespesaFixa) return;
    const int i = linhaAtual();
    // Refuses before asking for a value if the current row cannot take one in this column. Without
    // a current row the test is skipped and the batch goes ahead.
    if (i >= 0 && !Livro.CelulaEditavel(i, *coluna)) {
        MostrarMensagem(QStringLiteral("O campo: ") + NomeColunaVarejo(*coluna) + QStringLiteral(" não pode ser alterado."), tmAdvertencia);
        return;
    }
    const auto v = PedirValorPreco(this, QStringLiteral("Informar Valor"),
                                   QStringLiteral("Digite o valor a ser Informado para o campo ") + RotuloColunaVarejo(*coluna) + u'.');
    if (!v) return;
    // Only the two prices are held to zero or more here: -5 raises for the future price, while for
    // the discount it goes on to Livro.
    if ((*coluna == TColunaVarejo::PrecoFuturo || *coluna == TColunaVarejo::PrecoAtual) && v->negativo())
        throw Excecao(QStringLiteral("O preço não pode ser negativo."));
    emLote([this, c = *coluna, x = *v] { return Livro.MesmoValor(c, x); });
}

void TFormPrecificacaoLivro::ajustePercentual(bool)
{
    if (!editando()) return;
    const auto coluna = colunaEditavel(DBGrid2->currentColumn());
    if (!coluna || *coluna == TColunaVarejo::DespesaFixa) return;
    const int i = linhaAtual();
    // Unlike mesmoValor, this gives up without a message when the current cell cannot be changed.
    if (i >= 0 && !Livro.CelulaEditavel(i, *coluna)) return;
    const auto p = PedirValorPreco(this, QStringLiteral("Ajuste em percentual"),
                                   QStringLiteral("Informe o valor do ajuste em percentual para o campo ") + RotuloColunaVarejo(*coluna) + u'.');
    if (!p) return;
    emLote([this, c = *coluna, x = *p] { return Livro.AjustePercentual(c, x); });
}

// ---- keys

void TFormPrecificacaoLivro::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Keys of this window come first, and those not listed go on to the shared handler. P, Left
    // and Right always stop here, but keep their code when unused, so the focused grid or field
    // still gets them.
    switch (tecla) {
    case Qt::Key_F2:
        tecla = 0;
        ExecutarTratandoExcecao([this] { abrirDialogoItem(); });
        return;
    case Qt::Key_P:
        if (shift & Qt::ControlModifier) {
            tecla = 0;
            ExecutarTratandoExcecao([this] { abrirDialogoItem(); });
        }
        return;
    case Qt::Key_Left:
        // from the first visible cost column of the pricing grid to the product grid's last
        if (DBGrid2->hasFocus() && DBGrid2->currentColumn() == cCustoCompra) {
            tecla = 0;
            DBGrid1->setFocus();
            DBGrid1->setCurrentCell(std::max(0, DBGrid2->currentRow()), pEstoque);
        }
        return;
    case Qt::Key_Right:
        if (DBGrid1->hasFocus() && DBGrid1->currentColumn() == pEstoque) {
            tecla = 0;
            DBGrid2->setFocus();
            DBGrid2->setCurrentCell(std::max(0, DBGrid1->currentRow()), cCustoCompra);
        }
        return;
    default: break;
    }
    TFormPrecificacao::FormKeyDown(sender, tecla, shift);
}

void TFormPrecificacaoLivro::keyReleaseEvent(QKeyEvent *evento)
{
    SoltarTeclaCtrl(evento->key());
    TFormBase::keyReleaseEvent(evento);
}
