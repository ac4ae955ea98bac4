/*
 * Shows what purchase invoices suggest as new sale prices: the filters choose the invoices, each
 * one is loaded with its items into m_notas, and the current row decides which items the lower
 * grid shows. Row n of the upper grid stands for m_notas[n], so list and grid are filled together
 * and the rows must not be sorted or moved. The marks live only as "X" text in column 0 of that
 * grid. Printing turns the marked rows back into entries of m_notas and prints what was loaded,
 * without querying the invoices again.
 */
#include "purchasing/entry/FormSugestaoPreco.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/output/SaidaTexto.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/NomeEmpresa.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Margins go through here as well as money, so both show two decimals and no unit.
QString moedaSugestao(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// The item is created without an owner; the model takes it over in appendRow. It is not editable,
// so a double click in the check column toggles the mark instead of opening an editor.
QStandardItem *celula(const QString &t, bool direita = false)
{
    auto *i = new QStandardItem(t);
    i->setEditable(false);
    if (direita) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

TFormSugestao_Preco::TFormSugestao_Preco(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormSugestao_Preco"));
    setWindowTitle(QStringLiteral("Sugestão de Preço"));
    // Closing destroys the window, so it has to be created with new and no pointer to it may be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *filtros = new QGridLayout;
    Dinicio = new QDateEdit(this);
    Dinicio->setObjectName(QStringLiteral("Dinicio"));
    Dfim = new QDateEdit(this);
    Dfim->setObjectName(QStringLiteral("Dfim"));
    for (QDateEdit *d : {Dinicio, Dfim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    const auto edit = [this](const char *nome, int largura = 0) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        if (largura) e->setMaximumWidth(largura);
        return e;
    };
    EditForCod = edit("EditForCod", 80);
    EditForDes = edit("EditForDes");
    EditForDes->setReadOnly(true);
    EditLPCod = edit("EditLPCod", 50);
    EditLPCod->setMaxLength(3);
    EditLPDes = edit("EditLPDes");
    EditLPDes->setReadOnly(true);
    EditPerc = edit("EditPerc", 60);
    EditPerc->setText(QStringLiteral("10"));
    // Lets only digits and commas be typed; it does not check that they form a number. The text is
    // handed on as typed to CarregarNotaSugestao.
    EditPerc->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), EditPerc));
    bbFor = new QToolButton(this);
    bbFor->setObjectName(QStringLiteral("bbFor"));
    bbFor->setToolTip(QStringLiteral("Listagem de Fornecedores"));
    bbLP = new QToolButton(this);
    bbLP->setObjectName(QStringLiteral("bbLP"));
    bbLP->setToolTip(QStringLiteral("Listagem de Tipos de Cobrança"));
    cbNaoAtualizadas = new QCheckBox(QStringLiteral("Selecionar somente Entradas não atualizadas"), this);
    cbNaoAtualizadas->setObjectName(QStringLiteral("cbNaoAtualizadas"));
    cbNaoAtualizadas->setChecked(true);
    filtros->addWidget(new QLabel(QStringLiteral("Período"), this), 0, 0);
    filtros->addWidget(Dinicio, 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("a"), this), 0, 2);
    filtros->addWidget(Dfim, 0, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Fornecedor"), this), 1, 0);
    filtros->addWidget(EditForCod, 1, 1);
    filtros->addWidget(bbFor, 1, 2);
    filtros->addWidget(EditForDes, 1, 3, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Livro"), this), 2, 0);
    filtros->addWidget(EditLPCod, 2, 1);
    filtros->addWidget(bbLP, 2, 2);
    filtros->addWidget(EditLPDes, 2, 3, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("% Diferença de custo"), this), 3, 0);
    filtros->addWidget(EditPerc, 3, 1);
    filtros->addWidget(cbNaoAtualizadas, 3, 3, 1, 3);
    layout->addLayout(filtros);
    auto *botoes = new QHBoxLayout;
    const auto botao = [this, botoes](const char *nome, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
        return b;
    };
    tbSelecionar = botao("tbSelecionar", "&Selecionar");
    tbImprimir = botao("tbImprimir", "&Imprimir");
    tbAjuda = botao("tbAjuda", "A&juda");
    tbSair = botao("tbSair", "&Sair");
    botoes->addStretch();
    layout->addLayout(botoes);
    // Column 0 holds the mark. The nine titles follow the order in which Selecionar builds its
    // cells, so a new column has to be added in both places.
    m_notasModelo = new QStandardItemModel(0, 9, this);
    m_notasModelo->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("N.Fiscal"), QStringLiteral("Série"), QStringLiteral("Tipo"),
                                              QStringLiteral("Lançamento"), QStringLiteral("Cód."), QStringLiteral("Fornecedor"), QStringLiteral("Valor"),
                                              QStringLiteral("Operação")});
    // The thirteen titles follow the order of the cells built in mostrarItens.
    m_itensModelo = new QStandardItemModel(0, 13, this);
    m_itensModelo->setHorizontalHeaderLabels({QStringLiteral("Ref"), QStringLiteral("Cod.Pro"), QStringLiteral("Produto"), QStringLiteral("Embalagem"),
                                              QStringLiteral("Mult"), QStringLiteral("Qtde"), QStringLiteral("C.Ant"), QStringLiteral("C.Ent"),
                                              QStringLiteral("PMZ"), QStringLiteral("Mg.Id"), QStringLiteral("Pr.V.Id"), QStringLiteral("Mg.Atual"),
                                              QStringLiteral("Pr.V.At")});
    DBGridNF = new QTableView(this);
    DBGridNF->setObjectName(QStringLiteral("DBGridNF"));
    DBGridNF->setModel(m_notasModelo);
    DBGridNF->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridNFI = new QTableView(this);
    DBGridNFI->setObjectName(QStringLiteral("DBGridNFI"));
    DBGridNFI->setModel(m_itensModelo);
    layout->addWidget(DBGridNF, 1);
    layout->addWidget(DBGridNFI, 2);
    // Nothing can be printed until Selecionar has loaded at least one invoice.
    tbImprimir->setEnabled(false);
    // printing and selecting only read
    declararSemGravacao(tbSelecionar);
    declararSemGravacao(tbImprimir);

    // Edit and button of a pair share one branch, told apart by the control received. With tipo 1
    // the query reads the description of one exact code; otherwise it lists code and description
    // for a like pattern. The supplier list joins forn, so it shows only partners that have a row
    // there.
    const auto sql = [this](QWidget *c, int tipo, QString &s) {
        if (c == EditForCod || c == bbFor)
            s = tipo == 1 ? QStringLiteral("select pardes as Descrição from par where parcod=:0")
                          : QStringLiteral("select forparcod,pardes as Descrição from forn join par on pardes like :0 and forparcod=parcod order by pardes");
        else
            s = tipo == 1 ? QStringLiteral("select lpdes as Descrição from lp where lpcod=:0")
                          : QStringLiteral("select lpcod as Código,lpdes as Descrição from lp where lpdes like :0 order by lpdes");
    };
    TCriadorLookup::Create(EditForCod, {EditForDes}, bbFor, sql);
    TCriadorLookup::Create(EditLPCod, {EditLPDes}, bbLP, sql);
    // The action is captured by value in both closures because f ends with this call while the
    // connection lives on. Running it through ExecutarTratandoExcecao matters because an exception
    // must not escape from a Qt slot.
    const auto acao = [this](QAbstractButton *b, auto f) { connect(b, &QAbstractButton::clicked, this, [this, f] { ExecutarTratandoExcecao([f] { f(); }); }); };
    acao(tbSelecionar, [this] { Selecionar(); });
    acao(tbImprimir, [this] { Imprimir(); });
    acao(tbAjuda, [] { AbrirTopicoAjuda(47); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // Has to come after setModel, which gives the view a new selection model; a connection made to
    // an earlier one would never fire for these rows.
    connect(DBGridNF->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { mostrarItens(); });
    // a selection grid: a double click (or the space bar, eventFilter) in the check column
    // toggles an invoice, a click on that column's title marks or unmarks every one; a plain
    // click marks nothing
    connect(DBGridNF, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0) alternarNota(i.row());
    });
    // Key presses reach the view itself, so the filter is installed on it and not on its viewport.
    DBGridNF->installEventFilter(this);
    DBGridNF->horizontalHeader()->setSectionsClickable(true);
    connect(DBGridNF->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna != 0 || m_notasModelo->rowCount() == 0) return;
        // Marks all unless all are marked already. With three invoices and two marked, the first
        // click marks the third as well and the next click clears the three.
        bool todas = true;
        for (int l = 0; l < m_notasModelo->rowCount(); ++l) todas = todas && m_notasModelo->item(l, 0)->text() == QLatin1String("X");
        for (int l = 0; l < m_notasModelo->rowCount(); ++l) MarcarNota(l, !todas);
    });
    resize(1100, 650);
}

// Both dates go back to the current day of DataHoraServidor on each show, so the period starts as
// a single day.
void TFormSugestao_Preco::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    const QDate hoje = DataHoraServidor().date();
    Dinicio->setDate(hoje);
    Dfim->setDate(hoje);
    Dinicio->setFocus();
}

TFiltroSugestaoPreco TFormSugestao_Preco::filtro() const
{
    TFiltroSugestaoPreco f;
    f.inicio = Dinicio->date();
    f.fim = Dfim->date();
    f.fornecedor = EditForCod->text();
    f.livro = EditLPCod->text();
    f.somenteNaoAtualizadas = cbNaoAtualizadas->isChecked();
    return f;
}

void TFormSugestao_Preco::Selecionar()
{
    const TFiltroSugestaoPreco f = filtro();
    // The period of this click is kept for the report header, so dates edited afterwards do not
    // change what is printed.
    m_inicio = f.inicio;
    m_fim = f.fim;
    // A refusal leaves before the grids are cleared, so the earlier result stays on screen. The
    // box to focus is found by its object name, so the names set in the constructor must agree
    // with those ValidarFiltrosSugestao returns.
    if (const auto recusa = ValidarFiltrosSugestao(f)) {
        MostrarMensagem(recusa->mensagem, tmInformacao);
        if (QWidget *w = findChild<QWidget *>(recusa->caixa)) w->setFocus();
        return;
    }
    // The destructor closes the wait window on every way out, including an exception from a query.
    // It is created after the validation so that it does not cover the refusal message.
    struct Aguarde {
        explicit Aguarde(int f) { MostrarAguarde(f); }
        ~Aguarde() { FecharAguarde(); }
    } aguarde(agProcessando);
    // Removing rows can change the current row and so call mostrarItens while this runs; its range
    // check against m_notas covers that.
    m_notasModelo->removeRows(0, m_notasModelo->rowCount());
    m_itensModelo->removeRows(0, m_itensModelo->rowCount());
    m_notas.clear();
    QVariantList valores;
    // Fills valores along with the text, so it must run before the query is opened with them.
    const QString sql = SQLNotasSugestao(f, EmpresaAtual, valores);
    auto q = AbrirConsulta(sql, QVariant(valores));
    const int livro = f.livro.trimmed().toInt();
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int nfcod = q->inteiro(QStringLiteral("nfcod"));
        // The invoice enters m_notas before its row enters the grid, so a row never lacks its
        // entry. The percentage is read here: changing it later has no effect on the loaded items
        // until the next selection.
        m_notas.append(CarregarNotaSugestao(nfcod, livro, EmpresaAtual, EditPerc->text()));
        m_notasModelo->appendRow({celula(QString()), celula(q->texto(QStringLiteral("nfnum"))), celula(q->texto(QStringLiteral("nfserie")).trimmed()),
                                  celula(q->texto(QStringLiteral("opnftopnfcod"))),
                                  celula(q->valor(QStringLiteral("nfcadhorario")).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))),
                                  celula(q->texto(QStringLiteral("nfparcod"))), celula(q->texto(QStringLiteral("fornecedor"))),
                                  celula(moedaSugestao(q->decimal(QStringLiteral("nfvl"))), true),
                                  celula(q->texto(QStringLiteral("opnfcod")) + QStringLiteral(" - ") + q->texto(QStringLiteral("opnfdes")))});
    }
    tbImprimir->setEnabled(!m_notas.isEmpty());
    // Column 1 is made current, not the check column, so a space bar pressed right after loading
    // does not mark the first invoice.
    if (!m_notas.isEmpty()) DBGridNF->setCurrentIndex(m_notasModelo->index(0, 1));
    // Called directly as well because with no invoices there is no current row to trigger it.
    mostrarItens();
}

// Rebuilds the lower grid from memory, with no query. Without a current row the index is -1, and
// the grid is simply left empty.
void TFormSugestao_Preco::mostrarItens()
{
    m_itensModelo->removeRows(0, m_itensModelo->rowCount());
    const int l = DBGridNF->currentIndex().row();
    if (l < 0 || l >= m_notas.size()) return;
    for (const TItemSugestao &i : m_notas[l].itens) {
        QList<QStandardItem *> linha{celula(i.referencia),
                                     celula(QString::number(i.produto)),
                                     celula(i.descricao),
                                     celula(i.embalagem),
                                     celula(i.multiplicador.paraTexto(), true),
                                     celula(i.quantidade.paraTexto(), true),
                                     celula(moedaSugestao(i.custoEstoque), true),
                                     celula(moedaSugestao(i.custoItem), true),
                                     celula(moedaSugestao(i.pmz), true),
                                     celula(moedaSugestao(i.margemIdeal), true),
                                     celula(moedaSugestao(i.vlVendaIdeal), true),
                                     celula(moedaSugestao(i.margemAtual), true),
                                     celula(moedaSugestao(i.precoAtual), true)};
        // a cost that moved beyond the percentage in red
        for (QStandardItem *c : linha) c->setForeground(i.destacar ? QColor(Qt::red) : QColor(Qt::black));
        m_itensModelo->appendRow(linha);
    }
}

// The event type is tested before the cast, which is valid only for key events. Returning true
// keeps the key from the grid; in other columns the space bar follows its usual path.
bool TFormSugestao_Preco::eventFilter(QObject *objeto, QEvent *evento)
{
    // the space bar in the check column toggles the current invoice (the grid would only select)
    if (objeto == DBGridNF && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space &&
        DBGridNF->currentIndex().isValid() && DBGridNF->currentIndex().column() == 0) {
        alternarNota(DBGridNF->currentIndex().row());
        return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormSugestao_Preco::alternarNota(int linha)
{
    if (linha < 0 || linha >= m_notasModelo->rowCount()) return;
    MarcarNota(linha, m_notasModelo->item(linha, 0)->text() != QLatin1String("X"));
}

// A row outside the grid is ignored. Since the mark is stored nowhere else, a new selection starts
// with none.
void TFormSugestao_Preco::MarcarNota(int linha, bool marcada)
{
    if (linha < 0 || linha >= m_notasModelo->rowCount()) return;
    m_notasModelo->item(linha, 0)->setText(marcada ? QStringLiteral("X") : QString());
}

// Returns row numbers in ascending order, which are also positions in m_notas: marks on rows 0 and
// 2 give 0 and 2.
QList<int> TFormSugestao_Preco::NotasMarcadas() const
{
    QList<int> r;
    for (int l = 0; l < m_notasModelo->rowCount(); ++l)
        if (m_notasModelo->item(l, 0)->text() == QLatin1String("X")) r << l;
    return r;
}

// The issue time is taken at each call, so Imprimir calls this once and all copies carry the same
// moment.
TCabecalhoSugestao TFormSugestao_Preco::cabecalho() const
{
    TCabecalhoSugestao c;
    c.empresa = NomeEmpresa();
    c.livro = EditLPDes->text();
    c.usuario = UsuarioLogado;
    c.inicio = m_inicio;
    c.fim = m_fim;
    c.emissao = DataHoraServidor();
    return c;
}

// Stops without printing when nothing is marked or a choice is cancelled. "MATRICIAL" writes text
// to the chosen port; any other type draws pages.
void TFormSugestao_Preco::Imprimir()
{
    const QList<int> marcadas = NotasMarcadas();
    if (marcadas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Marque as notas que serão impressas."), tmInformacao);
        return;
    }
    QList<TNotaSugestao> notas;
    for (int l : marcadas) notas << m_notas.value(l);
    if (!EscolherTipoImpressora(TipoImpressora, this)) return;
    const TCabecalhoSugestao c = cabecalho();
    if (TipoImpressora == QLatin1String("MATRICIAL")) {
        // An invalid value means no printer was chosen. Otherwise position 0 is the port and
        // position 3 the number of copies.
        const QVariant escolha = SelecionarImpressora();
        if (!escolha.isValid()) return;
        const QVariantList e = escolha.toList();
        const QString porta = e.value(0).toString();
        // A missing or non-numeric count converts to 0 and still prints one copy; 3 prints three.
        const int copias = qMax(1, e.value(3).toInt());
        tbImprimir->setEnabled(false);
        tbSair->setEnabled(false);
        // Restores both buttons even if the printing throws. Locals are destroyed in reverse
        // order, so the wait window closes first and the buttons come back after it.
        struct Reabilita {
            TFormSugestao_Preco *f;
            ~Reabilita()
            {
                f->tbImprimir->setEnabled(true);
                f->tbSair->setEnabled(true);
            }
        } reabilita{this};
        MostrarAguarde(agImprimindo);
        struct Fecha {
            ~Fecha() { FecharAguarde(); }
        } fecha;
        // Each copy opens an output of its own and writes the whole report again.
        for (int k = 0; k < copias; ++k) {
            auto saida = AbrirSaidaTexto(porta, QStringLiteral("sugestao.txt"));
            ImprimirSugestaoTexto(*saida, c, notas);
        }
        return;
    }
    // The lambda holds references to p's companions c and notas, both locals, so the drawing has
    // to finish before this call returns.
    ExecutarRelatorioImpressora(QStringLiteral("Sugestão de Preço"), QString(), [&](TPaginaDesenhada &p) { DesenharSugestao(p, c, notas); });
}
