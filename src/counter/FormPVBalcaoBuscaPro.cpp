/*
 * Shows and searches a product list that lives outside the window, in the object
 * DMPVBalcaoBuscaPro() returns, so rows, check marks and last column survive from one window to
 * the next. The constructor closes that list when the order context differs, Exibir loads it if it
 * is closed or a code search is pending, and done stores the column for the next opening. Keys in
 * the grid pass through eventFilter to dm.Teclar, whose answer decides between redrawing,
 * inserting and closing. GradeBuscaBalcao, also used by the order search, builds the grid.
 */
#include "counter/FormPVBalcaoBuscaPro.h"

#include "framework/crud/BarraStatus.h"
#include "framework/forms/Mensagem.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Decides whether the loaded list may be reused. A new context field that affects prices must be
// compared here too, or the rows of another order would stay on screen.
bool MesmoContextoBuscaPro(const TContextoBuscaPro &a, const TContextoBuscaPro &b)
{
    return a.empresa == b.empresa && a.cliente == b.cliente && a.rca == b.rca && a.plano == b.plano && a.cobranca == b.cobranca;
}

// The case numbers must follow the order of ColunasBuscaPro(), which gives the titles and
// alignment for the same index. Moving a column there without moving it here puts values under the
// wrong title.
QString TextoCelulaBuscaPro(const TLinhaBuscaPro &l, int coluna)
{
    switch (coluna) {
    case 0: return QString::number(l.procod);
    case 1: return l.proref;
    case 2: return l.uvecodbar;
    case 3: return l.prodes;
    case 4: return l.uvedes;
    case 5: return l.vlven.paraTextoBR(2);
    case 6: return l.vlvenunit.paraTextoBR(2);
    case 7: return l.percdesc.paraTextoBR(2);
    case 8: return l.estdisp.paraTextoBR(0);
    case 9: return l.estqtdecont.paraTextoBR(0);
    default: return {};
    }
}

// cor goes into the style sheet as it is, so it must be a colour a style sheet understands, such
// as "#0000FF".
QLabel *LegendaBuscaPro(QWidget *pai, const char *texto, const QString &cor)
{
    auto *l = new QLabel(QString::fromUtf8(texto), pai);
    l->setStyleSheet(QStringLiteral("color: white; background: %1; padding: 2px;").arg(cor));
    return l;
}

} // namespace

// janela becomes both parent and event filter: it owns the grid and sees its keys before the grid
// does, so its eventFilter must pass on what it does not use.
QTableWidget *GradeBuscaBalcao(QDialog *janela, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), janela);
    g->setObjectName(QStringLiteral("DBGridB"));
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    // A double click chooses a row and typed characters form the search, so neither may open a
    // cell editor.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->installEventFilter(janela);
    return g;
}

TFormPVBalcaoBuscaPro::TFormPVBalcaoBuscaPro(const TContextoBuscaPro &contexto, std::function<void(const TLinhaBuscaPro &)> insere, QWidget *pai)
    : QDialog(pai), m_insere(std::move(insere))
{
    setObjectName(QStringLiteral("FormPVBalcaoBuscaPro"));
    setWindowTitle(QStringLiteral("Busca Produto Balcão [v23.03.23.01]"));
    TDMPVBalcaoBuscaPro &dm = DMPVBalcaoBuscaPro();
    // The comparison must come before the new context is stored. If only the client changed, the
    // list is closed here and Exibir then finds it closed and loads it again.
    if (!MesmoContextoBuscaPro(dm.contexto, contexto)) dm.Fechar();   // another order's prices
    dm.contexto = contexto;
    // Matches none of the columns 0 to 9 that have cell text, so while it stands a title click
    // counts as a new column in ClicarTitulo.
    dm.UltimaColunaPesquisa = 10;

    auto *v = new QVBoxLayout(this);
    auto *legendas = new QHBoxLayout;
    legendas->addWidget(LegendaBuscaPro(this, "Promoção", QStringLiteral("#0000FF")));
    legendas->addWidget(LegendaBuscaPro(this, "Campanha", QStringLiteral("#008080")));
    legendas->addWidget(LegendaBuscaPro(this, "Brinde", QStringLiteral("#008000")));
    legendas->addWidget(LegendaBuscaPro(this, "%Desc Flexível", palette().color(QPalette::WindowText).name()));
    legendas->addWidget(LegendaBuscaPro(this, "Sem estoque", QStringLiteral("#800000")));
    cbSemEstoque = new QCheckBox(QStringLiteral("Sem estoque"), this);
    cbSemEstoque->setObjectName(QStringLiteral("cbSemEstoque"));
    // The marks are restored before toggled is connected; otherwise opening the window with the
    // box marked would already start a reload.
    cbSemEstoque->setChecked(dm.semEstoque);
    cbPromocao = new QCheckBox(QStringLiteral("Promoção"), this);
    cbPromocao->setObjectName(QStringLiteral("cbPromocao"));
    cbPromocao->setChecked(dm.promocao);
    legendas->addWidget(cbSemEstoque);
    legendas->addWidget(cbPromocao);
    legendas->addStretch();
    v->addLayout(legendas);

    QStringList titulos;
    for (const auto &c : ColunasBuscaPro()) titulos << QString::fromUtf8(c.titulo);
    DBGridB = GradeBuscaBalcao(this, titulos);
    DBGridB->setColumnWidth(3, 320);
    v->addWidget(DBGridB, 1);

    StatusBar1 = new TBarraStatus(this, {300, 150, 200});
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->definirTextoPainel(0, QStringLiteral("Busca por CÓDIGO:"));
    StatusBar1->definirTextoPainel(2, QStringLiteral("F5 para recarregar busca."));
    v->addWidget(StatusBar1);

    connect(DBGridB, &QTableWidget::currentCellChanged, this, [this](int, int coluna, int, int anterior) {
        if (coluna >= 0 && coluna != anterior) EntrarColuna(coluna);
    });
    connect(DBGridB, &QTableWidget::cellDoubleClicked, this, [this] { InsereItem(); });
    connect(DBGridB->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ClicarTitulo(c); });
    connect(cbSemEstoque, &QCheckBox::toggled, this, [this](bool marcado) {
        // The mark is stored first, because the reload works on the shared object and not on the
        // check box.
        DMPVBalcaoBuscaPro().semEstoque = marcado;
        Recarregar();
    });
    // "Promoção" takes effect on the next search
    connect(cbPromocao, &QCheckBox::toggled, this, [](bool marcado) { DMPVBalcaoBuscaPro().promocao = marcado; });

    // Runs from Exibir to done. QApplication::alert has an effect only while the window is not the
    // active one.
    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { QApplication::alert(this, 300); });
    resize(1100, 600);
}

// Only records the request. Exibir acts on it, so the call has to come before the window is shown.
void TFormPVBalcaoBuscaPro::DefinirBuscaCodigo(const QString &coluna, const QString &valor)
{
    DMPVBalcaoBuscaPro().DefinirBuscaCodigo(coluna, valor);
}

// Until a column has been entered m_colunaAtual is -1, and column 3, the product description,
// stands in.
int TFormPVBalcaoBuscaPro::ColunaAtual() const { return m_colunaAtual < 0 ? 3 : m_colunaAtual; }

// Text typed for one column is dropped on entering another, both in the shared object and in the
// status bar. An index outside the columns is ignored.
void TFormPVBalcaoBuscaPro::EntrarColuna(int coluna)
{
    const auto &colunas = ColunasBuscaPro();
    if (coluna < 0 || coluna >= int(colunas.size())) return;
    m_colunaAtual = coluna;
    DMPVBalcaoBuscaPro().digitado.clear();
    StatusBar1->definirTextoPainel(0, QStringLiteral("Busca por ") + QString::fromUtf8(colunas[size_t(coluna)].titulo).toUpper() + u':');
    StatusBar1->definirTextoPainel(1, QString());
    // This emits currentCellChanged, which calls EntrarColuna again. Going from column 3 to 1, the
    // second call finds column 1 already current and stops there. With no current row, -1 is
    // raised to row 0.
    if (DBGridB->currentColumn() != coluna) DBGridB->setCurrentCell(std::max(0, DBGridB->currentRow()), coluna);
}

void TFormPVBalcaoBuscaPro::MostrarLista()
{
    const auto &linhas = DMPVBalcaoBuscaPro().linhas();
    DBGridB->setUpdatesEnabled(false);
    const int coluna = ColunaAtual();
    {
        // Without the blocker, setRowCount and setCurrentCell could reach EntrarColuna through
        // currentCellChanged and empty the typed text that the search has just used.
        const QSignalBlocker bloqueio(DBGridB);
        DBGridB->setRowCount(int(linhas.size()));
        for (int r = 0; r < int(linhas.size()); ++r) {
            const TLinhaBuscaPro &l = linhas[size_t(r)];
            const int rgb = CorLinhaBuscaPro(l);
            // A negative value means no colour of its own, so the window's text colour is used.
            // Otherwise the alpha bits are added: 0x0000FF becomes 0xFF0000FF, an opaque blue.
            const QColor cor = rgb < 0 ? palette().color(QPalette::WindowText) : QColor::fromRgb(QRgb(0xFF000000u | unsigned(rgb)));
            for (int c = 0; c < DBGridB->columnCount(); ++c) {
                auto *item = new QTableWidgetItem(TextoCelulaBuscaPro(l, c));
                item->setForeground(cor);
                if (!ColunasBuscaPro()[size_t(c)].texto) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                DBGridB->setItem(r, c, item);
            }
        }
        // The cursor returns to the first row after each redraw, in the column in use.
        if (!linhas.empty()) DBGridB->setCurrentCell(0, coluna);
    }
    DBGridB->setUpdatesEnabled(true);
}

void TFormPVBalcaoBuscaPro::Recarregar()
{
    TDMPVBalcaoBuscaPro &dm = DMPVBalcaoBuscaPro();
    dm.digitado.clear();
    StatusBar1->definirTextoPainel(1, QString());
    try {
        dm.RecarregarBusca(QStringLiteral("%"));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    MostrarLista();
}

void TFormPVBalcaoBuscaPro::InsereItem()
{
    const auto &linhas = DMPVBalcaoBuscaPro().linhas();
    const int r = DBGridB->currentRow();
    if (linhas.empty() || r < 0 || r >= int(linhas.size())) return;
    // A copy, so that a change to the shared list while m_insere runs cannot alter the row handed
    // over.
    const TLinhaBuscaPro linha = linhas[size_t(r)];
    // The destructor empties the typed text after m_insere, even when it throws, so the next
    // product starts with a new search.
    struct LimparDigitado {
        TBarraStatus *barra;
        ~LimparDigitado()
        {
            DMPVBalcaoBuscaPro().digitado.clear();
            barra->definirTextoPainel(1, QString());
        }
    } limpar{StatusBar1};
    if (m_insere) m_insere(linha);
}

void TFormPVBalcaoBuscaPro::ClicarTitulo(int coluna)
{
    TDMPVBalcaoBuscaPro &dm = DMPVBalcaoBuscaPro();
    // Read first, while ColunaAtual() is still the column the text was typed for; EntrarColuna at
    // the end empties that text.
    const QString padrao = dm.PadraoDigitado(ColunaAtual());
    if (coluna != dm.UltimaColunaPesquisa) dm.BuscarPorColuna(coluna);
    dm.Reabrir(padrao);
    // Set before MostrarLista, which places the cursor on ColunaAtual().
    m_colunaAtual = coluna;
    MostrarLista();
    EntrarColuna(coluna);
}

bool TFormPVBalcaoBuscaPro::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != DBGridB || evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    auto *k = static_cast<QKeyEvent *>(evento);
    if (k->key() == Qt::Key_F5) {
        Recarregar();
        return true;
    }
    // cursor keys move in the grid as usual
    QChar tecla;
    // Teclar takes one character, so the control keys are turned into theirs. Keys without a
    // printable character, such as the arrows, go on to the grid.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tecla = u'\r';
    else if (k->key() == Qt::Key_Escape) tecla = QChar(27);
    else if (k->key() == Qt::Key_Backspace) tecla = u'\b';
    else if (!k->text().isEmpty() && k->text()[0].isPrint()) tecla = k->text()[0];
    else return QDialog::eventFilter(objeto, evento);

    TDMPVBalcaoBuscaPro &dm = DMPVBalcaoBuscaPro();
    try {
        switch (dm.Teclar(tecla, ColunaAtual())) {
        case TeclaBuscaPro::Ignorada: break;
        case TeclaBuscaPro::Digitada: StatusBar1->definirTextoPainel(1, dm.digitado); break;
        case TeclaBuscaPro::Buscou:
            StatusBar1->definirTextoPainel(1, dm.digitado);
            MostrarLista();
            break;
        case TeclaBuscaPro::Inserir: InsereItem(); break;
        case TeclaBuscaPro::Fechar: reject(); break;
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // The key counts as used even when ignored or failed, so the grid does not start its own
    // keyboard search.
    return true;
}

void TFormPVBalcaoBuscaPro::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Exibir();
}

// A closed list is loaded and starts on column 3; an open one with a code search pending is loaded
// again and starts on column 1; otherwise list and last column stay. The column is assigned after
// the load, so a failed load keeps the last one.
void TFormPVBalcaoBuscaPro::Exibir()
{
    TDMPVBalcaoBuscaPro &dm = DMPVBalcaoBuscaPro();
    int coluna = dm.UltimaColunaBusca;
    try {
        if (!dm.aberta()) {
            dm.RecarregarBusca(QStringLiteral("%"));
            coluna = 3;
        } else if (!dm.ValorBuscaCodigo().isEmpty()) {
            dm.RecarregarBusca(QStringLiteral("%"));
            coluna = 1;
        }
    } catch (const Excecao &erro) {
        MostrarMensagem(erro.mensagem(), tmAdvertencia);
    }
    m_colunaAtual = coluna;
    MostrarLista();
    EntrarColuna(coluna);
    DBGridB->setFocus();
    Timer1->start();
}

// accept and reject both end here, so the timer stops and the column is stored however the window
// closes.
void TFormPVBalcaoBuscaPro::done(int r)
{
    Timer1->stop();
    DMPVBalcaoBuscaPro().UltimaColunaBusca = ColunaAtual();
    DMPVBalcaoBuscaPro().PesquisaDecrescente = false;
    QDialog::done(r);
}
