/*
 * Runs the production entry as a two-state screen over one TEntradaProducao, m_e. tbNovoClick
 * loads an open order and switches to entry, while tbBuscarClick loads a produced one to view,
 * reverse or print. Typed cells and lots change m_e first and the grids are then redrawn from it;
 * the observation is the exception, read back from its box at save time. An order is loaded before
 * HabilitarEntrada is called, because the button states depend on it. EntradaProducao does the
 * saving and the reversal, and the order is then loaded again.
 */
#include "production/entry/window/FormNFEP.h"

#include "production/JanelasProducao.h"
#include "framework/grid/EditorCelula.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/Sessao.h"
#include "production/entry/window/FormNFEPCalc.h"
#include "production/orders/ImpressoesProducao.h"
#include "shell/DespachoRotinas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace jp = JanelasProducao;

namespace {

// The order must match the header labels in criarTela and the texts built in mostrarItens. Columns
// from cCusto on hold numbers and are right-aligned; cColunas is the column count, so it stays
// last.
enum { cCodigo, cProduto, cEmbalagem, cReferencia, cCusto, cSolicitada, cJaProd, cRestante, cQtde, cPerda, cColunas };

// Two decimals are for display: a calculated quantity of 2,3333 stays whole in the entry and shows
// as 2,33.
QString Qt2NFEP(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// Reads a quantity typed with a decimal comma. Dots are dropped as thousands separators, so
// "1.234,50" is parsed as "1234,50". Empty text counts as zero and succeeds; unreadable or
// negative text returns false, and the caller must then not use d.
bool LerQuantidadeNFEP(const QString &texto, Decimal &d)
{
    QString t = texto.trimmed();
    t.remove(u'.');
    if (t.isEmpty()) {
        d = Decimal(0);
        return true;
    }
    return Decimal::tentarLer(t, d) && !d.negativo();
}

// Marks the items whose stored, current and lost quantities add up to the quantity ordered.
const QColor kVerdeNFEP(0, 128, 0);

} // namespace

// The widgets must exist before HabilitarEntrada runs, since it sets their state and redraws the
// grid. The window starts in browse mode with a blank entry.
TFormNFEP::TFormNFEP(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormNFEP"));
    setWindowTitle(QStringLiteral("Entrada de Produção"));
    definirKeyPreview(true);
    criarTela();
    HabilitarEntrada(true);
    // Esc gives the entry being typed up after the question; closing asks to save it first
    declararEdicaoRegistro({.editando = [this] { return m_entrada; },
                            .gravar = [this] {
                                // tbGravarClick reports its own refusals and returns nothing, so
                                // success is read from the mode: m_entrada is still true when a
                                // check, the question or the save itself stopped it.
                                tbGravarClick();
                                return !m_entrada;
                            },
                            .desistir = [this] {
                                // The entry is replaced by a blank one before the redraw, so
                                // neither the typed quantities nor the order stay on screen, and
                                // the buttons that need a loaded order end up disabled.
                                m_e = TEntradaProducao();
                                mostrar();
                                HabilitarEntrada(true);
                            }});
    for (const char *b : {"tbGravar", "tbExcluir", "tbImprimir"})
        if (QToolButton *t = BotaoBarra(this, QString::fromLatin1(b))) t->setEnabled(false);
}

// Builds the widgets and wires their events. No order is read here, and the lookup and grid
// handlers look at m_e and m_entrada when they fire, so they follow the order and the mode of that
// moment.
void TFormNFEP::criarTela()
{
    auto *l = new QVBoxLayout(corpo());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoGravar, {"tbExcluir", "Excluir", "Estorna a entrada de produção"},
                                           {"tbImprimir", "&Imprimir", "Imprime a entrada de produção"}, BotaoBuscar, SeparadorBarra, BotaoSair}));
    LigarBotoesBarra<TFormNFEP>(this, {{"tbNovo", &TFormNFEP::tbNovoClick},
                                       {"tbGravar", &TFormNFEP::tbGravarClick},
                                       {"tbExcluir", &TFormNFEP::tbExcluirClick},
                                       {"tbImprimir", &TFormNFEP::tbImprimirClick},
                                       {"tbBuscar", &TFormNFEP::tbBuscarClick}});
    if (QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"))) connect(sair, &QToolButton::clicked, this, &QWidget::close);
    for (const char *nome : {"tbImprimir", "tbBuscar"})
        if (QToolButton *b = BotaoBarra(this, QString::fromLatin1(nome))) declararSemGravacao(b);
    auto *titulo = new QLabel(kTituloEntradaProducao, corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    l->addWidget(titulo);

    auto *gop = new QGroupBox(QStringLiteral("Ordem de Produção"), corpo());
    auto *h = new QHBoxLayout(gop);
    EditCod = jp::Edit(gop, "EditCod", true);
    EditDtLanc = jp::Edit(gop, "EditDtLanc", true);
    EditFunc = jp::Edit(gop, "EditFunc", true);
    h->addWidget(new QLabel(QStringLiteral("Código"), gop));
    h->addWidget(EditCod);
    h->addWidget(new QLabel(QStringLiteral("Dt. Lanc."), gop));
    h->addWidget(EditDtLanc);
    h->addWidget(new QLabel(QStringLiteral("Funcionário"), gop));
    h->addWidget(EditFunc, 1);
    l->addWidget(gop);

    auto *gpro = new QGroupBox(QStringLiteral("Produtos"), corpo());
    gpro->setObjectName(QStringLiteral("GroupProdutos"));
    auto *vp = new QVBoxLayout(gpro);
    GridItens = new QTableWidget(0, cColunas, gpro);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Referência"),
                                          QStringLiteral("Custo Cont."), QStringLiteral("Qtde. Solicitada"), QStringLiteral("Qtde Já Prod."),
                                          QStringLiteral("Qtde. Restante"), QStringLiteral("Qtde"), QStringLiteral("Qtde. Perda")});
    GridItens->verticalHeader()->hide();
    // Any trigger may open the editor, but mostrarItens gives the editable flag to the two
    // quantity columns alone, and just where something remains to be produced.
    GridItens->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // the quantities are typed over in the grids' cell editor: digits and a comma
    if (TEditorCelulaGrade *editor = UsarEditorCelula(GridItens))
        for (int c : {int(cQtde), int(cPerda)}) editor->definirColunaNumerica(c);
    vp->addWidget(GridItens);
    l->addWidget(gpro, 2);
    l->addWidget(new QLabel(QStringLiteral("Observação"), corpo()));
    Mobs = new QPlainTextEdit(corpo());
    Mobs->setObjectName(QStringLiteral("Mobs"));
    Mobs->setMaximumHeight(60);
    l->addWidget(Mobs);

    GroupLotes = new QGroupBox(QStringLiteral("Lotes"), corpo());
    GroupLotes->setObjectName(QStringLiteral("GroupLotes"));
    auto *gl = new QGridLayout(GroupLotes);
    EditLote = jp::Edit(GroupLotes, "EditLote");
    bbLote = new QToolButton(GroupLotes);
    bbLote->setObjectName(QStringLiteral("bbLote"));
    bbLote->setText(QStringLiteral("..."));
    bbNovoLote = new QToolButton(GroupLotes);
    bbNovoLote->setObjectName(QStringLiteral("bbNovoLote"));
    bbNovoLote->setText(QStringLiteral("+"));
    declararSemGravacao(bbNovoLote);
    EditLoteDes = jp::Edit(GroupLotes, "EditLoteDes", true);
    EditQtdeLote = jp::Edit(GroupLotes, "EditQtdeLote");
    TCompCtrl::Create(EditQtdeLote)->SomenteValorDecimal();
    gl->addWidget(new QLabel(QStringLiteral("Lote"), GroupLotes), 0, 0);
    gl->addWidget(EditLote, 1, 0);
    gl->addWidget(bbLote, 1, 1);
    gl->addWidget(bbNovoLote, 1, 2);
    gl->addWidget(EditLoteDes, 1, 3);
    gl->addWidget(new QLabel(QStringLiteral("Qtde."), GroupLotes), 0, 4);
    gl->addWidget(EditQtdeLote, 1, 4);
    GridLotes = new QTableWidget(0, 5, GroupLotes);
    GridLotes->setObjectName(QStringLiteral("GridLotes"));
    GridLotes->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Lote"), QStringLiteral("Partida"), QStringLiteral("Qtde. já Prod."), QStringLiteral("Qtde.")});
    GridLotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLotes->verticalHeader()->hide();
    gl->addWidget(GridLotes, 2, 0, 1, 5);
    l->addWidget(GroupLotes, 1);

    // The statement is built at each search, so the lots offered belong to the product of the row
    // current at that time. With no item loaded the filter uses product 0. Type 1 looks up the
    // description of one code; the other case lists lots by description.
    TCriadorLookup::Create(EditLote, {EditLoteDes}, bbLote, [this](QWidget *, int tipo, QString &sql) {
        const int k = itemAtual();
        const QString produto = QString::number(k >= 0 ? m_e.itens[k].procod : 0);
        sql = tipo == 1 ? QStringLiteral("select lotedes as Descrição from lote where lotecod = :0       and loteprocod = ") + produto
                        : QStringLiteral("select lotecod as Código,lotedes as Descrição,lotepartida as Partida,       lotedtfab as Fabricacao,"
                                         "lotedtvenc as Vencimento from lote where Cast(lotedes as varchar(100)) like :0 and loteprocod = ")
                              + produto + QStringLiteral(" order by Descrição");
    });
    // Leaving the lot field asks about a lot already in the entry, but not while browsing or while
    // the description is still blank.
    connect(EditLote, &QLineEdit::editingFinished, this, [this] {
        if (m_entrada && !EditLoteDes->text().isEmpty()) VerificarLoteExistente();
    });
    DeclararEnterProprio(EditQtdeLote);
    InstalarRotinaTecla(EditQtdeLote, [this](QChar &t) {
        if (t == u'\r' || t == u'\n') {
            // Clearing the character consumes the Enter, which here adds the lot instead of acting
            // as an ordinary key.
            t = QChar();
            ExecutarTratandoExcecao([this] { IncluirLote(); });
        }
    });
    connect(bbNovoLote, &QToolButton::clicked, this, [] { ExecutarTratandoExcecao([] { AbrirRotinaPorChave(QStringLiteral("formlote")); }); });
    // Redrawing moves the current cell too. m_mostrando keeps those moves from refreshing the lots
    // in the middle of it; mostrarItens refreshes them once at its end.
    connect(GridItens, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_mostrando) mostrarLotes();
    });
    // mostrarItens fills cells as well, and this signal would take them for typing without the
    // m_mostrando test.
    connect(GridItens, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (m_mostrando || !m_entrada) return;
        // the grid is redrawn after the edit has finished, never inside it
        if (QTableWidgetItem *i = GridItens->item(linha, coluna)) {
            // The text is copied because the redraw replaces every item of the grid, so a pointer
            // kept for the queued call could be dangling by then.
            const QString texto = i->text();
            QMetaObject::invokeMethod(this, [this, linha, coluna, texto] { EditarCelula(linha, coluna, texto); }, Qt::QueuedConnection);
        }
    });
    InstalarRotinaTecla(GridItens, [this](QChar &t) {
        if (t == u' ' && GridItens->currentColumn() == cJaProd) {
            t = QChar();
            ExecutarTratandoExcecao([this] { AbrirCalculadora(GridItens->currentRow()); });
        }
    });
}

void TFormNFEP::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // Applies the current mode again instead of forcing browse, so showing the window does not
    // drop an entry in progress.
    HabilitarEntrada(!m_entrada);
    EditCod->setFocus();
}

// Index into m_e.itens of the item the lot panel works on: the grid's current row if it is valid,
// otherwise the first item, or -1 for an entry without items. The range check matters because m_e
// can be replaced before the grid is redrawn.
int TFormNFEP::itemAtual() const
{
    const int r = GridItens->currentRow();
    return r >= 0 && r < m_e.itens.size() ? r : (m_e.itens.isEmpty() ? -1 : 0);
}

// Switches between browse and entry; m_entrada is the opposite of the argument. It reads the
// number and status of the loaded order, so call it after CarregarOrdem, which leaves the mode
// alone.
void TFormNFEP::HabilitarEntrada(bool browse)
{
    m_entrada = !browse;
    const auto habilitar = [this](const char *b, bool h) {
        if (QToolButton *t = BotaoBarra(this, QString::fromLatin1(b))) t->setEnabled(h);
    };
    habilitar("tbNovo", browse && permiteAcao(TDireito::Incluir));
    // Reversal is offered for a loaded order in status PD, outside entry and with the delete
    // right; tbExcluirClick checks these again when clicked.
    habilitar("tbExcluir", browse && m_e.opcod > 0 && m_e.opsta == QLatin1String("PD") && permiteAcao(TDireito::Excluir));
    habilitar("tbBuscar", browse);
    habilitar("tbImprimir", browse && m_e.opcod > 0);
    habilitar("tbGravar", !browse);
    bbLote->setEnabled(!browse);
    bbNovoLote->setEnabled(!browse);
    EditLote->setReadOnly(browse);
    EditQtdeLote->setReadOnly(browse);
    Mobs->setReadOnly(browse);
    // Which cells can be edited, and their background, depend on the mode, so the grid has to be
    // redrawn with it.
    mostrarItens();
}

// Replaces the whole entry, including anything typed and not saved; zero or a negative number
// gives a blank one. If Abrir raises, the assignment never happens and the previous entry stays.
void TFormNFEP::CarregarOrdem(int opcod)
{
    m_e = opcod > 0 ? EntradaProducao::Abrir(opcod, EmpresaAtual) : TEntradaProducao();
    mostrar();
}

// Redraws everything from m_e. The observation box is overwritten too, so text typed there and not
// yet copied to m_e.obs is lost; edits of cells call mostrarItens instead and leave it alone.
void TFormNFEP::mostrar()
{
    EditCod->setText(m_e.opcod > 0 ? QString::number(m_e.opcod) : QString());
    EditDtLanc->setText(m_e.opcadhorario.isValid() ? m_e.opcadhorario.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString());
    EditFunc->setText(m_e.funcionario);
    Mobs->setPlainText(m_e.obs);
    mostrarItens();
}

// Rebuilds every row of the item grid from m_e, with m_mostrando set so that the grid's signals
// are ignored meanwhile.
void TFormNFEP::mostrarItens()
{
    m_mostrando = true;
    // Taken before the row count changes, so the user's row can be selected again after the
    // redraw.
    const int atual = GridItens->currentRow();
    GridItens->setRowCount(int(m_e.itens.size()));
    for (int r = 0; r < m_e.itens.size(); ++r) {
        const TItemEntradaProducao &i = m_e.itens[r];
        const QStringList textos = {QString::number(i.procod), i.prodes, i.uvedes, i.proref, Qt2NFEP(i.custo), Qt2NFEP(i.opiqtde), Qt2NFEP(i.ateAnterior),
                                    Qt2NFEP(i.restante()), Qt2NFEP(i.qtde), Qt2NFEP(i.opiqtdeperda)};
        // restante() counts what was stored at loading, not what is being typed. With 10 ordered,
        // 4 produced and 1 lost before, 5 remain and the cells stay editable even after 5 is
        // typed, so the figure can still be corrected.
        const bool editavel = m_entrada && i.restante() > Decimal(0);
        for (int c = 0; c < cColunas; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            if (c >= cCusto) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if ((c == cQtde || c == cPerda) && editavel) f |= Qt::ItemIsEditable;
            item->setFlags(f);
            // Unlike the remaining quantity, this follows the typing: 10 ordered, 4 produced
            // before, 5 now and a total loss of 1 turn the row green.
            item->setForeground(i.completa() ? kVerdeNFEP : QColor(Qt::black));
            if (c == cQtde || c == cPerda) item->setBackground(m_entrada ? QColor(Qt::white) : CorInfoBk);
            GridItens->setItem(r, c, item);
        }
    }
    // Falls back to the first row when the old one no longer exists, as after loading an order
    // with fewer items.
    if (!m_e.itens.isEmpty()) GridItens->setCurrentCell(atual >= 0 && atual < m_e.itens.size() ? atual : 0, cQtde);
    m_mostrando = false;
    mostrarLotes();
}

// Shows the lots of the current item, and hides the whole panel when its product has no lot
// control.
void TFormNFEP::mostrarLotes()
{
    const int k = itemAtual();
    const bool lote = k >= 0 && m_e.itens[k].controlaLote;
    GroupLotes->setVisible(lote);
    // Pointers into m_e.lotes, valid because the list is not changed before this method ends; they
    // must not be kept longer.
    QList<const TLoteEntradaProducao *> lotes;
    if (k >= 0 && m_e.itens[k].procod > 0 && m_e.itens[k].uvecod > 0)
        for (const TLoteEntradaProducao &l : m_e.lotes)
            if (l.procod == m_e.itens[k].procod && l.uvecod == m_e.itens[k].uvecod) lotes << &l;
    GridLotes->setRowCount(int(lotes.size()));
    for (int r = 0; r < lotes.size(); ++r) {
        const TLoteEntradaProducao &l = *lotes[r];
        const QStringList t = {QString::number(l.lotecod), l.lotedes, l.lotepartida, Qt2NFEP(l.qtdeAnterior), Qt2NFEP(l.qtde)};
        for (int c = 0; c < 5; ++c) GridLotes->setItem(r, c, new QTableWidgetItem(t[c]));
    }
}

// Takes a typed quantity or loss into the entry, from the grid or from the calculator. The range
// is checked again because the call from the grid is queued and the entry may have changed
// meanwhile. Whatever the outcome, the grid is redrawn, so refused text gives way to the value
// held in m_e.
void TFormNFEP::EditarCelula(int linha, int coluna, const QString &texto)
{
    if (linha < 0 || linha >= m_e.itens.size() || (coluna != cQtde && coluna != cPerda)) return;
    Decimal d;
    if (!LerQuantidadeNFEP(texto, d)) {
        MostrarMensagem(QStringLiteral("A quantidade deve ser maior que zero!"), tmAdvertencia);
        mostrarItens();
        return;
    }
    TItemEntradaProducao &i = m_e.itens[linha];
    // The new value is stored first so that the sum below can be taken over the item as it would
    // become; this copy undoes it.
    const Decimal antes = coluna == cQtde ? i.qtde : i.opiqtdeperda;
    (coluna == cQtde ? i.qtde : i.opiqtdeperda) = d;
    // The loss is the total so far, so perdaAnterior is not added again. With 10 ordered, 4
    // produced before and a loss of 1, typing 5 gives 10 and is kept, while 6 gives 11 and the
    // previous value returns. Reaching the ordered quantity exactly is allowed.
    if (i.ateAnterior + i.qtde + i.opiqtdeperda > i.opiqtde) {
        MostrarMensagem(QStringLiteral("A quantidade produzida não pode ser maior que a quantidade que se planejava produzir"), tmInformacao);
        (coluna == cQtde ? i.qtde : i.opiqtdeperda) = antes;
    }
    mostrarItens();
}

void TFormNFEP::AbrirCalculadora(int linha)
{
    if (!m_entrada || linha < 0 || linha >= m_e.itens.size()) return;
    TItemEntradaProducao &i = m_e.itens[linha];
    // The calculator looks the packaging up by this code; 0 means none, and it then works with a
    // multiplier of 1.
    const int segmento = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(uvessegcod, 0) from uve where uvecod = :0"), i.uvecod));
    TFormNFEPCalc calc(i.procod, segmento, this);
    if (calc.exec() != QDialog::Accepted || calc.quantidadeCalculada() <= Decimal(0)) return;
    // Passing the result as text through EditarCelula applies the same limit as typing it. Up to
    // four decimals survive the trip, more than the grid displays.
    EditarCelula(linha, cQtde, calc.quantidadeCalculada().paraTextoBR(4, false));
}

// When the typed lot is already in the entry for the current item, asks whether to change or
// remove it. Changing brings its quantity back to the field, and IncluirLote then replaces the
// row. Any other answer leaves the entry as it was.
void TFormNFEP::VerificarLoteExistente()
{
    const int k = itemAtual();
    if (k < 0) return;
    const int idx = m_e.IndiceLote(m_e.itens[k].procod, m_e.itens[k].uvecod, EditLote->text().trimmed().toInt());
    if (idx < 0) return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        EditQtdeLote->setText(FormatarNumero(QStringLiteral("#0.####"), m_e.lotes[idx].qtde));
        EditQtdeLote->setFocus();
    } else if (r == QLatin1String("mrExcluir")) {
        // A lot fed by earlier entries keeps its row and loses just the quantity of this one: 3
        // before and 2 now become 3 and 0. A lot that is new in this entry is removed altogether.
        if (m_e.lotes[idx].qtdeAnterior > Decimal(0)) m_e.lotes[idx].qtde = Decimal(0);
        else m_e.lotes.removeAt(idx);
        EditLote->clear();
        EditLoteDes->clear();
        mostrarLotes();
    }
}

// Adds the typed lot to the current item. Each refusal returns before m_e is touched and leaves
// the fields filled, so the user can correct them.
void TFormNFEP::IncluirLote()
{
    if (EditLote->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Lote."), tmAdvertencia);
        EditLote->setFocus();
        return;
    }
    if (EditQtdeLote->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Quantidade."), tmAdvertencia);
        EditQtdeLote->setFocus();
        return;
    }
    const int k = itemAtual();
    if (!m_entrada || k < 0) return;
    Decimal q;
    if (!LerQuantidadeNFEP(EditQtdeLote->text(), q)) {
        MostrarMensagem(QStringLiteral("A quantidade deve ser maior que zero!"), tmAdvertencia);
        EditQtdeLote->setFocus();
        return;
    }
    EntradaProducao::IncluirLote(m_e, m_e.itens[k], EditLote->text().trimmed().toInt(), q);
    // The fields are emptied and the focus goes back to the lot, ready for the next one of the
    // same item.
    for (QLineEdit *e : {EditLote, EditLoteDes, EditQtdeLote}) e->clear();
    mostrarLotes();
    EditLote->setFocus();
}

// Starts an entry: searches the company's orders in status AA or SP and loads the chosen one.
void TFormNFEP::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_entrada) return;
    ExecutarTratandoExcecao([this] {
        // An unshown field that receives the code picked in the search; giving the search up
        // leaves the current order on screen.
        QLineEdit codigo;
        const QString sql = QStringLiteral("select opcod,opempparcod,pardes as usuario,opcadhorario as DtLanc,opsta as status from op      "
                                           "left join par on (opcadusuparcod = parcod) where cast(opcod as varchar(254)) like :0  and       "
                                           "opsta in ('AA','SP') and       opempparcod = ")
                            + QString::number(EmpresaAtual) + QStringLiteral(" order by opcod desc ");
        if (!PesquisarCodigoSemFonte({&codigo}, {}, sql, false) || codigo.text().toInt() <= 0) return;
        CarregarOrdem(codigo.text().toInt());
        // Entry mode needs a loaded order; without one the window stays in browse.
        if (m_e.opcod > 0) HabilitarEntrada(false);
    });
}

// Checks, confirms and saves the entry. Every early return leaves m_entrada true, so the typed
// data stays and the closing question can tell that nothing was saved.
void TFormNFEP::tbGravarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (!m_entrada) return;
    // The observation is not bound to m_e while it is typed, so it has to be copied before the
    // save.
    m_e.obs = Mobs->toPlainText();
    // The checks run before the question, so nobody confirms an entry that would be refused. All
    // three are evaluated, and the first text that is not empty is the one shown.
    for (const QString &m : {EntradaProducao::ValidarQuantidades(m_e), EntradaProducao::ValidarLotes(m_e), EntradaProducao::ValidarPerdas(m_e)})
        if (!m.isEmpty()) {
            MostrarMensagem(m, tmAdvertencia);
            return;
        }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja efetivar essa ordem de produção?"), tmConfirmacao) != mrYes) return;
    try {
        EntradaProducao::Gravar(m_e, kTituloEntradaProducao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    const int opcod = m_e.opcod;
    // Loading again turns the quantities just saved into the earlier ones and picks up the order's
    // new status, on which the buttons set by the next call depend.
    CarregarOrdem(opcod);
    HabilitarEntrada(true);
    MostrarMensagem(QStringLiteral("Entrada de produção gravada com sucesso!"), tmInformacao);
}

void TFormNFEP::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_entrada || m_e.opcod <= 0) return;
    // The status is read from the database again, because another user may have reversed the order
    // since it was loaded here; the one in m_e would not show that.
    const QString sta = ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod =:0 and opempparcod =:1 "), {m_e.opcod, EmpresaAtual}));
    if (sta.trimmed() != QLatin1String("PD")) {
        MostrarMensagem(kOrdemJaEstornada, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente Estornar essa entrada de produção?"), tmConfirmacao) != mrYes) return;
    try {
        EntradaProducao::Estornar(m_e.opcod, EmpresaAtual, kTituloEntradaProducao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Ordem de Produção estornada com sucesso."), tmInformacao);
    // The reversed order stays on screen with its new status, so HabilitarEntrada no longer offers
    // the reversal.
    CarregarOrdem(m_e.opcod);
    HabilitarEntrada(true);
}

// Finds produced orders of the company that have at least one opmv row, and opens the chosen one
// in browse mode.
void TFormNFEP::tbBuscarClick()
{
    if (m_entrada) return;
    ExecutarTratandoExcecao([this] {
        QLineEdit codigo;
        const QString sql = QStringLiteral("select opcod,opempparcod,pardes as Usuário,opcadhorario from op      left join par on parcod = opcadusuparcod      "
                                           "where cast(opcod as varchar(254)) like :0 and            opsta = 'PD' and            "
                                           "exists (select 1 from opmv where opmvopcod = opcod) and opempparcod=")
                            + QString::number(EmpresaAtual) + QStringLiteral(" order by opcod desc");
        if (!PesquisarCodigoSemFonte({&codigo}, {}, sql, false) || codigo.text().toInt() <= 0) return;
        CarregarOrdem(codigo.text().toInt());
        HabilitarEntrada(true);
    });
}

void TFormNFEP::tbImprimirClick()
{
    // Printing goes by the order number, so it waits until no entry is being typed.
    if (m_entrada || m_e.opcod <= 0) return;
    ExecutarTratandoExcecao([this] { AbrirGerenciadorImpressao(kChaveEntradaProducao, ParametroURL(QStringLiteral("P_OPCOD"), QString::number(m_e.opcod))); });
}

void TFormNFEP::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormNFEP::FormKeyPress(QObject *sender, QChar &tecla)
{
    // These three controls deal with their own keys, such as the Enter that adds a lot and the
    // space that opens the calculator, so the form's handling is skipped while one of them has the
    // focus.
    if (focusWidget() == EditQtdeLote || focusWidget() == Mobs || focusWidget() == GridItens) return;
    TFormBase::FormKeyPress(sender, tecla);
}
