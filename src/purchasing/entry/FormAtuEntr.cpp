/*
 * Shows entry invoices with their items and lets the user mark invoices to release their stock or
 * to print a price report. The data lives in m_dm, and the two grids are rebuilt from it:
 * Selecionar fills the list, mostrarNotas draws it, and each change of current row makes
 * mostrarItens load that invoice's items. Grid rows and m_dm.Notas share the same index, which
 * marking and item loading rely on. Liberar and ImprimirSugestao work on the marked invoices, not
 * on the highlighted row. habilitarBotoes derives the button states from the filter, the list and
 * whether a release is running.
 */
#include "purchasing/entry/FormAtuEntr.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString moedaAtuEntr(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// The caller owns the returned item until it is appended to a model, which then takes it over.
// Numeric columns ask for right alignment so that their digits line up.
QStandardItem *celulaAtuEntr(const QString &t, bool direita = false)
{
    auto *i = new QStandardItem(t);
    i->setEditable(false);
    if (direita) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

QLabel *legendaAtuEntr(const QString &texto, const QColor &cor, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(cor.name()));
    return l;
}

} // namespace

// The company is taken from EmpresaAtual when the window is created and stays with m_dm from then
// on. The widgets have Qt parents, so they are destroyed with the window and need no delete.
TFormAtuEntr::TFormAtuEntr(QWidget *pai) : TFormBase(pai), m_dm(EmpresaAtual)
{
    FormAtuEntr = this;
    setObjectName(QStringLiteral("FormAtuEntr"));
    setWindowTitle(QStringLiteral("Atualização de Entradas"));
    // Closing the window also destroys it, which is why the destructor has to clear the global
    // FormAtuEntr pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(TituloPainel, this);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(PanelTitulo);

    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), this);
    auto *g = new QGridLayout(filtros);
    EditForCod = new QLineEdit(filtros);
    EditForCod->setObjectName(QStringLiteral("EditForCod"));
    EditForCod->setMaximumWidth(80);
    EditForDes = new QLineEdit(filtros);
    EditForDes->setObjectName(QStringLiteral("EditForDes"));
    EditForDes->setReadOnly(true);
    bbFor = new QToolButton(filtros);
    bbFor->setObjectName(QStringLiteral("bbFor"));
    bbFor->setToolTip(QStringLiteral("Listagem de Fornecedores"));
    Dti = new QDateEdit(filtros);
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf = new QDateEdit(filtros);
    Dtf->setObjectName(QStringLiteral("Dtf"));
    for (QDateEdit *d : {Dti, Dtf}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    cbQualquerdata = new QCheckBox(QStringLiteral("Qualquer data"), filtros);
    cbQualquerdata->setObjectName(QStringLiteral("cbQualquerdata"));
    auto *situacao = new QGroupBox(QStringLiteral("Situação"), filtros);
    situacao->setObjectName(QStringLiteral("rgSituacao"));
    auto *hs = new QHBoxLayout(situacao);
    rbPendente = new QRadioButton(QStringLiteral("Pendente"), situacao);
    rbPendente->setObjectName(QStringLiteral("rbPendente"));
    rbAtualizado = new QRadioButton(QStringLiteral("Atualizado"), situacao);
    rbAtualizado->setObjectName(QStringLiteral("rbAtualizado"));
    // Set before the toggled signal is connected further down, so habilitarBotoes is not called
    // while the buttons it uses do not exist yet.
    rbPendente->setChecked(true);
    hs->addWidget(rbPendente);
    hs->addWidget(rbAtualizado);
    tbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), filtros);
    tbSelecionar->setObjectName(QStringLiteral("tbSelecionar"));
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), filtros), 0, 0);
    g->addWidget(EditForCod, 0, 1);
    g->addWidget(bbFor, 0, 2);
    g->addWidget(EditForDes, 0, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("De"), filtros), 1, 0);
    g->addWidget(Dti, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Até"), filtros), 1, 2);
    g->addWidget(Dtf, 1, 3);
    g->addWidget(cbQualquerdata, 1, 4);
    g->addWidget(situacao, 0, 6, 2, 1);
    g->addWidget(tbSelecionar, 0, 7, 2, 1);
    layout->addWidget(filtros);

    layout->addWidget(new QLabel(QStringLiteral("Notas Fiscais"), this));
    // Column 0 has no title and holds the "X" of a marked invoice; MarcarNota and the mark column
    // handler address it by that index.
    m_notas = new QStandardItemModel(0, 10, this);
    m_notas->setHorizontalHeaderLabels({QString(), QStringLiteral("Código"), QStringLiteral("NF.Num"), QStringLiteral("Série"), QStringLiteral("Cód.Operação"),
                                        QStringLiteral("Operação"), QStringLiteral("Dt.Emissão"), QStringLiteral("Vl.Total"), QStringLiteral("Cód.Forn"),
                                        QStringLiteral("Fornecedor")});
    DBGridFornNF = new QTableView(this);
    DBGridFornNF->setObjectName(QStringLiteral("DBGridFornNF"));
    DBGridFornNF->setModel(m_notas);
    DBGridFornNF->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridFornNF->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridFornNF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGridFornNF, 2);
    auto *legenda = new QHBoxLayout;
    legenda->addWidget(new QLabel(QStringLiteral("Legenda - Status:"), this));
    legenda->addWidget(legendaAtuEntr(QStringLiteral("Nota com Produto mais Caro"), Qt::red, this));
    legenda->addWidget(legendaAtuEntr(QStringLiteral("Lançamento de Lote Pendente"), Qt::gray, this));
    legenda->addStretch();
    layout->addLayout(legenda);

    layout->addWidget(new QLabel(QStringLiteral("Ítens da Nota"), this));
    m_itens = new QStandardItemModel(0, 26, this);
    // The order of these 26 titles must match the order in which mostrarItens appends its cells,
    // since nothing else ties a value to its column. A column inserted here also shifts the fixed
    // indexes that are given a background there.
    m_itens->setHorizontalHeaderLabels(
        {QStringLiteral("Cód.Pro"), QStringLiteral("Produto"), QStringLiteral("Referência"), QStringLiteral("Embalagem"), QStringLiteral("UN"),
         QStringLiteral("Qtde"), QStringLiteral("Vl.Total"), QStringLiteral("Vl.Unit"), QStringLiteral("Vl.Frete"), QStringLiteral("Vl.C.Frete"),
         QStringLiteral("Vl.IPI"), QStringLiteral("Vl.ST"), QStringLiteral("Outras Desp"), QStringLiteral("Outras Desp Forn"), QStringLiteral("Desc"),
         QStringLiteral("Custo Compra"), QStringLiteral("Custo Anterior"), QStringLiteral("% Variação Custo"), QStringLiteral("Créd. ICMS"),
         QStringLiteral("Créd. Pis Cofins"), QStringLiteral("Custo Contábil"), QStringLiteral("% STP"), QStringLiteral("%Mg Atual"),
         QStringLiteral("Pr.Venda.Sug"), QStringLiteral("Pr.Venda.Atual"), QStringLiteral("% Variação Preço")});
    DBGridItens = new QTableView(this);
    DBGridItens->setObjectName(QStringLiteral("DBGridItens"));
    DBGridItens->setModel(m_itens);
    DBGridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGridItens, 3);
    auto *legenda2 = new QHBoxLayout;
    legenda2->addWidget(legendaAtuEntr(QStringLiteral("Produto mais caro"), Qt::red, this));
    legenda2->addWidget(legendaAtuEntr(QStringLiteral("Produto mais Barato"), Qt::darkGreen, this));
    legenda2->addStretch();
    layout->addLayout(legenda2);

    auto *barra = new QHBoxLayout;
    tbLiberar = new QPushButton(QStringLiteral("&Liberar"), this);
    tbLiberar->setObjectName(QStringLiteral("tbLiberar"));
    tbSugestao = new QPushButton(QStringLiteral("&Impr.Sugestão"), this);
    tbSugestao->setObjectName(QStringLiteral("tbSugestao"));
    cbAtualizarCustos = new QCheckBox(QStringLiteral("Atualizar Custos"), this);
    cbAtualizarCustos->setObjectName(QStringLiteral("cbAtualizarCustos"));
    cbAtualizarCustos->setChecked(true);
    // a user without the right always releases with costs
    cbAtualizarCustos->setVisible(ModeloPrivAcaoUsuario::PermiteEscolherSimNaoAtualizacaoCustoNaEntrada());
    chkLevantamentoST = new QCheckBox(QStringLiteral("Levantamento de ST"), this);
    chkLevantamentoST->setObjectName(QStringLiteral("chkLevantamentoST"));
    barra->addWidget(tbLiberar);
    barra->addWidget(tbSugestao);
    barra->addWidget(cbAtualizarCustos);
    barra->addWidget(chkLevantamentoST);
    barra->addStretch();
    layout->addLayout(barra);
    resize(1200, 690);

    // the release writes stock and costs; selecting and the report only read
    protegerAcao(tbLiberar, TDireito::Alterar);
    declararSemGravacao(tbSelecionar);
    declararSemGravacao(tbSugestao);
    // The lookup gets its SQL from TDMAtuEntr according to the kind of search it requests, and the
    // current company goes along as an additional parameter.
    TCriadorLookup::Create(EditForCod, {EditForDes}, bbFor, [](QWidget *, int tipo, QString &sql) { sql = TDMAtuEntr::SQLFornecedor(tipo); })
        ->ParametrosAdicionais = {EmpresaAtual};
    // Every button click passes through ExecutarTratandoExcecao, so an exception is dealt with
    // there instead of escaping into Qt's event loop. The handler f is captured by value because
    // the connection outlives this constructor.
    const auto acao = [this](QAbstractButton *b, auto f) { connect(b, &QAbstractButton::clicked, this, [f] { ExecutarTratandoExcecao([f] { f(); }); }); };
    acao(tbSelecionar, [this] { Selecionar(); });
    acao(tbLiberar, [this] { Liberar(); });
    acao(tbSugestao, [this] { ImprimirSugestao(); });
    // The two radio buttons exclude each other, so rbPendente toggles on either choice and one
    // connection covers both.
    connect(rbPendente, &QRadioButton::toggled, this, [this] { habilitarBotoes(false); });
    // The selection model is created by setModel, so this connection has to come after it; setting
    // another model later would leave it attached to the old one.
    connect(DBGridFornNF->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { mostrarItens(); });
    // a double click or Space flips a note once, the mark column's title all of them
    TGridCustomizado::DaGrade(DBGridFornNF)->DefinirColunaMarcacao(
        0, [this](int l) { MarcarNota(l, !m_dm.Notas.value(l).Marcada); }, [this] { MarcarTodas(); });
    habilitarBotoes(false);
}

TFormAtuEntr::~TFormAtuEntr()
{
    // The pointer is cleared only if it still refers to this window; a second window opened in the
    // meantime has put itself there and must stay reachable.
    if (FormAtuEntr == this) FormAtuEntr = nullptr;
}

void TFormAtuEntr::FormDestroy(QObject *sender)
{
    if (FormAtuEntr == this) FormAtuEntr = nullptr;
    TFormBase::FormDestroy(sender);
}

void TFormAtuEntr::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // The dates start from the server's day, so a workstation with a wrong clock still opens with
    // the right period.
    const QDate hoje = DataHoraServidor().date();
    Dti->setDate(hoje);
    Dtf->setDate(hoje);
    // the rights of the menu key are known by now
    habilitarBotoes(false);
}

void TFormAtuEntr::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // nothing is ever edited here: Esc closes the window
    if (tecla == Qt::Key_Escape && shift == Qt::NoModifier) {
        // The key is zeroed and the method returns at once, so the base class does not handle the
        // same Esc again. Esc together with a modifier still goes to the base class.
        tecla = 0;
        close();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

TFiltroAtuEntr TFormAtuEntr::filtro() const
{
    TFiltroAtuEntr f;
    // An empty or non-numeric supplier code becomes 0. Both dates are filled in even when
    // "Qualquer data" is checked, and the flag travels beside them.
    f.Fornecedor = EditForCod->text().trimmed().toInt();
    f.QualquerData = cbQualquerdata->isChecked();
    f.De = Dti->date();
    f.Ate = Dtf->date();
    f.Pendentes = rbPendente->isChecked();
    return f;
}

void TFormAtuEntr::habilitarBotoes(bool processando)
{
    // Releasing is possible for pending invoices only. Before the first selection the button is
    // enabled although the list is empty; once a selection has come back empty it is disabled.
    // With "Atualizado" chosen, Liberar is off but the report button stays on.
    const bool liberar = !processando && (!m_selecionada || !m_dm.Notas.isEmpty()) && rbPendente->isChecked();
    tbLiberar->setEnabled(liberar);
    tbSugestao->setEnabled(liberar || rbAtualizado->isChecked());
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which the compiler could not deduce a common type.
    for (QWidget *w : std::initializer_list<QWidget *>{tbSelecionar, EditForCod, EditForDes, bbFor}) w->setEnabled(!processando);
}

// Clears the supplier and the list but keeps dates, status and check boxes. The data module is
// closed before mostrarNotas, which redraws from its list.
void TFormAtuEntr::limparTela()
{
    EditForCod->clear();
    EditForDes->clear();
    m_dm.Fechar();
    m_selecionada = false;
    mostrarNotas();
    habilitarBotoes(false);
}

void TFormAtuEntr::Selecionar()
{
    m_dm.Selecionar(filtro());
    // Set only after the query has succeeded and before habilitarBotoes, which needs it to tell an
    // empty result from a window where nothing was selected yet.
    m_selecionada = true;
    mostrarNotas();
    habilitarBotoes(false);
    if (m_dm.Notas.isEmpty()) MostrarMensagem(QStringLiteral("Nenhuma nota disponível para atualização."), tmInformacao);
}

// Rows are added in the order of m_dm.Notas, and the other methods use the row number directly as
// the index into that list. Sorting the model alone would make marks and items belong to the wrong
// invoice.
void TFormAtuEntr::mostrarNotas()
{
    m_notas->setRowCount(0);
    for (const TNotaAtuEntr &n : m_dm.Notas) {
        QList<QStandardItem *> linha{celulaAtuEntr(n.Marcada ? QStringLiteral("X") : QString()),
                                     celulaAtuEntr(QString::number(n.Codigo)),
                                     celulaAtuEntr(QString::number(n.Numero)),
                                     celulaAtuEntr(n.Serie),
                                     celulaAtuEntr(QString::number(n.Operacao)),
                                     celulaAtuEntr(n.OperacaoDes),
                                     celulaAtuEntr(n.Emissao.toString(QStringLiteral("dd/MM/yyyy"))),
                                     celulaAtuEntr(moedaAtuEntr(n.Valor), true),
                                     celulaAtuEntr(QString::number(n.Parceiro)),
                                     celulaAtuEntr(n.Fornecedor)};
        // red: an item dearer than before; gray: lots still to enter
        const QColor cor = n.Destaque >= 1 ? QColor(Qt::red) : n.PendenciaLote ? QColor(Qt::gray) : QColor(Qt::black);
        // Red is tested first, so an invoice with both a dearer item and lots still to enter
        // appears in red.
        for (QStandardItem *i : linha) i->setForeground(cor);
        m_notas->appendRow(linha);
    }
    // Column 1 is made current rather than the mark column, and the first invoice's items are
    // shown without a click. The call below is still needed for an empty list, where no row
    // becomes current and the old items would otherwise remain.
    if (!m_dm.Notas.isEmpty()) DBGridFornNF->setCurrentIndex(m_notas->index(0, 1));
    mostrarItens();
}

void TFormAtuEntr::mostrarItens()
{
    // The old items are removed before the row is checked, so an invalid row leaves the item grid
    // empty instead of showing another invoice's items.
    m_itens->setRowCount(0);
    const int l = DBGridFornNF->currentIndex().row();
    if (l < 0 || l >= m_dm.Notas.size()) return;
    for (const TItemAtuEntr &i : m_dm.Itens(m_dm.Notas.at(l).Codigo)) {
        QList<QStandardItem *> linha{celulaAtuEntr(QString::number(i.Produto)), celulaAtuEntr(i.Descricao), celulaAtuEntr(i.Referencia),
                                     celulaAtuEntr(i.Embalagem), celulaAtuEntr(i.UN), celulaAtuEntr(i.Qtde.paraTexto(), true)};
        for (const Decimal &v : {i.Valor, i.VlUnit, i.VlFrete}) linha << celulaAtuEntr(moedaAtuEntr(v), true);
        linha << celulaAtuEntr(i.VlFreteConhec.paraTexto(), true);
        for (const Decimal &v : {i.VlIPI, i.VlST, i.VlOutrasDesp, i.VlOutrasDespForn, i.VlDesc, i.CustoCompra, i.CustoAnterior, i.VariacaoCusto,
                                 i.CredICMS, i.CredPisCofins, i.CustoReal, i.STP, i.MargemAtual, i.VendaSugerida, i.VendaAtual, i.VariacaoPreco})
            linha << celulaAtuEntr(moedaAtuEntr(v), true);
        const int c = i.Comparacao();
        // Positive paints the whole row red and negative dark green, matching the legend under the
        // grid; zero keeps the default colour.
        if (c != 0)
            for (QStandardItem *x : linha) x->setForeground(c > 0 ? QColor(Qt::red) : QColor(Qt::darkGreen));
        // These indexes follow the titles set in the constructor: 16 is the previous cost, 18 and
        // 19 the two tax credits, 24 the current sale price.
        linha[16]->setBackground(palette().button());
        linha[18]->setBackground(QColor(0xc0, 0xdc, 0xc0));
        linha[19]->setBackground(QColor(0xc0, 0xdc, 0xc0));
        linha[24]->setBackground(QColor(0xb9, 0xd1, 0xea));
        m_itens->appendRow(linha);
    }
}

// Changes the list and the grid cell together. Liberar and ImprimirSugestao take the marks from
// m_dm, so changing the cell alone would have no effect on them.
void TFormAtuEntr::MarcarNota(int linha, bool marcada)
{
    if (linha < 0 || linha >= m_dm.Notas.size()) return;
    m_dm.Notas[linha].Marcada = marcada;
    m_notas->item(linha, 0)->setText(marcada ? QStringLiteral("X") : QString());
}

void TFormAtuEntr::MarcarTodas()
{
    // One unmarked invoice is enough to mark them all; only a fully marked list is cleared. With 2
    // of 3 marked, the first click marks the third and the next one removes all three marks.
    bool todas = true;
    for (const TNotaAtuEntr &n : m_dm.Notas) todas = todas && n.Marcada;
    for (int i = 0; i < m_dm.Notas.size(); ++i) MarcarNota(i, !todas);
}

// Asks once or twice, then releases the marked invoices and reads the list again. Any answer other
// than Yes ends it before anything is written.
void TFormAtuEntr::Liberar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!cbAtualizarCustos->isChecked() &&
        MostrarMensagem(QStringLiteral("A opção ") + cbAtualizarCustos->text() + QStringLiteral(" está desmarcada.\r\n") +
                            QStringLiteral("Dessa forma apenas o estoque será atualizado, o custo do produto será mantido.\r\n") +
                            QStringLiteral("Tem certeza que deseja liberar a(s) nota(s) selecionada(s) sem atualizar o custo?"),
                        tmConfirmacao) != mrYes)
        return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente liberar o estoque dos produtos?"), tmConfirmacao) != mrYes) return;
    try {
        // Raised inside the try on purpose of control flow: the handler below refreshes the list
        // and shows this text the same way as a refusal that comes from the release itself.
        if (m_dm.Marcadas().isEmpty()) throw Excecao(QStringLiteral("Marque as entradas que serão liberadas."));
        QList<TNotaAtuEntr> puladas;
        {
            // The constructor shows the wait window and locks the controls, the destructor undoes
            // both. Since the destructor also runs when Liberar throws, the window cannot stay
            // locked, and the wait window is gone before either message appears.
            struct Processando {
                TFormAtuEntr *f;
                explicit Processando(TFormAtuEntr *j) : f(j)
                {
                    MostrarAguarde(agProcessando);
                    f->habilitarBotoes(true);
                }
                ~Processando()
                {
                    f->habilitarBotoes(false);
                    FecharAguarde();
                }
            } processando(this);
            puladas = m_dm.Liberar(cbAtualizarCustos->isChecked());
        }
        MostrarMensagem(QStringLiteral("Estoque liberado!"), tmInformacao);
        // The supplier was just cleared, so the new selection runs without it but with the same
        // dates and status as before.
        limparTela();
        Selecionar();
        // an invoice another user released meanwhile was not released again
        if (!puladas.isEmpty()) MostrarMensagem(TDMAtuEntr::MensagemNaoLiberadas(puladas), tmAdvertencia);
    } catch (const Excecao &e) {
        // the list read again before the message
        Selecionar();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Prints from the marked invoices; the highlighted row alone is not enough. The report takes a
// single invoice code, that of the first marked one.
void TFormAtuEntr::ImprimirSugestao()
{
    const QList<TNotaAtuEntr> marcadas = m_dm.Marcadas();
    if (marcadas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos uma entrada."), tmInformacao);
        return;
    }
    // The check box only swaps the report; both reports receive the same company and invoice
    // parameters.
    TRelatorioVisualizador r(chkLevantamentoST->isChecked() ? QStringLiteral("zb_levantamento_st") : QStringLiteral("zb_sugestao_preco"));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), EmpresaAtual);
    r.AdicionarParametroInteiro(QStringLiteral("P_NFCOD"), marcadas.first().Codigo);
    r.Visualizar(frVisualizar);
}
