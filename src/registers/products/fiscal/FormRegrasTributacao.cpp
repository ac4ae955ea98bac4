/*
 * Two tabs work on one flat list, m_regras: the filter tab is read into a structure, the rules it
 * selects are loaded, and the result tab lists their keys above the rules of the current key. The
 * rule grid shows only a part of the list, so m_linhas ties each of its rows to the position of
 * the rule behind it. Typed, chosen and repeated groups all change m_regras in memory, and only
 * Gravar hands the list over to be stored. Edit mode (m_edicao) decides which controls work, and
 * m_preenchendo tells cell changes made by the code from those typed by the user.
 */
#include "registers/products/fiscal/FormRegrasTributacao.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/crud/BarraStatus.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "registers/products/fiscal/LookupsRegrasTributacao.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

QToolButton *BotaoRegras(QToolBar *barra, const QString &texto)
{
    auto *b = new QToolButton(barra);
    b->setText(texto);
    barra->addWidget(b);
    return b;
}

// Qt creates table items editable, so the flag is removed unless the caller asks for a writable
// cell. The table owns the item once setItem receives it.
QTableWidgetItem *ItemRegra(const QString &texto, bool editavel = false)
{
    auto *item = new QTableWidgetItem(texto);
    if (!editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// The body only branches on the kind for captions and headings; both windows create the same
// filters and grids. Signals are connected once the widgets they touch exist, and the mode is set
// last because that step reads nearly all of them.
TFormRegrasTributacao::TFormRegrasTributacao(TipoRegraTributacao tipo, QWidget *pai) : TFormBase(pai), m_tipo(tipo)
{
    const bool porNcm = tipo == TipoRegraTributacao::NCM;
    setWindowTitle(porNcm ? QStringLiteral("Tributação") : QStringLiteral("Tributação por Produto"));
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(new QLabel(porNcm ? QStringLiteral("TRIBUTAÇÃO POR NCM [V24.05.27.01]") : QStringLiteral("TRIBUTAÇÃO POR PRODUTO [v24.05.27.01]"), corpo()));
    auto *barra = new QToolBar(corpo());
    tbBuscar = BotaoRegras(barra, QStringLiteral("&Selecionar"));
    tbAlterar = BotaoRegras(barra, QStringLiteral("&Alterar"));
    tbGravar = BotaoRegras(barra, QStringLiteral("&Gravar"));
    tbSair = BotaoRegras(barra, QStringLiteral("&Sair"));
    tbBuscar->setObjectName(QStringLiteral("tbBuscar"));
    tbAlterar->setObjectName(QStringLiteral("tbAlterar"));
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    tbSair->setObjectName(QStringLiteral("tbSair"));
    // the rules are only altered: editing them and saving them both need the alter right
    protegerAcao(tbAlterar, TDireito::Alterar);
    protegerAcao(tbGravar, TDireito::Alterar);
    layout->addWidget(barra);

    Paginas = new QTabWidget(corpo());
    auto *filtros = new QWidget(Paginas);
    auto *lf = new QVBoxLayout(filtros);
    auto *grupoChave = new QGroupBox(porNcm ? QStringLiteral("NCM") : QStringLiteral("Produto"), filtros);
    auto *lc = new QFormLayout(grupoChave);
    auto *grupoTributacao = new QGroupBox(QStringLiteral("Tributação"), filtros);
    auto *lt = new QFormLayout(grupoTributacao);
    lf->addWidget(grupoChave);
    lf->addWidget(grupoTributacao);
    // each filter: its code, a list button and the description of the code
    const auto edit = [this](QFormLayout *form, const QString &nome, const QString &rotulo, CampoFiltroRegras campo) {
        auto *linha = new QWidget(form->parentWidget());
        auto *h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        auto *e = new QLineEdit(linha);
        e->setObjectName(nome);
        e->setMaximumWidth(100);
        // The button name is the edit's name with its first four letters replaced, so "EditGrupo"
        // gives "bbGrupo". The handler of the situation buttons finds the group's button by that
        // name, so every name passed here has to start with "Edit".
        QToolButton *botao = CriarBotaoLista(linha, QStringLiteral("bb") + nome.mid(4));
        botao->setEnabled(true);
        QLineEdit *descricao = CriarEditDescricao(linha, nome + QStringLiteral("Des"));
        descricao->setMinimumWidth(220);
        h->addWidget(e);
        h->addWidget(botao);
        h->addWidget(descricao, 1);
        form->addRow(rotulo, linha);
        // The field is captured by value because the lookup keeps this function and calls it long
        // after the enclosing lambda has returned. A reference to the parameter would dangle by
        // then.
        auto *lookup = TCriadorLookup::Create(e, {descricao}, botao, [campo](QWidget *, int tipo, QString &sql) { sql = SQLFiltroRegras(campo, tipo); });
        if (campo == CampoFiltroRegras::Produto) lookup->ParametrosAdicionais = {EmpresaAtual};
        // State codes are letters, so the digits-only restriction is lifted for the two UF fields.
        if (campo == CampoFiltroRegras::UF) lookup->SomenteNumeros = false;
        return e;
    };
    using C = CampoFiltroRegras;
    EditNCM = edit(lc, QStringLiteral("EditNCM"), QStringLiteral("NCM"), C::NCM);
    EditFornecedor = edit(lc, QStringLiteral("EditFornecedor"), QStringLiteral("Fornecedor"), C::Fornecedor);
    EditFamilia = edit(lc, QStringLiteral("EditFamilia"), QStringLiteral("Família"), C::Familia);
    EditDepartamento = edit(lc, QStringLiteral("EditDepartamento"), QStringLiteral("Departamento"), C::Departamento);
    EditSecao = edit(lc, QStringLiteral("EditSecao"), QStringLiteral("Seção"), C::Secao);
    EditCategoria = edit(lc, QStringLiteral("EditCategoria"), QStringLiteral("Categoria"), C::Categoria);
    EditSubcategoria = edit(lc, QStringLiteral("EditSubcategoria"), QStringLiteral("Subcategoria"), C::Subcategoria);
    EditCatComissao = edit(lc, QStringLiteral("EditCatComissao"), QStringLiteral("Cat. Comissão"), C::CatComissao);
    EditAplicacao = edit(lc, QStringLiteral("EditAplicacao"), QStringLiteral("Aplicação"), C::Aplicacao);
    EditProduto = edit(lc, QStringLiteral("EditProduto"), QStringLiteral("Produto"), C::Produto);
    EditUFDestino = edit(lt, QStringLiteral("EditUFDestino"), QStringLiteral("UF de Destino"), C::UF);
    EditGrupo = edit(lt, QStringLiteral("EditGrupo"), QStringLiteral("Grupo de tributação"), C::Grupo);
    EditRegime = edit(lt, QStringLiteral("EditRegime"), QStringLiteral("Regime de tributação"), C::Regime);
    EditUFOrigem = edit(lt, QStringLiteral("EditUFOrigem"), QStringLiteral("UF de Origem"), C::UF);
    auto *situacao = new QGroupBox(QStringLiteral("Situação"), filtros);
    auto *ls = new QHBoxLayout(situacao);
    rbNaoTributado = new QRadioButton(QStringLiteral("Não tributado"), situacao);
    rbTributado = new QRadioButton(QStringLiteral("Tributado"), situacao);
    rbTodos = new QRadioButton(QStringLiteral("Todos"), situacao);
    ls->addWidget(rbNaoTributado);
    ls->addWidget(rbTributado);
    ls->addWidget(rbTodos);
    rbTodos->setChecked(true);
    lf->addWidget(situacao);
    lf->addStretch();
    // One change of choice fires toggled twice, for the button released and for the one pressed.
    // The handler reads the buttons instead of the signal's argument, so both runs end the same.
    // Any change empties the group filter, and "Não tributado" also locks it, so that choice goes
    // out with group 0. The connection comes after rbTodos is checked, so the initial choice does
    // not run it.
    for (QRadioButton *rb : {rbNaoTributado, rbTributado, rbTodos})
        connect(rb, &QRadioButton::toggled, this, [this] {
            EditGrupo->clear();
            EditGrupo->setEnabled(!rbNaoTributado->isChecked());
            if (auto *b = findChild<QToolButton *>(QStringLiteral("bbGrupo"))) b->setEnabled(!rbNaoTributado->isChecked());
        });
    Paginas->addTab(filtros, QStringLiteral("Filtros"));

    auto *resultado = new QWidget(Paginas);
    auto *lr = new QVBoxLayout(resultado);
    GradeChaves = new QTableWidget(resultado);
    GradeChaves->setColumnCount(3);
    GradeChaves->setHorizontalHeaderLabels(porNcm ? QStringList{QStringLiteral("NCM"), QStringLiteral("Descrição"), QStringLiteral("Qtde Produtos")}
                                                  : QStringList{QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("NCM")});
    GradeChaves->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradeChaves->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lr->addWidget(GradeChaves);
    auto *grupoRegras = new QGroupBox(QStringLiteral("Tributação"), resultado);
    auto *lg = new QVBoxLayout(grupoRegras);
    GradeRegras = new QTableWidget(grupoRegras);
    GradeRegras->setColumnCount(6);
    GradeRegras->setHorizontalHeaderLabels({QStringLiteral("Cód.Reg.Trib"), QStringLiteral("Regime de Tributação"), QStringLiteral("Origem"),
                                            QStringLiteral("Destino"), QStringLiteral("Cód.GT"), QStringLiteral("Grupo de Tributação")});
    // The filter receives the grid's keys before the table handles them, which lets F7, F8, Enter
    // and space replace the table's own reactions.
    GradeRegras->installEventFilter(this);
    lg->addWidget(GradeRegras);
    lr->addWidget(grupoRegras);
    Paginas->addTab(resultado, QStringLiteral("Resultado"));
    layout->addWidget(Paginas);
    StatusBar1->definirTextoPainel(0, QStringLiteral("F7 -> Repetir Valores Sobrescrevendo | F8 -> Repetir Valores ( somente os não informados)"));
    StatusBar1->definirTextoPainel(1, porNcm ? QStringLiteral("Ctrl pressionado executa para todos os NCM's selecionados")
                                       : QStringLiteral("Ctrl pressionado executa para todos os Produtos selecionados"));

    connect(tbBuscar, &QToolButton::clicked, this, &TFormRegrasTributacao::Selecionar);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormRegrasTributacao::Alterar);
    connect(tbGravar, &QToolButton::clicked, this, &TFormRegrasTributacao::Gravar);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(GradeChaves, &QTableWidget::currentCellChanged, this, [this] { mostrarRegras(); });
    // a click on a column title searches that column
    connect(GradeChaves->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) { BuscarNaColunaTabela(GradeChaves, coluna); });
    connect(GradeRegras->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) { BuscarNaColunaTabela(GradeRegras, coluna); });
    // cellChanged also fires for text and colours set by code, hence the flag test. Column 4 is
    // "Cód.GT", the only column a user can write. Blank or non-numeric text converts to 0, which
    // reaches DefinirGrupoLinha as "no group".
    connect(GradeRegras, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (m_preenchendo || coluna != 4) return;
        DefinirGrupoLinha(linha, GradeRegras->item(linha, 4)->text().trimmed().toInt());
    });
    // The list is still empty here, so the window opens with "&Alterar" disabled until a selection
    // brings rules.
    definirModoEdicao(false);
}

// Numeric codes are trimmed and converted, so a blank or non-numeric field yields 0. The NCM and
// the two states are passed on exactly as typed.
FiltroRegrasTributacao TFormRegrasTributacao::filtro() const
{
    FiltroRegrasTributacao f;
    f.situacao = rbNaoTributado->isChecked() ? FiltroRegrasTributacao::NaoTributado
                 : rbTributado->isChecked()  ? FiltroRegrasTributacao::Tributado
                                             : FiltroRegrasTributacao::Todos;
    f.ncm = EditNCM->text();
    f.produto = EditProduto->text().trimmed().toInt();
    f.fornecedor = EditFornecedor->text().trimmed().toInt();
    f.familia = EditFamilia->text().trimmed().toInt();
    f.departamento = EditDepartamento->text().trimmed().toInt();
    f.secao = EditSecao->text().trimmed().toInt();
    f.categoria = EditCategoria->text().trimmed().toInt();
    f.subcategoria = EditSubcategoria->text().trimmed().toInt();
    f.catComissao = EditCatComissao->text().trimmed().toInt();
    f.aplicacao = EditAplicacao->text().trimmed().toInt();
    f.regime = EditRegime->text().trimmed().toInt();
    f.grupo = EditGrupo->text().trimmed().toInt();
    f.ufOrigem = EditUFOrigem->text();
    f.ufDestino = EditUFDestino->text();
    return f;
}

// Ignored while editing, because a reload replaces m_regras and would drop the groups not yet
// saved.
void TFormRegrasTributacao::Selecionar()
{
    if (m_edicao) return;
    m_regras = CarregarRegrasTributacao(m_tipo, filtro());
    mostrarChaves();
    Paginas->setCurrentIndex(1);
    // Repeated after the load because "&Alterar" depends on whether the new list has rules: an
    // empty result must leave it disabled.
    definirModoEdicao(false);
}

// Shows one row for each run of equal keys, so it relies on the rules of a key being adjacent in
// m_regras. Keys A, A, B give two rows, whereas A, B, A would give three.
void TFormRegrasTributacao::mostrarChaves()
{
    m_preenchendo = true;
    GradeChaves->setRowCount(0);
    QString anterior;
    // An empty key on the very first rule would equal the initial value of anterior and be
    // skipped, so the first rule is let through by this flag.
    bool primeira = true;
    for (const RegraTributacao &r : m_regras) {
        if (!primeira && r.chave == anterior) continue;
        primeira = false;
        anterior = r.chave;
        const int l = GradeChaves->rowCount();
        GradeChaves->insertRow(l);
        GradeChaves->setItem(l, 0, ItemRegra(r.chave));
        GradeChaves->setItem(l, 1, ItemRegra(r.descricaoChave));
        GradeChaves->setItem(l, 2, ItemRegra(m_tipo == TipoRegraTributacao::NCM ? QString::number(r.quantidadeProdutos) : r.ncm));
    }
    m_preenchendo = false;
    if (GradeChaves->rowCount() > 0) GradeChaves->setCurrentCell(0, 0);
    // Selecting the first row already fills the rule grid through the signal. The direct call
    // covers an empty key list, where no row becomes current and the rules of the previous
    // selection must still be cleared.
    mostrarRegras();
}

// Rebuilds the rule grid by comparing each rule's key with the text of the current key row.
// Pending groups survive a move to another key because they are in m_regras, not in the grid.
void TFormRegrasTributacao::mostrarRegras()
{
    m_preenchendo = true;
    GradeRegras->setRowCount(0);
    m_linhas.clear();
    const int atual = GradeChaves->currentRow();
    const QString chave = atual >= 0 && GradeChaves->item(atual, 0) ? GradeChaves->item(atual, 0)->text() : QString();
    for (int i = 0; i < m_regras.size(); ++i) {
        const RegraTributacao &r = m_regras[i];
        if (r.chave != chave) continue;
        const int l = GradeRegras->rowCount();
        GradeRegras->insertRow(l);
        // Appended in the same order as the grid rows, so both have the same length. If rules 0 to
        // 2 belong to the first key and 3 to 5 to the second, the second key gives {3, 4, 5}, and
        // an edit in row 1 reaches m_regras[4].
        m_linhas << i;
        GradeRegras->setItem(l, 0, ItemRegra(QString::number(r.regtribcod)));
        GradeRegras->setItem(l, 1, ItemRegra(r.regtribdes));
        GradeRegras->setItem(l, 2, ItemRegra(r.ufOrig));
        GradeRegras->setItem(l, 3, ItemRegra(r.ufDest));
        // The writable flag is fixed when the item is created, so a change of mode takes effect
        // only when the rows are rebuilt. A group of 0 is shown as a blank cell.
        GradeRegras->setItem(l, 4, ItemRegra(r.gtcod > 0 ? QString::number(r.gtcod) : QString(), m_edicao));
        // the group in the window colour while it can be typed, else in the information colour
        GradeRegras->item(l, 4)->setBackground(m_edicao ? palette().base() : palette().toolTipBase());
        GradeRegras->setItem(l, 5, ItemRegra(r.gtdes));
        // combinations without a rule are drawn in red
        for (int c = 0; c < 6; ++c)
            if (!r.presente) GradeRegras->item(l, c)->setForeground(Qt::red);
    }
    m_preenchendo = false;
}

// The single place where the mode changes. Filters and selection are locked while editing so that
// m_regras cannot be replaced, and saving is possible only then.
void TFormRegrasTributacao::definirModoEdicao(bool edicao)
{
    m_edicao = edicao;
    // Disabling the whole page keeps each field's own state: a group filter locked by "Não
    // tributado" is still locked when the page is enabled again.
    Paginas->widget(0)->setEnabled(!edicao);
    tbBuscar->setEnabled(!edicao);
    tbAlterar->setEnabled(!edicao && !m_regras.isEmpty());
    tbGravar->setEnabled(edicao);
    // Only the product window locks "&Sair" during an edit; in the NCM window the button is left
    // alone.
    if (m_tipo == TipoRegraTributacao::Produto) tbSair->setEnabled(!edicao);
    GradeRegras->setEditTriggers(edicao ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    // Read before the rebuild, because emptying the grid loses the current row. The cursor returns
    // to the same row, on the group column, if that row still exists.
    const int atual = GradeRegras->currentRow();
    mostrarRegras();
    if (atual >= 0 && atual < GradeRegras->rowCount()) GradeRegras->setCurrentCell(atual, 4);
}

// An empty list never enters edit mode, even when this is called without the button.
void TFormRegrasTributacao::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_edicao && !m_regras.isEmpty()) definirModoEdicao(true);
}

// Changes the rule in memory and its grid row; nothing is stored here. The row is checked against
// m_linhas because it is used as an index into it. A code of 0 or less skips both lookups and goes
// on without a description.
void TFormRegrasTributacao::DefinirGrupoLinha(int linha, int gtcod)
{
    if (!m_edicao || linha < 0 || linha >= m_linhas.size()) return;
    QString gtdes;
    if (gtcod > 0) gtdes = ValorTexto(SelecionarValor(SQLDescricaoGrupoTributacao(), gtcod));
    // Suppose 999 does not exist and the row holds group 12. Closing the list puts 12 and its
    // description back into the variables, and the cell, which still reads 999, is rewritten
    // further down.
    if (gtcod > 0 && !ExisteRegistro(QStringLiteral("select 1 from gt where gtcod = :0"), {gtcod})) {
        // a code that does not exist opens the list; without a choice the row keeps its group
        if (!EscolherGrupoTributacao(this, gtcod, gtdes)) {
            gtcod = m_regras[m_linhas[linha]].gtcod;
            gtdes = m_regras[m_linhas[linha]].gtdes;
        }
    }
    RegraTributacao &r = m_regras[m_linhas[linha]];
    DefinirGrupoRegra(r, gtcod, gtdes);
    // the row is updated in place: this runs inside the cell's own change signal
    m_preenchendo = true;
    // The cells are filled from the rule rather than from the arguments, so they show what
    // DefinirGrupoRegra left in it. Without the flag set, writing column 4 would emit cellChanged
    // and enter this method again.
    GradeRegras->item(linha, 4)->setText(r.gtcod > 0 ? QString::number(r.gtcod) : QString());
    GradeRegras->item(linha, 5)->setText(r.gtdes);
    for (int c = 0; c < 6; ++c) GradeRegras->item(linha, c)->setForeground(r.presente ? palette().text() : QBrush(Qt::red));
    m_preenchendo = false;
}

// The choice goes through DefinirGrupoLinha, which reads the description again, so the one
// returned by the list is not used. Closing the list changes nothing.
void TFormRegrasTributacao::ListarGrupoLinha(int linha)
{
    if (!m_edicao || linha < 0 || linha >= m_linhas.size()) return;
    int gtcod = 0;
    QString gtdes;
    if (EscolherGrupoTributacao(this, gtcod, gtdes)) DefinirGrupoLinha(linha, gtcod);
}

// Works on m_regras, so the current grid row is first translated to its position there through
// m_linhas. The grid is then rebuilt because other rows of the shown key may have changed.
void TFormRegrasTributacao::RepetirValores(bool somenteNaoInformados, bool todasAsChaves)
{
    const int linha = GradeRegras->currentRow();
    if (!m_edicao || linha < 0 || linha >= m_linhas.size()) return;
    // Without Ctrl the question speaks of the other states; with Ctrl it names NCMs or products,
    // according to the window.
    const QString pergunta = !todasAsChaves ? QStringLiteral("Tem certeza que deseja repetir os valores desse estado para os demais estados?")
                             : m_tipo == TipoRegraTributacao::NCM
                                 ? QStringLiteral("Tem certeza que deseja repetir os valores desse NCM para os demais NCMs?")
                                 : QStringLiteral("Tem certeza que deseja repetir os valores desse Produto para os demais Produtos?");
    if (MostrarMensagem(pergunta, tmConfirmacao) != mrYes) return;
    // over every key of the list the wait box shows while it runs
    if (todasAsChaves) MostrarAguarde(agProcessando);
    RepetirGrupoRegras(m_regras, m_linhas[linha], somenteNaoInformados, todasAsChaves);
    if (todasAsChaves) FecharAguarde();
    mostrarRegras();
    // The rebuild lost the current cell; setting it again lets the user continue from the row that
    // was repeated.
    GradeRegras->setCurrentCell(linha, 4);
}

// Passes the complete list, not just the visible key. The right is checked again here, apart from
// the protection of the button, and a refusal, a wrong mode or an unconfirmed question ends the
// method before anything is written.
void TFormRegrasTributacao::Gravar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_edicao) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja prosseguir?"), tmConfirmacao) != mrYes) return;
    try {
        GravarRegrasTributacao(m_tipo, m_regras);
    } catch (const std::exception &e) {
        // nothing of this save is stored; the list keeps the edited values, still in edit
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Edit mode has to end before the reload, since Selecionar returns at once while it is on.
    definirModoEdicao(false);
    // Taken before the reload, which moves the cursor to the first key. If the filters no longer
    // match this key, for example after an untaxed one received its groups under "Não tributado",
    // the loop finds nothing and the first key stays current.
    const QString chave = GradeChaves->currentRow() >= 0 ? GradeChaves->item(GradeChaves->currentRow(), 0)->text() : QString();
    Selecionar();
    for (int l = 0; l < GradeChaves->rowCount(); ++l)
        if (GradeChaves->item(l, 0)->text() == chave) GradeChaves->setCurrentCell(l, 0);
    MostrarMensagem(m_tipo == TipoRegraTributacao::NCM ? QStringLiteral("Tributação por NCM atualizada com sucesso!")
                                                       : QStringLiteral("Tributação por Produto atualizada com sucesso!"),
                    tmInformacao);
}

// Returning true consumes the key. F7 and F8 are consumed outside edit mode too, where
// RepetirValores returns without asking. Ctrl+F8, for instance, becomes RepetirValores(true,
// true): only missing groups, over all keys.
bool TFormRegrasTributacao::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == GradeRegras && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_F7 || k->key() == Qt::Key_F8) {
            RepetirValores(k->key() == Qt::Key_F8, k->modifiers().testFlag(Qt::ControlModifier));
            return true;
        }
        // Enter moves to the next writable cell: the group of this row, else of the next one
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && GradeRegras->rowCount() > 0) {
            // With no current cell both row and column are -1, so the second branch applies and
            // the cursor goes to row 0. On the last row's group cell Enter is consumed and the
            // cursor stays.
            const int linha = GradeRegras->currentRow();
            if (GradeRegras->currentColumn() < 4 && linha >= 0) GradeRegras->setCurrentCell(linha, 4);
            else if (linha + 1 < GradeRegras->rowCount()) GradeRegras->setCurrentCell(linha + 1, 4);
            return true;
        }
        // In edit mode a space would otherwise start the cell editor, as all edit triggers are on.
        // Outside edit mode it is left to the table.
        if (k->key() == Qt::Key_Space && GradeRegras->currentColumn() == 4 && m_edicao) {
            ListarGrupoLinha(GradeRegras->currentRow());
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

// Escape is intercepted only while editing and is then kept from the base class; other keys, and
// Escape outside edit mode, go on to it.
void TFormRegrasTributacao::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_edicao) {
        // The key is passed by reference, so clearing it tells the caller that it has been used.
        // This happens before the question, whatever the answer.
        tecla = 0;
        const QString pergunta = m_tipo == TipoRegraTributacao::NCM ? QStringLiteral("Tem certeza que deseja desistir dessa operação?")
                                                                    : QStringLiteral("Deseja realmente desistir da operação?");
        if (MostrarMensagem(pergunta, tmConfirmacao) == mrYes) definirModoEdicao(false);
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
