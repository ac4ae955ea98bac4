/*
 * Lets a user type one of the two stock counts of the company's open inventory and stores the
 * whole list in one go. The "Nova" click takes the count, loads the list into the grid and turns
 * typing on; each edited quantity is checked as it changes, and the save checks the rows again
 * before writing them. Row r of the grid model and element r of m_linhas are the same product, so
 * both must be filled and cleared together. m_contagemTomada records the hold from the moment it
 * is taken until it is saved or released, which is what lets the give-up and close paths free it.
 * definirDigitando switches the window between idle and typing.
 */
#include "stock/counts/FrmContagemEst.h"

#include "framework/grid/EditorCelula.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/ExcecaoEdit.h"
#include "framework/data/FormatoCampo.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "stock/counts/AberturaInventario.h"
#include "stock/counts/ContagemInventario.h"
#include "stock/counts/ImpressaoContagem.h"
#include "stock/common/GradesEstoque.h"
#include "registers/products/window/LookupsProduto.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Position of "Qtde" in the model. It must follow the header labels and the order in which
// carregar builds a row.
constexpr int kColunaQtdeContagem = 5;

QLineEdit *campoFiltroContagem(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

// A typed quantity: empty for none; comma as the decimal separator.
std::optional<Decimal> quantidadeDigitada(const QString &texto)
{
    // Points go first as thousands marks, then the comma becomes the decimal point: "1.234,5"
    // turns into "1234,5" and then "1234.5". In the other order the decimal point would be removed
    // too.
    const QString t = QString(texto).remove(u'.').replace(u',', u'.').trimmed();
    if (t.isEmpty()) return std::nullopt;
    Decimal d;
    // Text that does not read as a number counts as no quantity, just like a blank cell.
    if (!Decimal::tentarLer(t, d)) return std::nullopt;
    return d;
}

} // namespace

TFrmContagemEst::TFrmContagemEst(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmContagemEst"));
    setWindowTitle(QStringLiteral("CONTAGEM DE ESTOQUE [V24.05.02.01]"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbNova", "&Nova", "Inicia a digitação da contagem"},
                                           {"tbGravar", "&Gravar", "Grava a contagem digitada"},
                                           {"tbImprimir", "&Imprimir", "Imprime a lista de contagem"}, BotaoAjuda, BotaoSair}));
    // The buttons are fetched by the names given to the bar above, so a name changed in one place
    // must change in the other.
    tbNova = BotaoBarra(this, QStringLiteral("tbNova"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("Contagem de Estoque"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    GroupFiltros = new QGroupBox(QStringLiteral("Filtros"), this);
    auto *g = new QGridLayout(GroupFiltros);
    EditForn = campoFiltroContagem(GroupFiltros, "EditForn");
    EditDep = campoFiltroContagem(GroupFiltros, "EditDep");
    EditSec = campoFiltroContagem(GroupFiltros, "EditSec");
    EditCat = campoFiltroContagem(GroupFiltros, "EditCat");
    EditSCat = campoFiltroContagem(GroupFiltros, "EditSCat");
    EditMarca = campoFiltroContagem(GroupFiltros, "EditMarca");
    EditFam = campoFiltroContagem(GroupFiltros, "EditFam");
    // the codes described and listed: suppliers, the linked classification levels, brands, families
    const TFiltroCodigoEstoque forn = CriarFiltroCodigoEstoque(GroupFiltros, EditForn, LookupsProduto::Fornecedor().sqlDescricao,
                                                               LookupsProduto::Fornecedor().sqlLista);
    const TFiltroCodigoEstoque dep = CriarFiltroCodigoEstoque(GroupFiltros, EditDep);
    const TFiltroCodigoEstoque sec = CriarFiltroCodigoEstoque(GroupFiltros, EditSec);
    const TFiltroCodigoEstoque cat = CriarFiltroCodigoEstoque(GroupFiltros, EditCat);
    const TFiltroCodigoEstoque scat = CriarFiltroCodigoEstoque(GroupFiltros, EditSCat);
    LigarDepartamentalizacaoEstoque(this, dep, sec, cat, scat);
    const TFiltroCodigoEstoque marca =
        CriarFiltroCodigoEstoque(GroupFiltros, EditMarca, LookupsProduto::Marca().sqlDescricao, LookupsProduto::Marca().sqlLista);
    const TFiltroCodigoEstoque fam =
        CriarFiltroCodigoEstoque(GroupFiltros, EditFam, LookupsProduto::Familia().sqlDescricao, LookupsProduto::Familia().sqlLista);
    EditFornDes = forn.descricao;
    int l = 0;
    // One filter per grid row, label in column 0 and field in column 1. The labels are narrow
    // literals with accents, hence fromUtf8.
    for (const auto &[rotulo, f] : QList<std::pair<const char *, TFiltroCodigoEstoque>>{{"Fornecedor", forn}, {"Departamento", dep},
                                                                                       {"Seção", sec}, {"Categoria", cat},
                                                                                       {"SubCategoria", scat}, {"Marcas", marca},
                                                                                       {"Família", fam}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), GroupFiltros), l, 0);
        g->addWidget(f.linha, l, 1);
        ++l;
    }
    CheckDispVenda = new QCheckBox(QStringLiteral("Somente os disponíveis para venda."), GroupFiltros);
    CheckImprimeEstoque = new QCheckBox(QStringLiteral("Imprime Estoque"), GroupFiltros);
    RadioContagem1 = new QRadioButton(QStringLiteral("Contagem 1"), GroupFiltros);
    RadioContagem2 = new QRadioButton(QStringLiteral("Contagem 2"), GroupFiltros);
    // Radio buttons with the same parent exclude each other, so one of the two stays chosen and
    // ContagemEscolhida needs to look at the second alone.
    RadioContagem1->setChecked(true);
    ComboOrdem = new QComboBox(GroupFiltros);
    // filtro() passes the chosen position as a number, so the order of these items is part of the
    // filter's meaning: inserting one in the middle changes what the later ones ask for.
    ComboOrdem->addItems({QStringLiteral("Codigo "), QStringLiteral("Descrição"), QStringLiteral("Referência"), QStringLiteral("Estoque")});
    ComboOrdem->setCurrentIndex(1);
    CheckCrescente = new QCheckBox(QStringLiteral("Crescente"), GroupFiltros);
    CheckCrescente->setChecked(true);
    ComboCondicao = new QComboBox(GroupFiltros);
    // Passed by position as well: 0 for all, 1 for positive stock, 2 for zero or negative.
    ComboCondicao->addItems({QStringLiteral("Todos"), QStringLiteral("Estoque Positivo"), QStringLiteral("Estoque Zero/Negativo")});
    g->addWidget(CheckDispVenda, 0, 2);
    g->addWidget(CheckImprimeEstoque, 1, 2);
    g->addWidget(RadioContagem1, 2, 2);
    g->addWidget(RadioContagem2, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Ordem"), GroupFiltros), 4, 2);
    g->addWidget(ComboOrdem, 4, 3);
    g->addWidget(CheckCrescente, 5, 2);
    g->addWidget(new QLabel(QStringLiteral("Condição do estoque"), GroupFiltros), 6, 2);
    g->addWidget(ComboCondicao, 6, 3);
    v->addWidget(GroupFiltros);

    GridProdutos = new QTableView(this);
    GridProdutos->setObjectName(QStringLiteral("GridProdutos"));
    Itens = new QStandardItemModel(0, 7, this);
    Itens->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Emb"), QStringLiteral("Cód Barras"),
                                      QStringLiteral("Referência"), QStringLiteral("Qtde"), QStringLiteral("Estoque")});
    GridProdutos->setModel(Itens);
    // the count is typed over in the grids' cell editor: digits and a comma
    if (TEditorCelulaGrade *editor = UsarEditorCelula(GridProdutos)) editor->definirColunaNumerica(kColunaQtdeContagem);
    v->addWidget(GridProdutos, 1);
    // itemChanged also fires when colorirQtde repaints a cell, hence the m_verificando test. The
    // check reports a bad quantity but does not undo it, which is why gravar checks again.
    connect(Itens, &QStandardItemModel::itemChanged, this, [this](QStandardItem *i) {
        if (m_digitando && !m_verificando && i->column() == kColunaQtdeContagem) verificarLinha(i->row());
    });
    LigarBuscaTitulosGrade(GridProdutos, QStringLiteral("Busca de Produto"), QStringLiteral("Produto não encontrado."));
    // Enter in the grid moves to the next editable column and row (an editor's Enter too)
    InstalarRotinaTecla(GridProdutos, [this](QChar &t) {
        // While a cell editor has the focus its Enter is left alone here, because closing the
        // editor already moves the cell below; handling both would move twice.
        if (!editandoLinha()) AvancarColunaGradeSimples(GridProdutos, t);
    });
    // The signal belongs to the delegate the grid has at this moment. A delegate installed later
    // would have to be connected again.
    connect(GridProdutos->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint dica) {
                // SubmitModelCache is the hint Qt's delegate gives for Enter. Esc, Tab and a lost
                // focus close the editor with other hints and do not advance the cell from here.
                if (!m_digitando || dica != QAbstractItemDelegate::SubmitModelCache) return;
                QChar t(Tecla::Enter);
                AvancarColunaGradeSimples(GridProdutos, t);
            });

    connect(tbNova, &QToolButton::clicked, this, [this] { tbNovaClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { tbImprimirClick(); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    // typing the count holds it; the save writes it
    protegerAcao(tbNova, TDireito::Alterar);
    declararSemGravacao(tbImprimir);
    // Puts buttons, filters and edit triggers in the idle state. It touches the bar, the filter
    // group, the grid and the model, so it has to come after all of them are built.
    definirDigitando(false);
    resize(900, 640);
}

// True when the focus is inside an open cell editor, which Qt creates as a child of the viewport.
// Focus on the grid itself gives false, since a widget is not its own ancestor.
bool TFrmContagemEst::editandoLinha() const
{
    QWidget *foco = QApplication::focusWidget();
    return foco && GridProdutos->viewport()->isAncestorOf(foco);
}

int TFrmContagemEst::ContagemEscolhida() const { return RadioContagem2->isChecked() ? 2 : 1; }

// Copies the codes as raw text, without checking them. A code that is refused comes back from the
// list reading as ErroFiltroInventario, and mostrarErroFiltro finds its field.
TFiltroListaContagem TFrmContagemEst::filtro() const
{
    TFiltroListaContagem f;
    f.fornecedor = EditForn->text();
    f.departamento = EditDep->text();
    f.secao = EditSec->text();
    f.categoria = EditCat->text();
    f.subcategoria = EditSCat->text();
    f.marca = EditMarca->text();
    f.familia = EditFam->text();
    f.disponiveisVenda = CheckDispVenda->isChecked();
    f.contagem = ContagemEscolhida();
    f.ordem = ComboOrdem->currentIndex();
    f.crescente = CheckCrescente->isChecked();
    f.condicao = ComboCondicao->currentIndex();
    return f;
}

// Fills m_linhas and the grid for an inventory; tbNovaClick passes 0 to list products when none is
// open. The reading comes first, so a refused filter throws while the previous list and rows are
// still intact.
void TFrmContagemEst::carregar(int inventario)
{
    m_linhas = LerListaContagem(EmpresaAtual, inventario, filtro());
    m_verificando = true;
    Itens->removeRows(0, Itens->rowCount());
    for (const TLinhaListaContagem &l : m_linhas) {
        QList<QStandardItem *> linha;
        // A product not counted yet gets a blank cell, not a zero. A stored 12.5 is shown as
        // "12,5", the form quantidadeDigitada reads back as 12.5.
        linha << new QStandardItem(QString::number(l.produto)) << new QStandardItem(l.descricao) << new QStandardItem(l.embalagem)
              << new QStandardItem(l.codigoBarras) << new QStandardItem(l.referencia)
              << new QStandardItem(l.quantidade ? l.quantidade->paraTexto().replace(u'.', u',') : QString())
              << new QStandardItem(l.estoque.paraTexto().replace(u'.', u','));
        for (int c = 0; c < linha.size(); ++c)
            if (c != kColunaQtdeContagem) linha[c]->setEditable(false);
        Itens->appendRow(linha);
    }
    m_verificando = false;
    // The new items carry no background yet, so the colour is applied after the rows are in.
    colorirQtde();
}

void TFrmContagemEst::colorirQtde()
{
    // "Qtde" in the window colour while typing, in the button colour (read-only) otherwise
    const QColor cor = palette().color(m_digitando ? QPalette::Base : QPalette::Button);
    // setBackground raises itemChanged. Without the flag, turning typing on would run the quantity
    // check, with its messages, for each row painted.
    m_verificando = true;
    for (int r = 0; r < Itens->rowCount(); ++r) Itens->item(r, kColunaQtdeContagem)->setBackground(cor);
    m_verificando = false;
}

// An invalid colour is returned for a row that does not exist.
QColor TFrmContagemEst::CorQtde(int linha) const
{
    const QStandardItem *i = Itens->item(linha, kColunaQtdeContagem);
    return i ? i->background().color() : QColor();
}

void TFrmContagemEst::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // FormShow can run again for the same window; the test keeps the user's name from being added
    // to the title twice.
    if (!windowTitle().contains(QLatin1String(" - ["))) setWindowTitle(windowTitle() + QStringLiteral(" - [") + UsuarioLogado.toUpper() + u']');
}

void TFrmContagemEst::tbImprimirClick()
{
    // a list not loaded is read for the print (the company's open inventory, or every product)
    QList<TLinhaListaContagem> lista = m_linhas;
    try {
        // The list read here serves this print alone: the grid and m_linhas stay empty. With no
        // open inventory the number is 0, the same value tbNovaClick uses for a plain product
        // list.
        if (Itens->rowCount() == 0) lista = LerListaContagem(EmpresaAtual, LerInventarioAberto(EmpresaAtual).numero, filtro());
    } catch (const ErroFiltroInventario &e) {
        mostrarErroFiltro(e);
        return;
    }
    // This list lives outside the window, so it is filled just before the print and cleared after
    // it. The clear stands after the catch, so a failed print does not leave rows behind for the
    // next one.
    ListaContagemImpressao() = lista;
    // The heading is blank without a supplier filter; with code 12 it reads "Fornecedor: 12 - "
    // followed by the description beside the field.
    const QString fornecedor = EditForn->text().trimmed().isEmpty()
                                   ? QString()
                                   : QStringLiteral("Fornecedor: ") + EditForn->text().trimmed() + QStringLiteral(" - ") + EditFornDes->text();
    try {
        ImprimirRAV(RelatorioContagem(CheckImprimeEstoque->isChecked()), {QStringLiteral("Fornecedor")}, {fornecedor});
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    ListaContagemImpressao().clear();
}

void TFrmContagemEst::mostrarErroFiltro(const ErroFiltroInventario &e)
{
    // The keys are the names the filter error reports through campo(). A name missing here gives a
    // null field, so a new filter needs an entry in this table as well as in filtro().
    const QHash<QString, QLineEdit *> campos = {{QStringLiteral("fornecedor"), EditForn}, {QStringLiteral("departamento"), EditDep},
                                                {QStringLiteral("secao"), EditSec},       {QStringLiteral("categoria"), EditCat},
                                                {QStringLiteral("subcategoria"), EditSCat}, {QStringLiteral("marca"), EditMarca},
                                                {QStringLiteral("familia"), EditFam}};
    MostrarExcecaoEdit(TExcecaoEdit(e.mensagem(), campos.value(e.campo())));
}

void TFrmContagemEst::definirDigitando(bool digitando)
{
    // Set before anything else because colorirQtde, called at the end, picks the colour from it.
    m_digitando = digitando;
    tbNova->setEnabled(!digitando);
    tbImprimir->setEnabled(!digitando);
    tbSair->setEnabled(!digitando);
    tbGravar->setEnabled(digitando);
    // The group also holds the two "Contagem" buttons, so the choice on screen cannot drift from
    // the count that was taken while typing is on.
    GroupFiltros->setEnabled(!digitando);
    // typing edits the current cell (a key, F2, a double click); moving alone opens no editor
    GridProdutos->setEditTriggers(digitando ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                            : QAbstractItemView::NoEditTriggers);
    colorirQtde();
}

void TFrmContagemEst::tbNovaClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    try {
        const TInventarioAberto inv = LerInventarioAberto(EmpresaAtual);
        // Number 0 means no open inventory. The list may still be loaded, but typing is never
        // turned on, so the grid stays read-only and no count is held.
        if (inv.numero == 0) {
            if (MostrarMensagem(QStringLiteral("Não há nenhuma contagem em aberto.\r\nDeseja buscar os produtos apenas para impressão?"),
                                tmConfirmacao) == mrYes)
                carregar(0);
            return;
        }
        const int n = ContagemEscolhida();
        // The count is taken before the list is read, so a count that cannot be taken stops here,
        // with no list loaded for it.
        TomarContagem(inv.numero, n, ParceiroUsuarioLogado);
        // The hold is recorded before carregar, which can throw on a bad filter code; the catch
        // below relies on these two fields to release it.
        m_inventario = inv.numero;
        m_contagemTomada = n;
        carregar(inv.numero);
        definirDigitando(true);
    } catch (const ErroFiltroInventario &e) {
        // Released before the message, so the count is not kept from others while the message
        // waits for an answer.
        liberar();
        mostrarErroFiltro(e);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Checks one typed quantity against the product's committed amount. On refusal it shows the
// reason, makes the cell current and returns false; the typed text stays. A row with no element in
// m_linhas has nothing to check and passes.
bool TFrmContagemEst::verificarLinha(int linha)
{
    if (linha < 0 || linha >= m_linhas.size()) return true;
    try {
        VerificarQuantidadeContagem(m_linhas[linha].comprometido, quantidadeDigitada(Itens->item(linha, kColunaQtdeContagem)->text()));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        const QModelIndex i = Itens->index(linha, kColunaQtdeContagem);
        GridProdutos->setCurrentIndex(i);
        GridProdutos->setFocus();
        return false;
    }
    return true;
}

bool TFrmContagemEst::gravar()
{
    // Rows already refused while typing may still hold the bad value, so all are checked before
    // any is sent. The first refusal stops the save with its cell selected.
    for (int r = 0; r < Itens->rowCount(); ++r)
        if (!verificarLinha(r)) return false;
    QList<TLinhaContagem> linhas;
    // Blank rows are sent too, with an empty quantity, next to the stock figure read when the list
    // was loaded.
    for (int r = 0; r < m_linhas.size(); ++r)
        linhas << TLinhaContagem{m_linhas[r].produto, quantidadeDigitada(Itens->item(r, kColunaQtdeContagem)->text()), m_linhas[r].estoque};
    try {
        GravarContagem(EmpresaAtual, m_contagemTomada, ParceiroUsuarioLogado, linhas, this);
    } catch (const Excecao &e) {
        // A failed save leaves typing on and the hold recorded, so the user can try again without
        // losing what was typed.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // The saved count is no longer this window's to release; zeroing it makes the later liberar in
    // closeEvent do nothing.
    m_contagemTomada = 0;
    definirDigitando(false);
    return true;
}

void TFrmContagemEst::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // The button is disabled outside typing, but the method is public and can be called directly.
    if (!m_digitando) return;
    if (editandoLinha()) GridProdutos->setFocus();   // the cell being edited is stored
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar este lançamento?"), tmConfirmacao) != mrYes) return;
    gravar();
}

// Can be called at any time: without a recorded hold it does nothing. The count is forgotten even
// when the release fails, so it is not tried a second time.
void TFrmContagemEst::liberar()
{
    if (m_inventario > 0 && m_contagemTomada > 0) {
        try {
            LiberarContagem(m_inventario, m_contagemTomada, ParceiroUsuarioLogado);
        } catch (const Excecao &) {
            // the connection is gone: the hold of a run that is gone is free anyway
        }
    }
    m_contagemTomada = 0;
}

bool TFrmContagemEst::Desistir()
{
    // False covers both "nothing to give up" and "the user chose to go on"; the window is
    // unchanged in either case.
    if (!m_digitando) return false;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return false;
    liberar();
    m_verificando = true;
    Itens->removeRows(0, Itens->rowCount());
    m_verificando = false;
    // Cleared together with the grid rows, so the next print reads a fresh list instead of the
    // abandoned one.
    m_linhas.clear();
    definirDigitando(false);
    return true;
}

void TFrmContagemEst::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_digitando) {
        // With a cell editor open, Esc concerns the cell alone and must not offer to drop the
        // whole count. The key is consumed in both cases, so the base form does not act on it.
        if (!editandoLinha()) Desistir();
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFrmContagemEst::closeEvent(QCloseEvent *evento)
{
    if (m_digitando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        // Cancel, or a save that fails, keeps the window open with typing on. "No" goes on to
        // liberar, which drops the hold without saving.
        if (r == mrCancel || (r == mrYes && !gravar())) {
            evento->ignore();
            return;
        }
    }
    liberar();
    definirDigitando(false);
    TFormBase::closeEvent(evento);
}
