/*
 * Shows the goals of a set of parties in an editable grid whose columns, titles and table come
 * from a declaration. Rows enter through carregar, either at the first show or when the customer
 * filters are applied, and each edited goal cell sends its whole row back to the database through
 * the model's itemChanged signal. The F9 and F10 fills, the listing and the single-row store all
 * rebuild rows from the grid with linha, so the grid text is the working copy. The m_preenchendo
 * flag separates changes made by code from those typed by the user, and must be set around any
 * fill.
 */
#include "commercial/standing/FormMetaParceiro.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/PreviaA4.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// One customer filter: its label, the object name of its edit, the query that turns a code into a
// description and the query behind its search list. In descrever :0 is the code; in listar it is
// the text matched with like.
struct TFiltroCodigo {
    const char *rotulo, *nome, *descrever, *listar;
};

} // namespace

// Builds the window from the declaration, which is kept by reference and so must outlive the
// window; the function-local statics that the three subclasses pass do.
TFormMetaParceiro::TFormMetaParceiro(const TDeclaracaoMetaParceiro &declaracao, QWidget *pai) : TFormBase(pai), m_decl(declaracao)
{
    // Closing the window destroys it, so a pointer to it must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_decl.caption);
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    static constexpr TBotaoBarra selecionar{"tbSelecionar", "Selecionar", "Seleciona os clientes"};
    static constexpr TBotaoBarra imprimir{"tbImprimir", "&Imprimir", "Imprime as metas"};
    // Only the customer window gets the select button, so tbSelecionar has to be tested for null
    // before use.
    topo->addWidget(m_decl.porCliente ? CriarBarraCadastro(this, {selecionar, imprimir, BotaoAjuda, BotaoSair})
                                      : CriarBarraCadastro(this, {imprimir, BotaoAjuda, BotaoSair}));
    auto *titulo = new QLabel(m_decl.cabecalho, corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    topo->addWidget(titulo, 1);
    layout->addLayout(topo);
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    if (tbSelecionar) declararSemGravacao(tbSelecionar);
    declararSemGravacao(tbImprimir);

    // In the other windows the filter edits stay null, which is why Selecionar tests each one
    // before reading it.
    if (m_decl.porCliente) {
        auto *filtros = new QGroupBox(QStringLiteral("Parâmetros"), corpo());
        auto *g = new QGridLayout(filtros);
        static const TFiltroCodigo codigos[] = {
            {"Localidade", "EditLocalidade", "select locdes from loc where loccod=:0",
             "select loccod as Codigo,locdes as Localidade from loc where locdes like :0 order by locdes"},
            {"RCA", "EditRCA", "select pardes from rca join par on rcaparcod=:0 and rcaparcod=parcod and parsit='A'",
             "select rcaparcod as Codigo,pardes as RCA from rca join par on pardes like :0 and rcaparcod=parcod and parsit='A' order by pardes"},
            {"Promotor", "EditPromotor", "select pardes from prom join par on promparcod=parcod and parsit='A' where parcod=:0",
             "select parcod,pardes from prom join par on promparcod=parcod and parsit='A' where pardes like :0 order by pardes"}};
        // These two arrays run parallel to codigos: index 1, for example, ties the RCA queries to
        // EditRCA and EditRCADes. A new filter needs an entry in all three and a higher loop
        // bound.
        QLineEdit **edits[] = {&EditLocalidade, &EditRCA, &EditPromotor};
        QLineEdit **descricoes[] = {&EditLocalidadeDes, &EditRCADes, &EditPromotorDes};
        for (int i = 0; i < 3; ++i) {
            const TFiltroCodigo &f = codigos[i];
            g->addWidget(new QLabel(QString::fromUtf8(f.rotulo), filtros), i, 0);
            auto *e = new QLineEdit(filtros);
            e->setObjectName(QString::fromLatin1(f.nome));
            // Eight digits reach at most 99999999, which still fits the int read by toInt.
            e->setMaxLength(8);
            TCompCtrl::Create(e)->SomenteNumeros();
            auto *d = new QLineEdit(filtros);
            d->setReadOnly(true);
            auto *b = new QToolButton(filtros);
            b->setText(QStringLiteral("..."));
            g->addWidget(e, i, 1);
            g->addWidget(d, i, 2);
            g->addWidget(b, i, 3);
            *edits[i] = e;
            *descricoes[i] = d;
            const QString descrever = QString::fromLatin1(f.descrever), listar = QString::fromLatin1(f.listar);
            // The widgets and the query text are captured by value because the loop's locals are
            // gone when the signal fires. An empty or zero code clears the description without a
            // query.
            connect(e, &QLineEdit::editingFinished, this, [e, d, descrever] {
                const int codigo = e->text().toInt();
                d->setText(codigo > 0 ? ValorTexto(SelecionarValor(descrever, codigo)) : QString());
            });
            connect(b, &QToolButton::clicked, this, [e, d, listar] { PesquisarCodigoSemFonte({e}, {d}, listar); });
            // Lets FormKeyDown find the button that belongs to the edit where the space bar was
            // pressed.
            m_listas.insert(e, b);
        }
        layout->addWidget(filtros);
    }

    m_modelo = new QStandardItemModel(this);
    // Code and name take columns 0 and 1, so goal i of the declaration is always in column i + 2;
    // the tests against columns 1 and 2 further down depend on this.
    QStringList titulos{m_decl.tituloCodigo, m_decl.tituloNome};
    for (const TColunaMetaParceiro &c : m_decl.colunas) titulos << c.titulo;
    m_modelo->setHorizontalHeaderLabels(titulos);
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_modelo);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    DBGrid1->setColumnWidth(1, 260);
    layout->addWidget(DBGrid1, 1);
    StatusBar1->definirTextoPainel(0, QStringLiteral("[F9->Mesmo Valor]  [F10->Ajuste Automático]"));

    if (tbSelecionar) connect(tbSelecionar, &QToolButton::clicked, this, [this] { Selecionar(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { Imprimir(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // Fires for typed and programmed changes alike. Without the flag test, a cell changed by F9 or
    // F10 would be stored here and then again by the loop that filled it.
    connect(m_modelo, &QStandardItemModel::itemChanged, this, [this](QStandardItem *i) {
        if (!m_preenchendo && i->column() >= 2) armazenar(i->row());
    });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { buscarNaColuna(c); });
    resize(900, 560);
}

void TFormMetaParceiro::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // The window can be shown more than once; the test keeps the user's name from being appended
    // again.
    if (!windowTitle().contains(QStringLiteral(" - ["))) setWindowTitle(windowTitle() + QStringLiteral(" - [") + UsuarioLogado.toUpper() + QStringLiteral("]"));
    // without the right to alter, the goals are only shown
    if (!permiteAcao(TDireito::Alterar)) DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The customer window waits for Selecionar, while the others load everything at once.
    // m_carregado keeps a later show from reading again and replacing the grid.
    if (!m_decl.porCliente && !m_carregado) carregar(LerMetasParceiro(m_decl));
}

// Replaces all rows of the grid; earlier rows are discarded, including a value whose store failed.
void TFormMetaParceiro::carregar(const QList<TLinhaMetaParceiro> &linhas)
{
    m_preenchendo = true;
    m_modelo->removeRows(0, m_modelo->rowCount());
    const QColor info(0xFF, 0xFF, 0xE1);
    for (const TLinhaMetaParceiro &l : linhas) {
        QList<QStandardItem *> itens;
        auto *codigo = new QStandardItem;
        // Kept as a number in the display role, from where linha reads it back as the key of the
        // row to store.
        codigo->setData(l.codigo, Qt::DisplayRole);
        auto *nome = new QStandardItem(l.nome);
        for (QStandardItem *i : {codigo, nome}) {
            // Code and name are read-only, since a changed code would store the goals under
            // another party.
            i->setEditable(false);
            i->setBackground(info);
        }
        itens << codigo << nome;
        for (const auto &v : l.valores) {
            // A goal that is null in the database shows as a blank cell, distinct from a stored
            // zero.
            auto *i = new QStandardItem(v ? v->paraTextoBR(2) : QString());
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            itens << i;
        }
        m_modelo->appendRow(itens);
    }
    m_preenchendo = false;
    m_carregado = true;
}

// Reads the filters as they stand now. A blank edit converts to 0, which LerMetasParceiro takes as
// no restriction, so with all three blank every customer is listed.
void TFormMetaParceiro::Selecionar()
{
    TFiltroMetaCliente f;
    if (EditRCA) f.rca = EditRCA->text().toInt();
    if (EditLocalidade) f.localidade = EditLocalidade->text().toInt();
    if (EditPromotor) f.promotor = EditPromotor->text().toInt();
    carregar(LerMetasParceiro(m_decl, f));
}

// Rebuilds a row from the cell texts, the reverse of carregar: the cell in column c becomes
// valores[c - 2], and a blank cell an empty optional.
TLinhaMetaParceiro TFormMetaParceiro::linha(int r) const
{
    TLinhaMetaParceiro l;
    l.codigo = m_modelo->item(r, 0)->data(Qt::DisplayRole).toInt();
    l.nome = m_modelo->item(r, 1)->text();
    for (int c = 2; c < m_modelo->columnCount(); ++c) {
        // The model returns null for a cell that has no item, so that case is read as blank too.
        const QString t = m_modelo->item(r, c) ? m_modelo->item(r, c)->text().trimmed() : QString();
        Decimal d;
        l.valores << (!t.isEmpty() && Decimal::tentarLer(t, d) ? std::optional<Decimal>(d) : std::nullopt);
    }
    return l;
}

// Stores one row as the grid shows it, with all its goals and not just the edited one. The bulk
// fills pass false because they have already asked for the right once; asking here would repeat
// the check for each row. Errors are reported and turned into false, since this also runs from a
// Qt signal, through which an exception must not escape.
bool TFormMetaParceiro::armazenar(int r, bool verificarDireito)
{
    if (verificarDireito && !exigirDireito(TDireito::Alterar)) return false;
    try {
        GravarLinhaMetaParceiro(m_decl, linha(r));
        return true;
    } catch (const std::exception &e) {
        // the typed value stays in the grid and is stored again at the row's next post
        MostrarErroGravacao(e);
        return false;
    }
}

// Puts one value into the current column of every row and stores each row. True means that the
// text was accepted and every row was stored.
bool TFormMetaParceiro::MesmoValor(const QString &texto)
{
    const int coluna = DBGrid1->currentIndex().column();
    // With no current cell the column is -1, so this test also covers an empty selection.
    if (coluna <= 1 || !m_carregado || !exigirDireito(TDireito::Alterar)) return false;
    Decimal valor;
    try {
        valor = ValorMesmoValor(texto);   // checked before any row
    } catch (const std::exception &e) {
        MostrarErroGravacao(e);
        return false;
    }
    // Must come before m_preenchendo is set: the cell being typed is then posted as an ordinary
    // edit, and its row stored, before the fill overwrites it.
    fecharEditor();
    const QString rotulo = m_modelo->horizontalHeaderItem(coluna)->text();
    StatusBar1->definirTextoPainel(1, QStringLiteral("Atribuindo para ") + rotulo + QStringLiteral(" o Valor: ") + texto);
    bool ok = true;
    m_preenchendo = true;
    for (int r = 0; r < m_modelo->rowCount(); ++r) {
        m_modelo->item(r, coluna)->setText(valor.paraTextoBR(2));
        // armazenar stands on the left of && so that it runs for each row even after one has
        // failed; with the operands swapped, the first failure would skip storing the rest.
        ok = armazenar(r, false) && ok;
    }
    m_preenchendo = false;
    StatusBar1->definirTextoPainel(1, QString());
    return ok;
}

// Raises or lowers the first goal column by a percentage and stores each row; a negative
// percentage lowers.
bool TFormMetaParceiro::Reajuste(const QString &percentual)
{
    const int coluna = DBGrid1->currentIndex().column();
    if (coluna != 2 || !m_carregado || !exigirDireito(TDireito::Alterar)) return false;
    Decimal p;
    // Zero is refused because it would rewrite every row without changing the goals.
    if (!Decimal::tentarLer(percentual.trimmed(), p) || p.ehZero()) return false;
    fecharEditor();
    const QString rotulo = m_modelo->horizontalHeaderItem(coluna)->text();
    StatusBar1->definirTextoPainel(1, QStringLiteral("Reajustando o ") + rotulo + QStringLiteral(" em : % ") + percentual);
    bool ok = true;
    m_preenchendo = true;
    for (int r = 0; r < m_modelo->rowCount(); ++r) {
        const TLinhaMetaParceiro l = linha(r);
        // valores.value(0) is the goal shown in column 2, the only one accepted above. With 5
        // percent, 1000 becomes 1050; a blank goal becomes 0,00.
        m_modelo->item(r, coluna)->setText(Reajustar(l.valores.value(0), p).paraTextoBR(2));
        ok = armazenar(r, false) && ok;
    }
    m_preenchendo = false;
    StatusBar1->definirTextoPainel(1, QString());
    return ok;
}

void TFormMetaParceiro::fecharEditor()
{
    // a cell being typed is posted (and its editor closed) before the column is filled, so the
    // editor cannot write its old text back afterwards
    QWidget *foco = QApplication::focusWidget();
    // An open cell editor is a child of the grid's viewport, which tells it apart from the filter
    // edits. Taking the focus from it makes the delegate commit the text and close it.
    if (foco && foco->parentWidget() == DBGrid1->viewport()) DBGrid1->setFocus();
}

// Prints what the grid holds, without reading the database again.
void TFormMetaParceiro::Imprimir()
{
    if (!m_carregado) {
        MostrarMensagem(QStringLiteral("VOCÊ DEVE PRIMEIRO SELECIONAR UM R.C.A E A LOCALIDADE."), tmAdvertencia);
        return;
    }
    QList<TLinhaMetaParceiro> linhas;
    for (int r = 0; r < m_modelo->rowCount(); ++r) linhas << linha(r);
    const TDeclaracaoMetaParceiro &d = m_decl;
    // The painting function owns a copy of the rows, so it does not touch the model while the
    // preview draws.
    TPreviaA4 previa(d.tituloPrevia, QPageLayout::Portrait, [&d, linhas](QPrinter *impressora) {
        QPainter p(impressora);
        QFont fonte(QStringLiteral("Courier New"), 10);
        fonte.setStyleHint(QFont::Monospace);
        p.setFont(fonte);
        // Dots per centimetre: at 300 dpi this is about 118.1, giving a top margin of 70 dots and
        // a left margin of 35.
        const double porCm = impressora->resolution() / 2.54;
        const int topo = int(0.6 * porCm), esquerda = int(0.3 * porCm), base = int(0.6 * porCm);
        const int altura = p.fontMetrics().lineSpacing();
        // At least one line, even if the margins leave less than a line's height.
        const int linhasPorPagina = std::max(1, (p.viewport().height() - topo - base) / altura);
        const QList<QStringList> paginas = PaginasListagemMetas(d, linhas, linhasPorPagina);
        for (int i = 0; i < paginas.size(); ++i) {
            // The printer starts on its first page, so asking for a new one there would leave a
            // blank sheet in front.
            if (i > 0) impressora->newPage();
            // drawText takes the baseline, so the first line starts one line height below the
            // margin.
            int y = topo + altura;
            for (const QString &l : paginas[i]) {
                p.drawText(esquerda, y, l);
                y += altura;
            }
        }
    });
    previa.setWindowState(Qt::WindowMaximized);
    previa.exec();
}

// Runs when a column header is clicked, and selects the first row from the top whose cell begins
// with the typed text, ignoring case. Accepting an empty text matches the first row; cancelling
// leaves the selection as it was.
void TFormMetaParceiro::buscarNaColuna(int coluna)
{
    if (coluna < 0 || !m_carregado) return;
    const QString titulo = m_modelo->horizontalHeaderItem(coluna)->text();
    bool ok = false;
    const QString texto = QInputDialog::getText(this, QStringLiteral("Buscar Meta"), QStringLiteral("Informe (o/a) ") + titulo + QStringLiteral("."),
                                                QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    for (int r = 0; r < m_modelo->rowCount(); ++r)
        if (m_modelo->item(r, coluna)->text().startsWith(texto, Qt::CaseInsensitive)) {
            DBGrid1->setCurrentIndex(m_modelo->index(r, coluna));
            return;
        }
    MostrarMensagem(QStringLiteral("Meta não encontrada."), tmInformacao);
}

// Handles the window's shortcuts before the base form. Setting tecla to 0 marks a key as consumed.
void TFormMetaParceiro::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_F9 || tecla == Qt::Key_F10) {
        // Has to be worked out before tecla is cleared on the next line.
        const bool mesmo = tecla == Qt::Key_F9;
        tecla = 0;
        const int coluna = DBGrid1->currentIndex().column();
        // The same column rules as in MesmoValor and Reajuste, tested first so that no value is
        // asked for a column that would refuse it.
        if (mesmo ? coluna <= 1 : coluna != 2) return;
        const QString rotulo = m_modelo->horizontalHeaderItem(coluna)->text();
        bool ok = false;
        const QString texto = mesmo ? QInputDialog::getText(this, QStringLiteral("Mesmo valor"), QStringLiteral("Atribuir para ") + rotulo + QStringLiteral(" o Valor: "),
                                                            QLineEdit::Normal, QString(), &ok)
                                    : QInputDialog::getText(this, QStringLiteral("Reajuste Automático"), QStringLiteral("Reajustar o ") + rotulo + QStringLiteral(" em : %"),
                                                            QLineEdit::Normal, QString(), &ok);
        if (!ok) return;
        if (mesmo) MesmoValor(texto);
        else Reajuste(texto);
        return;
    }
    if (tecla == Qt::Key_Escape && DBGrid1->isPersistentEditorOpen(DBGrid1->currentIndex()) == false && QApplication::focusWidget() && QApplication::focusWidget()->parentWidget() == DBGrid1->viewport()) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            // the cell goes back to what it held; nothing is stored
            const QModelIndex atual = DBGrid1->currentIndex();
            DBGrid1->setFocus();
            m_preenchendo = true;
            DBGrid1->reset();
            m_preenchendo = false;
            DBGrid1->setCurrentIndex(atual);
        }
        return;
    }
    // a blank in a filter's code opens its list
    if (tecla == Qt::Key_Space) {
        // For a sender that is not a filter edit the lookup gives null, and the space goes on to
        // the base form.
        if (QToolButton *lista = m_listas.value(qobject_cast<QLineEdit *>(sender))) {
            tecla = 0;
            lista->click();
            return;
        }
    }
    if (tecla == Qt::Key_Return && DBGrid1->hasFocus()) {
        tecla = 0;
        const QModelIndex a = DBGrid1->currentIndex();
        // Enter moves one cell to the right within the row, skipping code and name. In a grid of
        // six columns, column 0 leads to 2, column 3 to 4, and column 5 stays where it is.
        if (a.isValid()) DBGrid1->setCurrentIndex(m_modelo->index(a.row(), a.column() + 1 < m_modelo->columnCount() ? std::max(2, a.column() + 1) : a.column()));
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
