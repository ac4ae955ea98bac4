/*
 * Builds the goal window and moves it between browsing, inserting and editing. Showing or starting
 * a goal fills m_cab, copies it to the controls, restarts m_itens with a loader for one group at a
 * time, and refills the group list. The current row of that list then decides which member's items
 * the grid shows. Saving reads the controls back over m_cab, hands the header and m_itens to
 * GravarMeta and shows the goal again from the database. A derived window has to call
 * definirColunas before a goal is shown, because the group handler uses m_modelo without a null
 * check.
 */
#include "commercial/goals/FormMetaBase.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/PesquisarCodigo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TFormMetaBase::TFormMetaBase(TItensMeta::Modelo modelo, const QString &titulo, const QString &cabecalho, bool comCopia, QWidget *pai)
    : TFormBase(pai), m_itens(modelo)
{
    // The window deletes itself once a close is accepted, so a pointer kept to it is dangling
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titulo);
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *barra = new QHBoxLayout;
    PanelTitulo = new QLabel(cabecalho, corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    static constexpr TBotaoBarra copiar{"tbCopiar", "Copiar", "Copia a meta"};
    QToolBar *toolbar = comCopia ? CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar, copiar, BotaoSair})
                                 : CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar, BotaoSair});
    barra->addWidget(toolbar);
    barra->addWidget(PanelTitulo, 1);
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    // The click of this button gets no connection here, unlike the other buttons; the window that
    // asks for comCopia has to connect it.
    tbCopiar = BotaoBarra(this, QStringLiteral("tbCopiar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    layout->addLayout(barra);

    auto *cab = new QHBoxLayout;
    PanelCodigo = new QLabel(corpo());
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    PanelCodigo->setMinimumWidth(60);
    cab->addWidget(PanelCodigo);
    cab->addWidget(new QLabel(QStringLiteral("Descrição"), corpo()));
    EditDescricao = new QLineEdit(corpo());
    EditDescricao->setObjectName(QStringLiteral("EditDescricao"));
    EditDescricao->setMaxLength(254);
    TCompCtrl::Create(EditDescricao)->MaiusculasSemAcento();
    cab->addWidget(EditDescricao, 1);
    CheckAtiva = new QCheckBox(QStringLiteral("Ativa"), corpo());
    CheckAtiva->setObjectName(QStringLiteral("CheckAtiva"));
    cab->addWidget(CheckAtiva);
    layout->addLayout(cab);

    LinhaCabecalho = new QHBoxLayout;
    LinhaCabecalho->addWidget(new QLabel(QStringLiteral("Vigência"), corpo()));
    DataInicio = new QDateEdit(corpo());
    DataInicio->setObjectName(QStringLiteral("DataInicio"));
    DataFim = new QDateEdit(corpo());
    DataFim->setObjectName(QStringLiteral("DataFim"));
    for (QDateEdit *d : {DataInicio, DataFim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        TCompCtrl::Create(d);
        LinhaCabecalho->addWidget(d);
    }
    LinhaCabecalho->addWidget(new QLabel(QStringLiteral("Número de Dias"), corpo()));
    EditNumeroDias = new QLineEdit(corpo());
    EditNumeroDias->setObjectName(QStringLiteral("EditNumeroDias"));
    TCompCtrl::Create(EditNumeroDias)->SomenteNumeros();
    LinhaCabecalho->addWidget(EditNumeroDias);
    LinhaCabecalho->addWidget(new QLabel(QStringLiteral("Tipo Prêmio"), corpo()));
    ComboTipoPremio = new QComboBox(corpo());
    ComboTipoPremio->setObjectName(QStringLiteral("ComboTipoPremio"));
    // The item data is the code that goes into the header. The order counts too: mostrarControles
    // picks position 0 for "P" and 1 for "V".
    ComboTipoPremio->addItem(QStringLiteral("% - Percentual"), QStringLiteral("P"));
    ComboTipoPremio->addItem(QStringLiteral("$ - Valor"), QStringLiteral("V"));
    LinhaCabecalho->addWidget(ComboTipoPremio);
    layout->addLayout(LinhaCabecalho);

    LinhaGrades = new QHBoxLayout;
    GroupGrupo = new QGroupBox(corpo());
    GroupGrupo->setObjectName(QStringLiteral("GroupGrupo"));
    auto *lg = new QVBoxLayout(GroupGrupo);
    GridGrupo = new QTableView(GroupGrupo);
    GridGrupo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridGrupo->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridGrupo->setSelectionMode(QAbstractItemView::SingleSelection);
    GridGrupo->verticalHeader()->hide();
    m_grupos = new QStandardItemModel(0, 2, this);
    m_grupos->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição")});
    GridGrupo->setModel(m_grupos);
    lg->addWidget(GridGrupo);
    LinhaGrades->addWidget(GroupGrupo, 1);
    GroupItem = new QGroupBox(corpo());
    GroupItem->setObjectName(QStringLiteral("GroupItem"));
    auto *li = new QVBoxLayout(GroupItem);
    ItemTopo = li;
    DBGridItem = new QTableView(GroupItem);
    DBGridItem->setObjectName(QStringLiteral("DBGridItem"));
    DBGridItem->verticalHeader()->hide();
    DBGridItem->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridItem->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    li->addWidget(DBGridItem);
    LinhaGrades->addWidget(GroupItem, 3);
    layout->addLayout(LinhaGrades, 1);
    LayoutCorpo = layout;
    StatusBar1->definirTextoPainel(0, QStringLiteral("F7 -> Repetir Valores Sobrescrevendo | F8 -> Repetir Valores ( somente os não informados)"));

    connect(tbNovo, &QToolButton::clicked, this, [this] { Novo(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { Alterar(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { Buscar(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // Connected after setModel, which creates the selection model; giving GridGrupo another model
    // later would lose this connection. The invalid index is the one recarregarGrupos sets on
    // purpose, and it must not load anything.
    connect(GridGrupo->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &atual) {
        if (!atual.isValid()) return;
        m_modelo->mostrarMembro(m_grupos->item(atual.row(), 0)->data(Qt::DisplayRole).toInt(), mostraItens());
        // Column 2 is preferred as the starting cell, and std::min keeps the index in range: a
        // grid of two columns starts at column 1.
        if (m_modelo->rowCount() > 0) DBGridItem->setCurrentIndex(m_modelo->index(0, std::min(2, m_modelo->columnCount() - 1)));
        // Called directly because a member without rows sets no current cell in the item grid, so
        // its own signal can't be relied on to report the change.
        itemSelecionado();
    });
    // Never shown: it only receives the code chosen in the search, which Buscar then reads.
    m_codigoPesquisa = new QLineEdit(this);
    m_codigoPesquisa->hide();
}

void TFormMetaBase::definirColunas(const QList<TColunaItensMeta> &colunas)
{
    // The model gets a pointer to the window's own m_itens, the same set that RepetirValores
    // changes and Gravar saves.
    m_modelo = new TModeloItensMeta(&m_itens, colunas, this);
    m_modelo->aoRecusar = [](const QString &m) { MostrarMensagem(m, tmAdvertencia); };
    DBGridItem->setModel(m_modelo);
    // The selection model exists only after setModel, so this connection has to follow it.
    connect(DBGridItem->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { itemSelecionado(); });
    DBGridItem->setColumnWidth(0, 70);
    DBGridItem->setColumnWidth(1, 260);
}

// Gives 0 while definirColunas has not run yet.
int TFormMetaBase::membroAtual() const { return m_modelo ? m_modelo->membro() : 0; }

// Setting the current index fires the handler that loads the member's items. A group that is not
// in the list returns false and leaves the selection as it was.
bool TFormMetaBase::selecionarMembro(int grupo)
{
    for (int r = 0; r < m_grupos->rowCount(); ++r)
        if (m_grupos->item(r, 0)->data(Qt::DisplayRole).toInt() == grupo) {
            GridGrupo->setCurrentIndex(m_grupos->index(r, 0));
            return true;
        }
    return false;
}

void TFormMetaBase::recarregarGrupos()
{
    m_grupos->removeRows(0, m_grupos->rowCount());
    for (const TGrupoMeta &g : lerGrupos()) {
        auto *c = new QStandardItem;
        c->setData(g.codigo, Qt::DisplayRole);
        m_grupos->appendRow({c, new QStandardItem(g.descricao)});
    }
    GridGrupo->setColumnWidth(0, 60);
    GridGrupo->setColumnWidth(1, 200);
    if (m_grupos->rowCount() > 0) {
        // Clearing the current index first makes row 0 count as a change. If it were already
        // current, currentRowChanged would not fire and the grid would keep the items of the
        // former goal.
        GridGrupo->setCurrentIndex(QModelIndex());
        GridGrupo->setCurrentIndex(m_grupos->index(0, 0));
    } else {
        // Without groups there is no row to select and so no signal, and the old items have to be
        // removed here.
        m_modelo->limpar();
    }
}

// The lambda keeps the goal code by value and calls the virtual lerItens whenever m_itens asks for
// a group, so the kinds of goal are those in force at that moment. A new goal passes 0 and no
// stored rows.
void TFormMetaBase::iniciarItens(int meta, TItensMeta::Gravados gravados)
{
    m_itens.iniciar(std::move(gravados), [this, meta](int grupo) { return lerItens(meta, grupo); });
}

// Starts from a copy of m_cab so that fields without a control here, such as the code and
// valorPremio, reach the save unchanged.
TCabecalhoMeta TFormMetaBase::lerControles() const
{
    TCabecalhoMeta c = m_cab;
    c.descricao = EditDescricao->text().trimmed();
    c.status = CheckAtiva->isChecked() ? QStringLiteral("A") : QStringLiteral("I");
    c.inicio = DataInicio->date();
    c.fim = DataFim->date();
    bool ok = false;
    const int dias = EditNumeroDias->text().toInt(&ok);
    // Text that is not an integer, including an empty field, means "not informed" and differs from
    // zero: "" gives nullopt, "0" gives 0, "30" gives 30.
    c.numeroDias = ok ? std::optional<int>(dias) : std::nullopt;
    c.tipoPremio = ComboTipoPremio->currentIndex() >= 0 ? ComboTipoPremio->currentData().toString() : QString();
    // The kinds come from what the window answers now, not from the texts read with the goal.
    c.grupo = DefinicaoGrupoMeta(tipoGrupo()).texto;
    c.item = DefinicaoItemMeta(tipoItem()).texto;
    return c;
}

void TFormMetaBase::mostrarControles(const TCabecalhoMeta &c)
{
    PanelCodigo->setText(QString::number(c.codigo));
    EditDescricao->setText(c.descricao);
    CheckAtiva->setChecked(c.status == QLatin1String("A"));
    if (c.inicio.isValid()) DataInicio->setDate(c.inicio);
    if (c.fim.isValid()) DataFim->setDate(c.fim);
    EditNumeroDias->setText(c.numeroDias ? QString::number(*c.numeroDias) : QString());
    // Any other type leaves the combo without a selection. lerControles turns that into an empty
    // text, which GravarMeta writes as null.
    ComboTipoPremio->setCurrentIndex(c.tipoPremio == QLatin1String("P") ? 0 : c.tipoPremio == QLatin1String("V") ? 1 : -1);
}

// For changes of state alone. Novo and MostrarMeta set m_estado themselves because aposMostrar has
// to run between the new state and atualizarControles.
void TFormMetaBase::definirEstado(Estado e)
{
    m_estado = e;
    atualizarControles();
}

// Changing and deleting need a goal with a positive code. With an empty window while browsing,
// temMeta is false and, of the buttons handled here, only tbNovo and tbBuscar are enabled.
void TFormMetaBase::atualizarControles()
{
    const bool editando = m_estado != Estado::Consulta;
    const bool temMeta = m_cab.codigo > 0;
    tbNovo->setEnabled(!editando);
    tbAlterar->setEnabled(!editando && temMeta);
    tbGravar->setEnabled(editando);
    tbExcluir->setEnabled(!editando && temMeta);
    tbBuscar->setEnabled(!editando);
    for (QWidget *w : std::initializer_list<QWidget *>{EditDescricao, CheckAtiva, DataInicio, DataFim, EditNumeroDias, ComboTipoPremio})
        w->setEnabled(editando);
    if (m_modelo) m_modelo->definirEdicao(editando);
    StatusBar1->definirTextoPainel(1, m_estado == Estado::Insercao ? QStringLiteral("Incluindo")
                                      : m_estado == Estado::Edicao ? QStringLiteral("Alterando")
                                                                   : QStringLiteral("Consultando"));
}

// The order matters: aposMostrar lets the window set its own controls before the groups are read,
// and m_itens must be restarted before recarregarGrupos, whose selection of the first row already
// asks for items. A code that no longer exists comes back as an empty header, so the later steps
// test m_cab.codigo and not the parameter.
void TFormMetaBase::MostrarMeta(int codigo)
{
    m_cab = codigo > 0 ? LerCabecalhoMeta(codigo) : TCabecalhoMeta{};
    mostrarControles(m_cab);
    iniciarItens(m_cab.codigo, m_cab.codigo > 0 ? LerItensGravadosMetaAdiados(m_cab.codigo, m_itens.modelo()) : nullptr);
    m_estado = Estado::Consulta;
    aposMostrar();
    atualizarControles();
    recarregarGrupos();
}

// The previous goal is dropped from m_cab at once, so giving up the insertion does not bring it
// back. The steps follow the same order as in MostrarMeta.
void TFormMetaBase::Novo()
{
    if (!exigirDireito(TDireito::Incluir) || m_estado != Estado::Consulta) return;
    m_cab = TCabecalhoMeta{};
    padroesNovaMeta(m_cab);
    mostrarControles(m_cab);
    iniciarItens(0, nullptr);
    m_estado = Estado::Insercao;
    aposMostrar();
    atualizarControles();
    recarregarGrupos();
    EditDescricao->setFocus();
}

// Reads nothing again: editing starts from the header and items loaded when the goal was shown.
void TFormMetaBase::Alterar()
{
    if (!exigirDireito(TDireito::Alterar) || m_estado != Estado::Consulta || m_cab.codigo <= 0) return;
    definirEstado(Estado::Edicao);
    EditDescricao->setFocus();
}

// The result tells FormClose whether the save went through. An exception from the checks or from
// the database ends as a message and false; if GravarMeta fails, the state and the typed values
// stay for another try.
bool TFormMetaBase::Gravar()
{
    if (!exigirDireito(TDireito::Gravar) || m_estado == Estado::Consulta) return false;
    DBGridItem->setFocus();   // a cell being typed is posted
    try {
        validarGravacao();
        const int codigo = GravarMeta(this, lerControles(), m_itens, modoGravacao());
        // Taken before MostrarMeta, which goes back to the first group; selecionarMembro then
        // returns to the member the user was working on.
        const int membro = membroAtual();
        MostrarMeta(codigo);
        selecionarMembro(membro);
        return true;
    } catch (const std::exception &e) {
        MostrarErroGravacao(e);
        return false;
    }
}

void TFormMetaBase::Excluir()
{
    if (!exigirDireito(TDireito::Excluir) || m_estado != Estado::Consulta || m_cab.codigo <= 0) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa meta?"), tmConfirmacao) != mrYes) return;
    try {
        ExcluirMeta(this, m_cab.codigo);
        // Reached only when the deletion succeeded; after an error the goal stays on screen.
        MostrarMeta(0);
    } catch (const std::exception &e) {
        MostrarErroGravacao(e);
    }
}

// sqlPesquisa gives the SELECT and fills valores in the same call, so both must go to the search
// together. If the search returns false, the current goal stays.
void TFormMetaBase::Buscar()
{
    if (m_estado != Estado::Consulta) return;
    QVariantList valores;
    const QString sql = sqlPesquisa(valores);
    m_codigoPesquisa->clear();
    if (!PesquisarCodigoSemFonte({m_codigoPesquisa}, {}, sql, false, true, true, valores)) return;
    MostrarMeta(m_codigoPesquisa->text().toInt());
    EditDescricao->setFocus();
}

// Reads the stored goal again, which discards what was typed. Giving up a change to goal 12 shows
// goal 12 from the database; giving up an insertion, where the code is 0, leaves the window empty.
void TFormMetaBase::Desistir()
{
    if (m_estado == Estado::Consulta) return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
    MostrarMeta(m_cab.codigo);
}

void TFormMetaBase::RepetirValores(bool todos)
{
    if (m_estado == Estado::Consulta || !m_modelo) return;
    const QModelIndex atual = DBGridItem->currentIndex();
    if (!atual.isValid() || !colunaRepetivel(atual.column())) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja repetir os valores desse registro para os demais?"), tmConfirmacao) != mrYes)
        return;
    // The position in the grid is not the number of the goal field: c.coluna carries the field
    // that m_itens must repeat.
    const TColunaItensMeta &c = m_modelo->colunas().at(atual.column());
    const QString texto = m_modelo->data(atual, Qt::EditRole).toString();
    try {
        m_itens.repetir(m_modelo->membro(), ColunaItemMeta(c.coluna), texto, todos);
    } catch (const std::exception &e) {
        MostrarErroGravacao(e);
    }
    // The values were changed in m_itens behind the model, so the grid has to be reloaded. This
    // also runs after an error, to show what the set then holds. From the older index only the row
    // and column numbers are used afterwards.
    m_modelo->recarregar();
    DBGridItem->setCurrentIndex(m_modelo->index(atual.row(), atual.column()));
}

void TFormMetaBase::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_F7 || tecla == Qt::Key_F8) {
        const bool todos = tecla == Qt::Key_F7;
        // Clearing tecla, a reference, takes the key away from the caller. F7 and F8 are consumed
        // while browsing too, though RepetirValores then returns at once.
        tecla = 0;
        RepetirValores(todos);
        return;
    }
    // Esc gives up the operation only during an insertion or change; while browsing it goes on to
    // TFormBase.
    if (tecla == Qt::Key_Escape && m_estado != Estado::Consulta) {
        tecla = 0;
        Desistir();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormMetaBase::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // Browsing closes without a question. Otherwise Gravar is passed as the save action, and a
    // refusal sets caNone and skips the base class, so the window stays open.
    if (m_estado != Estado::Consulta && !PodeFecharComEdicao([this] { return Gravar(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
