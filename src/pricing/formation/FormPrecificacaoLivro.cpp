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
#include "pricing/formation/DelegadoNumerico.h"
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

const char *const kTitulosLivro[TFormPrecificacaoLivro::QuantidadeColunas] = {
    "Cód.Livro", "Livro de Preço", "UF", "Dt Ult Entrada", "Valor NF", "Frete", "IPI", "Subst Trib", "Vl Outros", "Outras Desp. Compra",
    "Desconto", "Custo Compra", "Vl Cred. ICMS", "Vl. Cred PIS/COFINS", "Custo Contábil", "% Comissão", "% Frete", "Outras Desp. Ven",
    "% ICMS", "% PIS", "% COFINS", "% Outros Impostos", "%IRPJ", "%CSLL", "% Desp. Fixa", "PMZ", "% Marg. Ideal", "% Markup Ideal",
    "Preço Ideal", "Preço Futuro", "% Marg. Futuro", "Preço Atual", "% Marg. Atual", "% MarkUp Atual", "% Desc", "% Aum", "% Não Contr.",
    "Preç c/ IBS/CBS"};

const int kVisiveisLivro[] = {TFormPrecificacaoLivro::cCustoCompra, TFormPrecificacaoLivro::cCustoContabil, TFormPrecificacaoLivro::cComissao,
                         TFormPrecificacaoLivro::cMarkupIdeal,  TFormPrecificacaoLivro::cPrecoIdeal,    TFormPrecificacaoLivro::cPrecoFuturo,
                         TFormPrecificacaoLivro::cPrecoAtual,   TFormPrecificacaoLivro::cMargAtual,     TFormPrecificacaoLivro::cMarkupAtual,
                         TFormPrecificacaoLivro::cDesc};

// the muted colour of a derived book's prices
const QColor kCorLivroVinculado(0xBF, 0xCD, 0xDB);


QString textoIgnoradas(int n)
{
    return QString::number(n) + QStringLiteral(" linha(s) não alterada(s): livro vinculado ou produto sem tributação.");
}

} // namespace

TFormPrecificacaoLivro::TFormPrecificacaoLivro(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormPrecificacaoLivro"));
    setWindowTitle(QStringLiteral("Precificação Livro"));
    const int casas = ValorInteiro(SelecionarValor(QStringLiteral("select confnumcasadecpreco from conf where confempparcod = :0"), EmpresaAtual));
    m_casasPreco = std::max(1, casas);
    auto *v = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(QStringLiteral("PRECIFICAÇÃO VAREJO [v26.08.19.01]"), this);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(PanelTitulo);
    v->addWidget(CriarBarraCadastro(this, {{"bbSel", "&Selecionar", "Seleciona os produtos"}, BotaoAlterar, BotaoGravar,
                                           {"bbLimpar", "&Limpar Filtros", "Limpa os filtros"}, {"tbImprimir", "&Impr.Livro", "Imprime o livro"},
                                           BotaoAjuda, BotaoSair}));
    bbSel = BotaoBarra(this, QStringLiteral("bbSel"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    bbLimpar = BotaoBarra(this, QStringLiteral("bbLimpar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    CriarPaginaFiltros(PageControl1, FrameFormPrecoFiltros1, cbPrecodisp);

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
    DBGrid2 = new QTableWidget(0, QuantidadeColunas, divisor);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    QStringList titulos;
    for (const char *t : kTitulosLivro) titulos << QString::fromUtf8(t);
    DBGrid2->setHorizontalHeaderLabels(titulos);
    DBGrid2->verticalHeader()->hide();
    DBGrid2->setItemDelegate(new TDelegadoNumericoPreco(DBGrid2));
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < QuantidadeColunas; ++c) DBGrid2->setColumnHidden(c, std::find(std::begin(kVisiveisLivro), std::end(kVisiveisLivro), c) == std::end(kVisiveisLivro));
    divisor->addWidget(DBGrid1);
    divisor->addWidget(DBGrid2);
    vp->addWidget(divisor, 3);

    auto *rodape = new QHBoxLayout;
    auto *legenda = new QLabel(QStringLiteral("Produtos com NCM tributado | <font color=red>Produtos com NCM não tributado</font> | "
                                              "Preço Menor que o Preço ideal | Preço Maior que o Preço ideal"),
                               tabPreco);
    legenda->setObjectName(QStringLiteral("lbLegenda"));
    legenda->setWordWrap(true);
    rodape->addWidget(legenda, 1);
    bbSim = new QPushButton(QStringLiteral("Abrir Simulação (F1)"), tabPreco);
    bbSim->setObjectName(QStringLiteral("bbSim"));
    rodape->addWidget(bbSim);
    auto *gbImpressao = new QGroupBox(QStringLiteral("Formato"), tabPreco);
    gbImpressao->setObjectName(QStringLiteral("rgFormato"));
    auto *hi = new QHBoxLayout(gbImpressao);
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

    gbSimulacao = new TPainelSimulacaoPreco(tabPreco);
    gbSimulacao->AoMudarBase = [this] { atualizarSimulacao(); };
    vp->addWidget(gbSimulacao, 2);
    PageControl1->addTab(tabPreco, QStringLiteral("Precificação"));
    v->addWidget(PageControl1, 1);

    PanelProgress = CriarPainelProgresso(this, lbPro, ProgressBar1);
    v->addWidget(PanelProgress);
    lbAjuda = new QLabel(QStringLiteral("[F1 -> Simulação][F2 -> Precificação][F3->Marcar][F4->Desmarcar][F7->Pr.Sugerido = Pr.Futuro]"), this);
    lbAjuda->setObjectName(QStringLiteral("lbAjuda"));
    v->addWidget(lbAjuda);
    DefinirTextoPainel(this, 0, QStringLiteral(" [F8->Pr.Futuro = Pr.V.Atual] [F9->Mesmo Valor] [F11->Ajuste em Percentual]"));

    // rights: the save and the edit write prices (tbAlterar/tbGravar are protected by name)
    for (QObject *o : std::initializer_list<QObject *>{bbSel, bbLimpar, tbImprimir, bbSim, bbImprimirAlteracaoPreco, bbImprLista})
        declararSemGravacao(o);
    auto ligar = [this](QAbstractButton *b, void (TFormPrecificacaoLivro::*m)()) {
        connect(b, &QAbstractButton::clicked, this, [this, m] { ExecutarTratandoExcecao([this, m] { (this->*m)(); }); });
    };
    ligar(bbSel, &TFormPrecificacaoLivro::bbSelClick);
    ligar(tbAlterar, &TFormPrecificacaoLivro::tbAlterarClick);
    ligar(tbGravar, &TFormPrecificacaoLivro::tbGravarClick);
    ligar(bbImprimirAlteracaoPreco, &TFormPrecificacaoLivro::bbImprimirAlteracaoPrecoClick);
    ligar(bbImprLista, &TFormPrecificacaoLivro::bbImprListaClick);
    ligar(bbSim, &TFormPrecificacaoLivro::bbSimClick);
    connect(bbLimpar, &QToolButton::clicked, this, [this] { FrameFormPrecoFiltros1->Limpar(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            const QString livro = FrameFormPrecoFiltros1->EditLPCod->text().trimmed();
            TCriadorLookup *l = FrameFormPrecoFiltros1->Lookup(FrameFormPrecoFiltros1->EditLPCod);
            AbrirImpressaoLivroPreco(livro.toUpper() == QStringLiteral("VÁRIOS") && l ? l->CodigosSelecionados()
                                     : livro.isEmpty()                          ? QStringList()
                                                                                : QStringList{livro});
        });
    });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    // the two grids move together
    connect(DBGrid2, &QTableWidget::currentCellChanged, this, [this](int r, int, int anterior, int) {
        if (m_mostrando) return;
        if (DBGrid1->currentRow() != r) {
            const bool antes = m_mostrando;
            m_mostrando = true;
            DBGrid1->setCurrentCell(r, std::max(0, DBGrid1->currentColumn()));
            m_mostrando = antes;
        }
        if (r != anterior) ExecutarTratandoExcecao([this] { aoMudarLinha(); });
    });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int, int anterior, int) {
        if (m_mostrando || r < 0) return;
        if (DBGrid2->currentRow() != r) {
            const bool antes = m_mostrando;
            m_mostrando = true;
            DBGrid2->setCurrentCell(r, DBGrid2->currentColumn() < 0 ? cComissao : DBGrid2->currentColumn());
            m_mostrando = antes;
        }
        if (r != anterior) ExecutarTratandoExcecao([this] { aoMudarLinha(); });
    });
    connect(DBGrid2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *it) {
        if (m_mostrando) return;
        ExecutarTratandoExcecao([this, it] { digitarCelula(it->row(), it->column(), it->text()); });
    });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int, int) { ExecutarTratandoExcecao([this] { alternarMarcaLinha(); }); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { ExecutarTratandoExcecao([this, c] { cliqueTituloProduto(c); }); });
    connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { ExecutarTratandoExcecao([this, c] { BuscarNaColunaTabela(DBGrid2, c); }); });
    definirKeyPreview(true);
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

void TFormPrecificacaoLivro::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    PageControl1->setCurrentIndex(0);
    if (!windowTitle().contains(QStringLiteral(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + UsuarioLogado.toUpper() + u']');
}

QString TFormPrecificacaoLivro::formatoPreco(const Decimal &v) const { return v.paraTextoBR(m_casasPreco); }

int TFormPrecificacaoLivro::linhaAtual() const
{
    const int r = DBGrid2->currentRow();
    return r >= 0 && r < int(Livro.Linhas.size()) ? r : -1;
}

void TFormPrecificacaoLivro::posicionar(int linha, int coluna)
{
    if (linha < 0 || linha >= DBGrid2->rowCount()) return;
    DBGrid2->setCurrentCell(linha, coluna >= 0 ? coluna : (DBGrid2->currentColumn() < 0 ? cComissao : DBGrid2->currentColumn()));
}

void TFormPrecificacaoLivro::definirEdicao(bool editando)
{
    Livro.Editando = editando;
    tbAlterar->setEnabled(!editando && !Livro.Vazio());
    bbSel->setEnabled(!editando);
    bbLimpar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    FrameFormPrecoFiltros1->Habilitar(!editando);
    aplicarEditabilidade();
}

// ---- selection

void TFormPrecificacaoLivro::bbSelClick()
{
    if (editando()) return;
    const QString livro = FrameFormPrecoFiltros1->EditLPCod->text().trimmed();
    bool ok = false;
    const int codigo = livro.toInt(&ok);
    if (!ok || codigo <= 0) {
        PageControl1->setCurrentIndex(0);
        FrameFormPrecoFiltros1->EditLPCod->setFocus();
        MostrarMensagem(QStringLiteral("Selecione o livro de preço base"), tmAdvertencia);
        return;
    }
    TFiltrosPrecificacao f = FrameFormPrecoFiltros1->Filtros();
    f.livros = {codigo};
    f.apenasMarcados = cbPrecodisp->isChecked();
    DBGrid1->setEnabled(false);
    DBGrid2->setEnabled(false);
    struct Reabilitar {
        TFormPrecificacaoLivro *j;
        ~Reabilitar()
        {
            j->DBGrid1->setEnabled(true);
            j->DBGrid2->setEnabled(true);
        }
    } reabilitar{this};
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
    DBGrid1->setRowCount(n);
    DBGrid2->setRowCount(n);
    for (int i = 0; i < n; ++i) mostrarLinha(i);
    if (n > 0) {
        const int r = std::clamp(DBGrid2->currentRow(), 0, n - 1);
        DBGrid2->setCurrentCell(r, DBGrid2->currentColumn() < 0 ? cComissao : DBGrid2->currentColumn());
        DBGrid1->setCurrentCell(r, std::max(0, DBGrid1->currentColumn()));
    }
    m_mostrando = antes;
    aplicarEditabilidade();
    if (!m_processando) atualizarSimulacao();
}

void TFormPrecificacaoLivro::mostrarLinha(int i)
{
    if (i < 0 || i >= int(Livro.Linhas.size())) return;
    const bool antes = m_mostrando;
    m_mostrando = true;
    const TLinhaPrecificacao &l = Livro.Linhas[size_t(i)];
    const TCalculoLinhaVarejo c = CalcularLinhaVarejo(l);
    const auto p2 = [](const Decimal &d) { return d.paraTextoBR(2); };
    const auto p4 = [](const Decimal &d) { return d.paraTextoBR(4); };
    // a row whose loads reach 100 % has no ideal price, PMZ, final price or margins
    const auto calc = [&c](const QString &t) { return c.indeterminado ? QString() : t; };
    QStringList t(QuantidadeColunas);
    t[cLivro] = QString::number(l.lpcod);
    t[cLivroDes] = l.lpdes;
    t[cUF] = l.lpuf;
    t[cDtUltEntrada] = l.estdtultentr.isValid() ? l.estdtultentr.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    t[cValorNF] = p2(l.estvlnfultentr);
    t[cFrete] = p2(l.estvlfreteultentr);
    t[cIPI] = p2(l.estvlipiultentr);
    t[cST] = p2(l.estvlstultentr);
    t[cVlOutros] = p2(l.estvloutrosultentr);
    t[cOutrasDespCompra] = p2(l.estvloutrosdespfornultentr);
    t[cDescEntrada] = p2(l.estvldescultentr);
    t[cCustoCompra] = p2(l.estcustocompra);
    t[cCredICMS] = p2(c.credICMS);
    t[cCredPisCofins] = p2(l.estvlcredpiscofinsultentr);
    t[cCustoContabil] = p2(c.custoContabil);
    t[cComissao] = p2(l.precoperccom);
    t[cPercFrete] = p2(l.lppercfrete);
    t[cOutrasDespVen] = p2(l.precopercoutrasdespvenda);
    t[cICMS] = p2(l.gtaliqefet);
    t[cPIS] = p2(l.aliqpis);
    t[cCOFINS] = p2(l.aliqcofins);
    t[cOutrosImpostos] = p2(c.percfederal);
    t[cIRPJ] = p2(l.emppercirpj);
    t[cCSLL] = p2(l.empperccsll);
    t[cDespFixa] = p2(l.precopercdespfixa);
    t[cPMZ] = calc(p2(c.pmz));
    t[cMargIdeal] = p4(l.precomargideal);
    t[cMarkupIdeal] = p4(l.precomarkupideal);
    t[cPrecoIdeal] = calc(formatoPreco(c.vlvendaideal));
    t[cPrecoFuturo] = formatoPreco(l.precovlvendafuturo);
    t[cMargFuturo] = calc(p2(c.margfuturo));
    t[cPrecoAtual] = formatoPreco(l.precovlvendaatual);
    t[cMargAtual] = calc(p2(c.margatual));
    t[cMarkupAtual] = p2(c.markupatual);
    t[cDesc] = p2(l.precodesc);
    t[cAum] = p2(l.precoaum);
    t[cNaoContr] = p2(l.precopercncontr);
    t[cPrecoFinal] = calc(p2(c.precofinalcomibs));
    const QColor texto = l.temTrib ? Qt::black : Qt::red;
    for (int k = 0; k < QuantidadeColunas; ++k) {
        auto *it = new QTableWidgetItem(t[k]);
        it->setForeground(texto);
        if (k == cPrecoFuturo || k == cPrecoAtual) {
            if (l.livroVinculado()) it->setForeground(kCorLivroVinculado);
            const Decimal &p = k == cPrecoFuturo ? l.precovlvendafuturo : l.precovlvendaatual;
            if (!c.indeterminado && p != c.vlvendaideal.arredondadoPar(4)) {
                it->setIcon(style()->standardIcon(p > c.vlvendaideal ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
                it->setToolTip(p > c.vlvendaideal ? QStringLiteral("Preço Maior que o Preço ideal") : QStringLiteral("Preço Menor que o Preço ideal"));
            }
        }
        DBGrid2->setItem(i, k, it);
    }
    const QStringList tp{l.chk, l.proref, l.uvecodbar, QString::number(l.procod), l.prodes, l.famdes, l.estqtde.paraTextoBR(2)};
    for (int k = 0; k < QuantidadeColunasProduto; ++k) {
        auto *it = new QTableWidgetItem(tp[k]);
        it->setForeground(texto);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        DBGrid1->setItem(i, k, it);
    }
    m_mostrando = antes;
}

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
    m_mostrando = true;
    for (int i = 0; i < DBGrid2->rowCount() && i < int(Livro.Linhas.size()); ++i)
        for (int k = 0; k < QuantidadeColunas; ++k)
            if (QTableWidgetItem *it = DBGrid2->item(i, k)) {
                Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                const auto c = colunaEditavel(k);
                if (c && Livro.CelulaEditavel(i, *c)) f |= Qt::ItemIsEditable;
                it->setFlags(f);
            }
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
    mostrarLinha(linha);
    for (int i = 0; i < int(Livro.Linhas.size()); ++i)
        if (i != linha && MesmoEstoque(Livro.Linhas[size_t(i)], Livro.Linhas[size_t(linha)])) mostrarLinha(i);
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
    const int atual = linhaAtual();
    const int n = int(Livro.Pendentes().size());
    m_processando = true;
    QProgressDialog progresso(QStringLiteral("Gravando"), QString(), 0, std::max(1, n), this);
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(500);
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
    Livro.Gravar(this, ParceiroUsuarioLogado, [&progresso](int i, int total, const TLinhaPrecificacao &l) {
        progresso.setValue(i);
        progresso.setLabelText(QString::number(total > 0 ? i * 100 / total : 0) + QStringLiteral(" %  - Produto: ") + QString::number(l.procod)
                               + QStringLiteral(" -  Livro: ") + QString::number(l.lpcod) + u' ' + l.lpdes);
    });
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
        return e->text().trimmed().toUpper() == QStringLiteral("VÁRIOS") && l ? l->CodigosSelecionados().join(u',') : e->text().trimmed();
    };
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
    r.AdicionarParametro(QStringLiteral("P_ALT"), alteracao ? QStringLiteral("S") : QStringLiteral("N"));
    return r;
}

void TFormPrecificacaoLivro::imprimir(bool alteracao)
{
    int formato = 0;
    for (int i = 0; i < rgFormato.size(); ++i)
        if (rgFormato[i]->isChecked()) formato = i;
    const TRelatorioJasper pedido = RelatorioAlteracaoPreco(*FrameFormPrecoFiltros1, alteracao);
    TRelatorioVisualizador r(pedido.Relatorio());
    for (const auto &[nome, valor] : pedido.Parametros())
        if (nome != QLatin1String("P_USU")) r.AdicionarParametro(nome, valor);
    r.Visualizar(formato);
}

void TFormPrecificacaoLivro::bbImprimirAlteracaoPrecoClick()
{
    imprimir(true);
    TRegistroWindows registro;
    registro.GravarData(QStringLiteral("DataHoraUltimaExportacaoPrecificacao"), DataHoraServidor());
}

void TFormPrecificacaoLivro::bbImprListaClick()
{
    if (Livro.Vazio()) {
        MostrarMensagem(QStringLiteral("Não há nada a ser exportado"), tmAdvertencia);
        return;
    }
    imprimir(false);
}

// ---- simulation

void TFormPrecificacaoLivro::bbSimClick()
{
    if (gbSimulacao->isHidden()) {
        gbSimulacao->show();
        bbSim->setText(QStringLiteral("Fechar") + QStringLiteral(" Simulação (F1)"));
        atualizarSimulacao();
    } else {
        gbSimulacao->hide();
        bbSim->setText(QStringLiteral("Abrir") + QStringLiteral(" Simulação (F1)"));
    }
}

void TFormPrecificacaoLivro::atualizarSimulacao()
{
    if (gbSimulacao->isHidden()) return;
    gbSimulacao->Limpar();
    const int i = linhaAtual();
    if (i < 0) return;
    const TLinhaPrecificacao &l = Livro.Linhas[size_t(i)];
    gbSimulacao->Simular(l.lpcod, l.procod, l.precovlvendaatual, l.precovlvendafuturo, CalcularLinhaVarejo(l).vlvendaideal.arredondadoPar(4));
}

void TFormPrecificacaoLivro::abrirSimulacao()
{
    const int i = linhaAtual();
    if (i < 0 || Livro.Linhas[size_t(i)].procod <= 0) return;
    const TLinhaPrecificacao &l = Livro.Linhas[size_t(i)];
    ExecutarSimulacaoPreco(this, l.lpcod, l.procod, l.precovlvendaatual.paraTextoBR(2));
}

// ---- the row's dialog and the bulk keys

void TFormPrecificacaoLivro::abrirDialogoItem()
{
    const int i = linhaAtual();
    if (i < 0) return;
    TLinhaPrecificacao copia = Livro.Linhas[size_t(i)];
    if (!ExecutarDialogoPrecoItem(this, int(TLayoutPrecoItem::Livro), copia, EmpresaAtual, tbGravar->isEnabled())) return;
    if (!copia.temTrib) {
        MostrarMensagem(QStringLiteral("Não é possível aplicar alterações à esse livro pois esse produto não possui tributação"), tmAdvertencia);
        return;
    }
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
    marcarTodos(DBGrid1->horizontalHeaderItem(pMarca)->text() != QLatin1String("X"));
}

void TFormPrecificacaoLivro::emLote(const std::function<int()> &acao)
{
    const int linha = linhaAtual(), coluna = DBGrid2->currentColumn();
    m_processando = true;
    DBGrid2->setUpdatesEnabled(false);
    int ignoradas = 0;
    try {
        ignoradas = acao();
    } catch (...) {
        m_processando = false;
        DBGrid2->setUpdatesEnabled(true);
        mostrarLinhas();
        posicionar(linha, coluna);
        throw;
    }
    m_processando = false;
    DBGrid2->setUpdatesEnabled(true);
    mostrarLinhas();
    posicionar(linha, coluna);
    if (ignoradas > 0) MostrarMensagem(textoIgnoradas(ignoradas), tmInformacao);
}

void TFormPrecificacaoLivro::marcarTodos(bool marcar)
{
    if (!editando()) return;
    emLote([this, marcar] { return Livro.MarcarTodos(marcar); });
    DBGrid1->horizontalHeaderItem(pMarca)->setText(marcar ? QStringLiteral("X") : QString());
}

void TFormPrecificacaoLivro::idealParaFuturo()
{
    if (!editando()) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja atribuir o Preço Sugerido ao Preço Futuro?"), tmConfirmacao) != mrYes) return;
    emLote([this] { return Livro.IdealParaFuturo(); });
}

void TFormPrecificacaoLivro::futuroParaAtual()
{
    if (!editando()) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja atribuir o Preço futuro ao Preço Atual?"), tmConfirmacao) != mrYes) return;
    emLote([this] { return Livro.FuturoParaAtual(); });
}

void TFormPrecificacaoLivro::mesmoValor()
{
    if (!editando()) return;
    const auto coluna = colunaEditavel(DBGrid2->currentColumn());
    if (!coluna || *coluna == TColunaVarejo::DespesaFixa) return;
    const int i = linhaAtual();
    if (i >= 0 && !Livro.CelulaEditavel(i, *coluna)) {
        MostrarMensagem(QStringLiteral("O campo: ") + NomeColunaVarejo(*coluna) + QStringLiteral(" não pode ser alterado."), tmAdvertencia);
        return;
    }
    const auto v = PedirValorPreco(this, QStringLiteral("Informar Valor"),
                                   QStringLiteral("Digite o valor a ser Informado para o campo ") + RotuloColunaVarejo(*coluna) + u'.');
    if (!v) return;
    if ((*coluna == TColunaVarejo::PrecoFuturo || *coluna == TColunaVarejo::PrecoAtual) && v->negativo())
        throw Excecao(QStringLiteral("O preço não pode ser negativo."));
    emLote([this, c = *coluna, x = *v] { return Livro.MesmoValor(c, x); });
}

void TFormPrecificacaoLivro::ajustePercentual()
{
    if (!editando()) return;
    const auto coluna = colunaEditavel(DBGrid2->currentColumn());
    if (!coluna || *coluna == TColunaVarejo::DespesaFixa) return;
    const int i = linhaAtual();
    if (i >= 0 && !Livro.CelulaEditavel(i, *coluna)) return;
    const auto p = PedirValorPreco(this, QStringLiteral("Ajuste em percentual"),
                                   QStringLiteral("Informe o valor do ajuste em percentual para o campo ") + RotuloColunaVarejo(*coluna) + u'.');
    if (!p) return;
    emLote([this, c = *coluna, x = *p] { return Livro.AjustePercentual(c, x); });
}

// ---- keys

void TFormPrecificacaoLivro::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift & Qt::ControlModifier;
    auto executar = [&tecla](auto &&f) {
        tecla = 0;
        ExecutarTratandoExcecao(f);
    };
    switch (tecla) {
    case Qt::Key_Escape: {
        QWidget *foco = QApplication::focusWidget();
        if (editando() && foco && foco->parentWidget() == DBGrid2->viewport()) return; // the grid's own cancel of the typing
        tecla = 0;
        if (!editando()) {
            close();
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) definirEdicao(false);
        return;
    }
    case Qt::Key_F1: executar([this] { abrirSimulacao(); }); return;
    case Qt::Key_F2: executar([this] { abrirDialogoItem(); }); return;
    case Qt::Key_P:
        if (ctrl) executar([this] { abrirDialogoItem(); });
        return;
    case Qt::Key_Space:
        if (editando() && DBGrid1->hasFocus()) executar([this] { alternarMarcaLinha(); });
        return;
    case Qt::Key_Left: {
        // from the first visible cost column of the pricing grid to the product grid's last
        if (DBGrid2->hasFocus() && DBGrid2->currentColumn() == cCustoCompra) {
            tecla = 0;
            DBGrid1->setFocus();
            DBGrid1->setCurrentCell(std::max(0, DBGrid2->currentRow()), pEstoque);
        }
        return;
    }
    case Qt::Key_Right:
        if (DBGrid1->hasFocus() && DBGrid1->currentColumn() == pEstoque) {
            tecla = 0;
            DBGrid2->setFocus();
            DBGrid2->setCurrentCell(std::max(0, DBGrid1->currentRow()), cCustoCompra);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (editando() && DBGrid2->hasFocus()) {
            QChar t(u'\r');
            AvancarColunaGradeSimples(DBGrid2, t);
            tecla = 0;
        }
        return;
    default: break;
    }
    if (editando()) {
        switch (tecla) {
        case Qt::Key_F3: executar([this] { marcarTodos(true); }); return;
        case Qt::Key_F4: executar([this] { marcarTodos(false); }); return;
        case Qt::Key_F7: executar([this] { idealParaFuturo(); }); return;
        case Qt::Key_F8: executar([this] { futuroParaAtual(); }); return;
        case Qt::Key_F9: executar([this] { mesmoValor(); }); return;
        case Qt::Key_F11: executar([this] { ajustePercentual(); }); return;
        default: break;
        }
    } else if (tecla == Qt::Key_F3 || tecla == Qt::Key_F4 || (tecla >= Qt::Key_F7 && tecla <= Qt::Key_F11)) {
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormPrecificacaoLivro::keyReleaseEvent(QKeyEvent *evento)
{
    SoltarTeclaCtrl(evento->key());
    TFormBase::keyReleaseEvent(evento);
}

void TFormPrecificacaoLivro::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (tbGravar->isEnabled()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrYes) {
            tbGravarClick();
            if (editando()) {
                acao = TAcaoFechar::caNone;
                return;
            }
        }
    }
    TFormBase::FormClose(sender, acao);
}
