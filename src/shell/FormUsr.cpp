/*
 * Shows one user of the system and lets a permitted user create, change, copy or delete it: login,
 * employee, password, menu rights, special actions, limits and companies. AbrirUsuario reads the
 * record into m_usuario and makes the working copies m_acoes, m_empresas and m_arvore; the grids
 * and the tree are drawn from these copies, toggles change the copies, and DadosDigitados gathers
 * them with the edit boxes for GravarUsuario. What may be ticked depends on m_limites, taken from
 * the logged user, so it has to be current before the tree is built. The screen state gates the
 * handlers, and after saving, cancelling or deleting the window returns to browsing through
 * AbrirUsuario.
 */
#include "shell/FormUsr.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "framework/crud/TratamentoGravacao.h"
#include "shell/DireitoManutencaoUsuarios.h"
#include "shell/ExclusaoUsuario.h"
#include "shell/FormUsrCopiarPermissoes.h"
#include "shell/FrameMenuArvore.h"
#include "shell/HistoricoUsuario.h"
#include "shell/LeituraUsuario.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data role that holds the node's index in m_arvore.nos(). The tree items carry no other link
// to the model, so they must be rebuilt whenever the model is.
constexpr int PapelNo = Qt::UserRole + 1;
// Serves as the cell text of a ticked row and also as the header text that alternarTodas tests to
// know which way to toggle.
const QString Marca = QStringLiteral("X");

// A QLabel has no click signal, so the parent is also installed as event filter and has to
// recognise the mouse release itself, as TFormUsr::eventFilter does.
QLabel *rotuloLink(const QString &nome, const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(pai);
    return l;
}

// Makes an empty read-only grid whose narrow column 0 is the mark column. Column 1 must hold the
// row's key, because the toggling functions read it back from there.
QTableWidget *criarGrade(const QString &nome, const QStringList &titulos, QWidget *pai)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setColumnWidth(0, 24);
    g->horizontalHeader()->setSectionsClickable(true);
    return g;
}

// The table takes ownership of the new item and deletes the one it replaces, so the grids can be
// refilled freely.
void definirCelula(QTableWidget *g, int linha, int coluna, const QString &texto)
{
    auto *item = new QTableWidgetItem(texto);
    g->setItem(linha, coluna, item);
}

// Changes the existing item of column 0 without a null check, so the row must have been filled by
// definirCelula before.
QTableWidgetItem *definirMarca(QTableWidget *g, int linha, bool marcado)
{
    QTableWidgetItem *i = g->item(linha, 0);
    i->setText(marcado ? Marca : QStringLiteral(" "));
    return i;
}

// A tick column over a set of keys (column 1 of each row gives the key): a row is ticked
// only when the grantor may give it, and unticked always.
template <class T, class Chave, class Pode>
void alternarMarca(QTableWidget *g, int linha, QSet<T> &marcados, Chave chave, Pode pode)
{
    // A row outside the grid, such as -1 for no row, is ignored.
    if (linha < 0 || linha >= g->rowCount()) return;
    const T k = chave(g->item(linha, 1));
    // Removing comes first and asks no permission. Example: a key in the set that pode refuses is
    // removed by the first toggle, and a second toggle cannot put it back.
    if (marcados.contains(k)) marcados.remove(k);
    else if (pode(k)) marcados.insert(k);
    // The mark is drawn from the set and not from the click, so a refused tick simply stays blank.
    definirMarca(g, linha, marcados.contains(k));
}

// The mark column's title toggles between "X" and blank and every row follows it.
template <class T, class Chave, class Pode>
void alternarTodas(QTableWidget *g, QSet<T> &marcados, Chave chave, Pode pode)
{
    // The title alone gives the direction, whatever the rows show. A blank title becomes "X" and
    // ticks the rows; the next click finds "X", blanks it and unticks them all.
    QTableWidgetItem *titulo = g->horizontalHeaderItem(0);
    const bool marcar = !titulo || titulo->text() != Marca;
    g->setHorizontalHeaderItem(0, new QTableWidgetItem(marcar ? Marca : QString()));
    for (int i = 0; i < g->rowCount(); ++i) {
        const T k = chave(g->item(i, 1));
        // When ticking, a row that pode refuses keeps the state it had: it is not added, but
        // neither is it removed if it was already in the set.
        if (!marcar) marcados.remove(k);
        else if (pode(k)) marcados.insert(k);
        definirMarca(g, i, marcados.contains(k));
    }
}

} // namespace

// The register controller of the window: the states are the window's own (no dataset).
class TControleUsuario : public TControleCRUD {
public:
    explicit TControleUsuario(TFormUsr *form) : TControleCRUD(nullptr), m_form(form) {}
    void Incluir() override { m_form->tbNovoClick(); }
    void Alterar() override { m_form->tbAlterarClick(); }
    void Gravar() override
    {
        // gravar returns false instead of throwing and has already shown any error of the saving,
        // so Abortar only stops the caller from going on as if the record had been saved.
        if (!m_form->gravar()) throw Abortar();
    }
    void Cancelar() override { m_form->cancelarEdicao(); }
    // Closing the register means dropping the edit and showing the stored user again; the window
    // itself stays open.
    void Fechar() override { m_form->cancelarEdicao(); }
    void Abrir() override { m_form->AbrirUsuario(0); }
    // A usuid of 0 stands for the blank record shown at the start, on insertion and after a
    // deletion.
    bool PossuiRegistro() const override { return m_form->usuid() > 0; }

private:
    TFormUsr *m_form;
};

// Builds the toolbar, the data boxes, the three tabs and the history links. The order of the tabs
// matters, because mostrarErro selects them by index.
TFormUsr::TFormUsr(const QString &chaveMenu, QWidget *pai) : TFormBaseCRUD(chaveMenu, pai)
{
    setObjectName(QStringLiteral("FormUsr"));
    setWindowTitle(QStringLiteral("Manutenção de Usuários"));
    definirTopicoAjuda(TopicoAjudaUsuarios);

    auto *layout = new QVBoxLayout(corpo());
    ToolBar1 = CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, SeparadorBarra, BotaoBuscar, SeparadorBarra,
                                         {"tbDuplicar", "Duplicar", "Cria um usuário com as permissões deste"},
                                         {"tbCopiar", "Copiar", "Copia as permissões de outro usuário"}, SeparadorBarra, BotaoSair});
    layout->addWidget(ToolBar1);
    // The buttons are found by name, so these names must match the ones in the bar above;
    // aplicarEstado uses two of them again.
    LigarBotoesBarra<TFormUsr>(this, {{"tbNovo", &TFormUsr::tbNovoClick},
                                      {"tbAlterar", &TFormUsr::tbAlterarClick},
                                      {"tbGravar", &TFormUsr::tbGravarClick},
                                      {"tbExcluir", &TFormUsr::tbExcluirClick},
                                      {"tbBuscar", &TFormUsr::tbBuscarClick},
                                      {"tbDuplicar", &TFormUsr::tbDuplicarClick},
                                      {"tbCopiar", &TFormUsr::tbCopiarClick},
                                      {"tbSair", &TFormUsr::tbSairClick}});

    auto *dados = new QFormLayout;
    EditLogin = new QLineEdit(corpo());
    EditLogin->setObjectName(QStringLiteral("EditLogin"));
    EditLogin->setMaxLength(15);
    // textEdited fires for typing only, so the setText below does not call this handler again.
    // setText would leave the cursor at the end, hence the saved position: an "N" typed in the
    // middle of "ana" becomes "n" with the cursor still right after it.
    connect(EditLogin, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toLower()) {
            const int pos = EditLogin->cursorPosition();
            EditLogin->setText(t.toLower());
            EditLogin->setCursorPosition(pos);
        }
    });
    dados->addRow(QStringLiteral("Login"), EditLogin);

    EditFunCod = new QLineEdit(corpo());
    EditFunCod->setObjectName(QStringLiteral("EditFunCod"));
    EditFunCod->setMaximumWidth(90);
    BotaoFuncionario = new QToolButton(corpo());
    BotaoFuncionario->setObjectName(QStringLiteral("BotaoFuncionario"));
    BotaoFuncionario->setText(QStringLiteral("..."));
    BotaoFuncionario->setToolTip(QStringLiteral("Listagem de Funcionários"));
    // Clicking the button leaves the focus in the code box, so the click does not count as leaving
    // it and does not start the lookup of a half-typed code.
    BotaoFuncionario->setFocusPolicy(Qt::NoFocus);
    LabelFunDes = new QLabel(corpo());
    LabelFunDes->setObjectName(QStringLiteral("LabelFunDes"));
    auto *linhaFun = new QHBoxLayout;
    linhaFun->addWidget(EditFunCod);
    linhaFun->addWidget(BotaoFuncionario);
    linhaFun->addWidget(LabelFunDes, 1);
    dados->addRow(QStringLiteral("Funcionário"), linhaFun);
    LabelFuncDes = new QLabel(corpo());
    LabelFuncDes->setObjectName(QStringLiteral("LabelFuncDes"));
    dados->addRow(QStringLiteral("Função"), LabelFuncDes);
    LabelSeceDes = new QLabel(corpo());
    LabelSeceDes->setObjectName(QStringLiteral("LabelSeceDes"));
    dados->addRow(QStringLiteral("Seção"), LabelSeceDes);
    // The lookup runs on Enter or when the box loses the focus, not at each key.
    connect(EditFunCod, &QLineEdit::editingFinished, this, [this] { mostrarFuncionario(); });
    connect(BotaoFuncionario, &QToolButton::clicked, this, [this] {
        // Text set by the program does not raise editingFinished, so after a choice the name,
        // function and section have to be refreshed by hand.
        if (PesquisarCodigoSemFonte({EditFunCod}, {LabelFunDes}, SqlListaFuncionarios(m_usuario.usuid))) mostrarFuncionario();
    });

    EditSenha = new QLineEdit(corpo());
    EditSenha->setObjectName(QStringLiteral("EditSenha"));
    EditSenha->setEchoMode(QLineEdit::Password);
    EditConfirmacao = new QLineEdit(corpo());
    EditConfirmacao->setObjectName(QStringLiteral("EditConfirmacao"));
    EditConfirmacao->setEchoMode(QLineEdit::Password);
    dados->addRow(QStringLiteral("Senha"), EditSenha);
    dados->addRow(QStringLiteral("Confirmação"), EditConfirmacao);
    connect(EditSenha, &QLineEdit::editingFinished, this, [this] { verificarSenhaAoSair(); });
    layout->addLayout(dados);

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl, 1);

    // "Telas / Rotinas": the rights tree with the floating "Permissões" box
    auto *paginaTelas = new QWidget;
    auto *lt = new QVBoxLayout(paginaTelas);
    TreePermissoes = new QTreeWidget(paginaTelas);
    TreePermissoes->setObjectName(QStringLiteral("TreePermissoes"));
    TreePermissoes->setHeaderHidden(true);
    // Needed for the Space key, which eventFilter turns into a toggle of the current node.
    TreePermissoes->installEventFilter(this);
    lt->addWidget(TreePermissoes);
    GroupPermissoes = new QGroupBox(QStringLiteral("Permissões"), paginaTelas);
    GroupPermissoes->setObjectName(QStringLiteral("GroupPermissoes"));
    ListaPermissoes = new QListWidget(GroupPermissoes);
    ListaPermissoes->setObjectName(QStringLiteral("ListaPermissoes"));
    // The order is fixed: the rest of the class reads row 0 as alterar, row 1 as incluir and row 2
    // as excluir.
    for (const char *t : {"Alterar", "Incluir", "Excluir"}) {
        auto *item = new QListWidgetItem(QString::fromLatin1(t), ListaPermissoes);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    auto *lg = new QVBoxLayout(GroupPermissoes);
    lg->addWidget(ListaPermissoes);
    // The box is in no layout because it floats over the tree, so its size is set here and its
    // place by posicionarPermissoes, which relies on this width.
    GroupPermissoes->resize(130, 100);
    GroupPermissoes->hide();
    connect(TreePermissoes, &QTreeWidget::currentItemChanged, this, [this] { selecionarNo(); });
    connect(TreePermissoes, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { AlternarMarcacao(item); });
    // itemChanged also fires when the program sets a check mark; m_carregandoLista tells the two
    // cases apart.
    connect(ListaPermissoes, &QListWidget::itemChanged, this, [this] { alterarFlagsLista(); });
    PageControl->addTab(paginaTelas, QStringLiteral("Telas / Rotinas"));

    // "Permissões Especiais": the special actions and the personal limits
    auto *paginaEspeciais = new QWidget;
    auto *le = new QVBoxLayout(paginaEspeciais);
    GridAcoes = criarGrade(QStringLiteral("GridAcoes"), {QString(), QStringLiteral("Ação"), QStringLiteral("Definição")}, paginaEspeciais);
    le->addWidget(GridAcoes, 1);
    auto *limites = new QFormLayout;
    CheckGerCli = new QCheckBox(QStringLiteral("Alterar dados gerenciais dos clientes"), paginaEspeciais);
    CheckGerCli->setObjectName(QStringLiteral("CheckGerCli"));
    CheckPvEspSta = new QCheckBox(QStringLiteral("Status especial de pedido"), paginaEspeciais);
    CheckPvEspSta->setObjectName(QStringLiteral("CheckPvEspSta"));
    CheckSalaDiretor = new QCheckBox(QStringLiteral("Usa Sala do Diretor"), paginaEspeciais);
    CheckSalaDiretor->setObjectName(QStringLiteral("CheckSalaDiretor"));
    EditJuros = new QLineEdit(paginaEspeciais);
    EditJuros->setObjectName(QStringLiteral("EditJuros"));
    EditDesconto = new QLineEdit(paginaEspeciais);
    EditDesconto->setObjectName(QStringLiteral("EditDesconto"));
    ComboPerfil = new QComboBox(paginaEspeciais);
    ComboPerfil->setObjectName(QStringLiteral("ComboPerfil"));
    // mostrarUsuario selects the profile by its index in PerfisUsuario, so the items must keep the
    // order of that list.
    ComboPerfil->addItems(PerfisUsuario);
    limites->addRow(CheckGerCli);
    limites->addRow(CheckPvEspSta);
    limites->addRow(CheckSalaDiretor);
    limites->addRow(QStringLiteral("Juros(%)"), EditJuros);
    limites->addRow(QStringLiteral("Desconto (%)"), EditDesconto);
    limites->addRow(QStringLiteral("Perfil"), ComboPerfil);
    le->addLayout(limites);
    PageControl->addTab(paginaEspeciais, QStringLiteral("Permissões Especiais"));
    connect(GridAcoes, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AlternarAcao(linha); });
    // The mark column toggles all the rows; any other column title starts a search in that column.
    connect(GridAcoes->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) AlternarTodasAcoes();
        else BuscarAcao(coluna);
    });

    // "Empresas"
    auto *paginaEmpresas = new QWidget;
    auto *lm = new QVBoxLayout(paginaEmpresas);
    GridEmpresas = criarGrade(QStringLiteral("GridEmpresas"),
                              {QString(), QStringLiteral("Código"), QStringLiteral("Razão Social"), QStringLiteral("Fantasia")},
                              paginaEmpresas);
    lm->addWidget(GridEmpresas);
    PageControl->addTab(paginaEmpresas, QStringLiteral("Empresas"));
    connect(GridEmpresas, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AlternarEmpresa(linha); });
    connect(GridEmpresas->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) AlternarTodasEmpresas();
    });

    auto *historico = new QHBoxLayout;
    LabelLimparHistorico = rotuloLink(QStringLiteral("LabelLimparHistorico"), QStringLiteral("Limpar histórico de acesso"), this);
    LabelExibirHistorico = rotuloLink(QStringLiteral("LabelExibirHistorico"), QStringLiteral("Exibir histórico de acesso"), this);
    historico->addWidget(LabelLimparHistorico);
    historico->addWidget(LabelExibirHistorico);
    historico->addStretch(1);
    layout->addLayout(historico);

    PageControl->setCurrentIndex(0);
    // Set once the widgets exist, since aplicarEstado uses them without null checks.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela estado) { aplicarEstado(estado); };
}

TFormUsr::~TFormUsr() = default;

std::unique_ptr<TControleCRUD> TFormUsr::CriarControle() { return std::make_unique<TControleUsuario>(this); }

void TFormUsr::FormCreate(QObject *sender)
{
    TFormBaseCRUD::FormCreate(sender);
    m_limites = TLimitesConcessao::DoUsuarioLogado();
    AbrirUsuario(0);
}

void TFormUsr::FormClose(QObject *sender, TAcaoFechar &acao)
{
    TFormBaseCRUD::FormClose(sender, acao);
    // caNone means the base class refused the closing, so the tree must stay as it is for the user
    // to go on working.
    if (acao == TAcaoFechar::caNone) return;
    m_arvore.Limpar();
    TreePermissoes->clear();
    // The menu is rebuilt only if a saving changed the logged user's own record, and only if the
    // menu frame exists.
    if (m_reconstruirMenu && FrameMenuArvore) FrameMenuArvore->MontarMenuArvore(UsuarioLogado, QString());
}

// ---------------------------------------------------------------- showing a user

void TFormUsr::AbrirUsuario(int id)
{
    // An id of 0 or less gives a blank record without a read. This step comes first so that a
    // failed read leaves the previous user's data in place.
    DadosUsuario d = id > 0 ? LerUsuario(id) : DadosUsuario{};
    m_limites = TLimitesConcessao::DoUsuarioLogado();
    mostrarUsuario(d);
    MontarArvorePermissoes(d.login);
    // Must follow mostrarUsuario: the state change enables Duplicar and Copiar according to the
    // usuid now in m_usuario.
    EntrarConsulta();
}

void TFormUsr::mostrarUsuario(const DadosUsuario &d)
{
    // m_usuario keeps the record as it was read. Ticks change only m_acoes and m_empresas, set
    // below, so the original rights remain at hand for tbAlterarClick and tbDuplicarClick.
    m_usuario = d;
    EditLogin->setText(d.login);
    // No employee is shown as an empty box, which DadosDigitados reads back as 0.
    EditFunCod->setText(d.funparcod > 0 ? QString::number(d.funparcod) : QString());
    mostrarFuncionario();
    // the stored password is never shown: an empty box keeps it
    EditSenha->clear();
    EditConfirmacao->clear();
    CheckGerCli->setChecked(d.pessoais.gerenciaClientes);
    CheckPvEspSta->setChecked(d.pessoais.statusEspecialPedido);
    CheckSalaDiretor->setChecked(d.pessoais.usaSalaDiretor);
    EditJuros->setText(d.pessoais.jurosRenegociacao.paraTextoBR(2, false));
    EditDesconto->setText(d.pessoais.descontoRenegociacao.paraTextoBR(2, false));
    // indexOf gives -1 for a profile that is not in the list; max turns it into 0, so the first
    // profile is shown.
    ComboPerfil->setCurrentIndex(std::max(0, int(PerfisUsuario.indexOf(d.perfil))));
    // The sets must be replaced before the grids are filled, because the marks are drawn from
    // them.
    m_acoes = d.direitos.acoes;
    m_empresas = d.direitos.empresas;
    preencherAcoes();
    preencherEmpresas();
}

// Looks up the code as typed and fills the three labels. " 12 " is read as 12, while an empty box,
// "abc" or 0 clears the labels without a message.
void TFormUsr::mostrarFuncionario()
{
    bool ok = false;
    const int codigo = EditFunCod->text().trimmed().toInt(&ok);
    const DescricaoFuncionario f = ok && codigo > 0 ? LerDescricaoFuncionario(codigo) : DescricaoFuncionario{};
    LabelFunDes->setText(f.nome);
    LabelFuncDes->setText(f.funcao);
    LabelSeceDes->setText(f.secao);
}

// The rows come from the list of existing actions and the marks from m_acoes. An action held in
// the set but absent from that list gets no row, stays in the set and goes along when the user is
// saved.
void TFormUsr::preencherAcoes()
{
    const std::vector<AcaoEspecial> acoes = LerAcoesEspeciais();
    GridAcoes->setRowCount(int(acoes.size()));
    for (int i = 0; i < int(acoes.size()); ++i) {
        definirCelula(GridAcoes, i, 0, m_acoes.contains(acoes[i].nome) ? Marca : QStringLiteral(" "));
        definirCelula(GridAcoes, i, 1, acoes[i].nome);
        definirCelula(GridAcoes, i, 2, acoes[i].definicao);
    }
    GridAcoes->resizeColumnToContents(1);
}

void TFormUsr::preencherEmpresas()
{
    const std::vector<EmpresaSistema> empresas = LerEmpresasSistema();
    GridEmpresas->setRowCount(int(empresas.size()));
    for (int i = 0; i < int(empresas.size()); ++i) {
        definirCelula(GridEmpresas, i, 0, m_empresas.contains(empresas[i].codigo) ? Marca : QStringLiteral(" "));
        // Written as plain digits because the toggles turn this text back into the company code
        // with toInt.
        definirCelula(GridEmpresas, i, 1, QString::number(empresas[i].codigo));
        definirCelula(GridEmpresas, i, 2, empresas[i].razao);
        definirCelula(GridEmpresas, i, 3, empresas[i].fantasia);
    }
    GridEmpresas->resizeColumnToContents(2);
}

// ---------------------------------------------------------------- rights tree

void TFormUsr::MontarArvorePermissoes(const QString &login, bool manterForaArvore)
{
    // m_limites goes into the building of the model, so callers refresh it first. The items are
    // then remade, since the indexes they held belong to the former node list.
    m_arvore.Montar(login, m_limites, manterForaArvore);
    preencherArvore();
}

void TFormUsr::preencherArvore()
{
    TreePermissoes->clear();
    // After the clearing no node is selected, so there is nothing for the box to describe.
    GroupPermissoes->hide();
    QTreeWidgetItem *grupo = nullptr;
    for (int i = 0; i < m_arvore.quantidade(); ++i) {
        const NoArvoreDireitos &n = m_arvore.nos()[i];
        // The model is a flat list in which a group comes before its items: G1, a, b, G2, c puts a
        // and b under G1 and c under G2. The first node must be a group, as an item with a null
        // parent would not appear in the tree.
        QTreeWidgetItem *item = n.grupo() ? new QTreeWidgetItem(TreePermissoes, QStringList{n.texto})
                                          : new QTreeWidgetItem(grupo, QStringList{n.texto});
        if (n.grupo()) grupo = item;
        item->setData(0, PapelNo, i);
        // The items are not user-checkable, so a click on the check box does nothing by itself;
        // marks change only through AlternarMarcacao.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    pintarArvore();
}

void TFormUsr::pintarArvore()
{
    const QBrush cinza = palette().brush(QPalette::Disabled, QPalette::Text);
    // Goes over the whole tree and not just the toggled node, so whatever else the model changed
    // along with it is shown too.
    for (QTreeWidgetItemIterator it(TreePermissoes); *it; ++it) {
        const int no = (*it)->data(0, PapelNo).toInt();
        (*it)->setCheckState(0, m_arvore.marcado(no) ? Qt::Checked : Qt::Unchecked);
        // Nodes the logged user may not grant are grey. For the others the colour role is cleared,
        // which brings back the default colour if a node was grey before.
        if (!m_arvore.concedivel(no)) (*it)->setForeground(0, cinza);
        else (*it)->setData(0, Qt::ForegroundRole, QVariant());
    }
}

QTreeWidgetItem *TFormUsr::NoDaChave(const QString &chave) const
{
    const int no = m_arvore.noDaChave(chave);
    // An unknown key has a negative index and gives no item.
    if (no < 0) return nullptr;
    for (QTreeWidgetItemIterator it(TreePermissoes); *it; ++it)
        if ((*it)->data(0, PapelNo).toInt() == no) return *it;
    return nullptr;
}

bool TFormUsr::NoMarcado(QTreeWidgetItem *no) const { return no && m_arvore.marcado(no->data(0, PapelNo).toInt()); }

// Reached by double click and by Space. The three boxes of the list are handed to the model as the
// rights that go with the mark.
void TFormUsr::AlternarMarcacao(QTreeWidgetItem *no)
{
    if (!no || !editando()) return;
    DireitoMenu lista;
    lista.alterar = ListaPermissoes->item(0)->checkState() == Qt::Checked;
    lista.incluir = ListaPermissoes->item(1)->checkState() == Qt::Checked;
    lista.excluir = ListaPermissoes->item(2)->checkState() == Qt::Checked;
    // False means that the model changed nothing, so there is nothing to redraw.
    if (!m_arvore.Alternar(no->data(0, PapelNo).toInt(), lista)) return;
    pintarArvore();
    // The floating box must appear or vanish with the new mark and show the flags the model really
    // kept.
    selecionarNo();
}

void TFormUsr::selecionarNo()
{
    QTreeWidgetItem *atual = TreePermissoes->currentItem();
    const int no = atual ? atual->data(0, PapelNo).toInt() : -1;
    // With no current item the test stops before the model is asked about index -1.
    const bool marcado = atual && m_arvore.marcado(no);
    GroupPermissoes->setVisible(marcado);
    if (!marcado) return;
    posicionarPermissoes();
    GroupPermissoes->raise();
    const DireitoMenu f = m_arvore.flags(no);
    // Each setCheckState below raises itemChanged. Without this guard, loading alterar and excluir
    // into an empty list would write back "alterar only" after the first line, before the third
    // had been reached.
    m_carregandoLista = true;
    ListaPermissoes->item(0)->setCheckState(f.alterar ? Qt::Checked : Qt::Unchecked);
    ListaPermissoes->item(1)->setCheckState(f.incluir ? Qt::Checked : Qt::Unchecked);
    ListaPermissoes->item(2)->setCheckState(f.excluir ? Qt::Checked : Qt::Unchecked);
    m_carregandoLista = false;
}

void TFormUsr::alterarFlagsLista()
{
    // The change comes from selecionarNo filling the list, not from the user.
    if (m_carregandoLista) return;
    QTreeWidgetItem *atual = TreePermissoes->currentItem();
    if (!atual || !editando()) {
        selecionarNo();   // browsing: the list shows, it does not change
        return;
    }
    DireitoMenu lista;
    lista.alterar = ListaPermissoes->item(0)->checkState() == Qt::Checked;
    lista.incluir = ListaPermissoes->item(1)->checkState() == Qt::Checked;
    lista.excluir = ListaPermissoes->item(2)->checkState() == Qt::Checked;
    m_arvore.DefinirFlags(atual->data(0, PapelNo).toInt(), lista);
    selecionarNo();   // shows what was kept (flags the grantor lacks stay off)
}

void TFormUsr::posicionarPermissoes()
{
    // The box is 130 wide, so 140 leaves a gap of 10 at the right edge: with the tree at x 9 and
    // 600 wide, the box goes from 469 to 599 and the tree ends at 609. Both have the same parent,
    // so their coordinates can be mixed.
    GroupPermissoes->move(TreePermissoes->x() + TreePermissoes->width() - 140, TreePermissoes->y() + 4);
}

void TFormUsr::resizeEvent(QResizeEvent *evento)
{
    TFormBaseCRUD::resizeEvent(evento);
    // No layout moves the floating box, so it has to follow the tree's right edge here.
    posicionarPermissoes();
}

bool TFormUsr::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TreePermissoes && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        AlternarMarcacao(TreePermissoes->currentItem());
        // The key is consumed, so the tree does not also apply its own handling of Space.
        return true;
    }
    // The history labels report their clicks here because rotuloLink made this window their event
    // filter.
    if (evento->type() == QEvent::MouseButtonRelease) {
        if (objeto == LabelLimparHistorico) {
            LimparHistoricoUsuario();
            return true;
        }
        if (objeto == LabelExibirHistorico) {
            ExibirHistoricoUsuario();
            return true;
        }
    }
    return TFormBaseCRUD::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- grids

void TFormUsr::AlternarAcao(int linha)
{
    // The grid stays enabled while browsing, so the state is checked here. The key is the action's
    // name as shown in column 1.
    if (!editando()) return;
    alternarMarca(GridAcoes, linha, m_acoes, [](QTableWidgetItem *i) { return i->text(); },
                  [this](const QString &a) { return m_limites.podeConcederAcao(a); });
}

void TFormUsr::AlternarTodasAcoes()
{
    if (!editando()) return;
    alternarTodas(GridAcoes, m_acoes, [](QTableWidgetItem *i) { return i->text(); },
                  [this](const QString &a) { return m_limites.podeConcederAcao(a); });
}

void TFormUsr::BuscarAcao(int coluna)
{
    QTableWidgetItem *titulo = GridAcoes->horizontalHeaderItem(coluna);
    if (!titulo) return;
    bool ok = false;
    const QString resposta = QInputDialog::getText(this, QStringLiteral("Busca de Privilégios"),
                                                   QStringLiteral("Informe (o/a) ") + titulo->text() + QStringLiteral("."),
                                                   QLineEdit::Normal, QString(), &ok);
    if (!ok || resposta.isEmpty()) return;
    const QString procurado = resposta.toUpper();
    for (int i = 0; i < GridAcoes->rowCount(); ++i) {
        // Matches the beginning of the text without regard to case, from the first row each time:
        // "al" stops at the first row that starts with "AL", and repeating the search finds the
        // same row.
        if (GridAcoes->item(i, coluna)->text().startsWith(procurado, Qt::CaseInsensitive)) {
            GridAcoes->setCurrentCell(i, coluna);
            return;
        }
    }
    MostrarMensagem(QStringLiteral("Privilégios não encontrado."), tmInformacao);
}

void TFormUsr::AlternarEmpresa(int linha)
{
    if (!editando()) return;
    // The cell text is turned back into the code, so that the set and m_limites both work with
    // numbers.
    alternarMarca(GridEmpresas, linha, m_empresas, [](QTableWidgetItem *i) { return i->text().toInt(); },
                  [this](int e) { return m_limites.podeConcederEmpresa(e); });
}

void TFormUsr::AlternarTodasEmpresas()
{
    if (!editando()) return;
    alternarTodas(GridEmpresas, m_empresas, [](QTableWidgetItem *i) { return i->text().toInt(); },
                  [this](int e) { return m_limites.podeConcederEmpresa(e); });
}

// ---------------------------------------------------------------- states and actions

void TFormUsr::aplicarEstado(TEstadoTela estado)
{
    const bool editando = estado == tetInsercao || estado == tetAlteracao;
    // The login can be typed only for a new user; for an existing one DadosDigitados takes the
    // stored login and ignores this box.
    EditLogin->setReadOnly(estado != tetInsercao);
    EditFunCod->setReadOnly(!editando);
    BotaoFuncionario->setEnabled(editando);
    EditSenha->setReadOnly(!editando);
    EditConfirmacao->setReadOnly(!editando);
    // The tree and the grids are left out so that they can still be browsed; their handlers check
    // the state themselves.
    for (QWidget *w : QList<QWidget *>{CheckGerCli, CheckPvEspSta, CheckSalaDiretor, EditJuros, EditDesconto, ComboPerfil, ListaPermissoes})
        w->setEnabled(editando);
    // Duplicar and Copiar start from a stored user, so the blank record does not enable them, nor
    // does an edit in progress.
    const bool navegando = estado == tetConsulta && m_usuario.usuid > 0;
    HabilitarBotao(this, QStringLiteral("tbDuplicar"), navegando && PodeIncluir);
    HabilitarBotao(this, QStringLiteral("tbCopiar"), navegando && PodeAlterar);
}

void TFormUsr::mostrarErro(const std::exception &e)
{
    // A saving error tells which field it concerns, and the user is taken there before the
    // message. The numbers are tab positions: 1 is "Permissões Especiais" and 2 is "Empresas".
    // Other exceptions are only shown.
    if (const auto *erro = dynamic_cast<const ErroGravacaoUsuario *>(&e)) {
        switch (erro->campo()) {
        case CampoUsuario::Login: EditLogin->setFocus(); break;
        case CampoUsuario::Funcionario: EditFunCod->setFocus(); break;
        case CampoUsuario::Senha: EditSenha->setFocus(); break;
        case CampoUsuario::Empresas: PageControl->setCurrentIndex(2); break;
        case CampoUsuario::Limites: PageControl->setCurrentIndex(1); break;
        case CampoUsuario::Nenhum: break;
        }
    }
    MostrarErroGravacao(e);
}

bool TFormUsr::permiteAcao(TDireito direito) const
{
    // The three rights are read at the first question and then kept, so a right changed meanwhile
    // is not noticed here until the window is opened again. They are listed in the order incluir,
    // alterar, excluir.
    if (!m_direitosManutencao)
        m_direitosManutencao = TDireitosMenu{PossuiDireitoManutencaoUsuarios(AcaoManutencaoUsuarios::Incluir),
                                             PossuiDireitoManutencaoUsuarios(AcaoManutencaoUsuarios::Alterar),
                                             PossuiDireitoManutencaoUsuarios(AcaoManutencaoUsuarios::Excluir)};
    return m_direitosManutencao->possui(direito);
}

void TFormUsr::tbNovoClick()
{
    if (estadoAtual != tetConsulta) return;
    try {
        // Checked before the state changes, so a refusal leaves the window browsing the same user.
        VerificarDireitoManutencaoUsuarios(AcaoManutencaoUsuarios::Incluir);
        m_limites = TLimitesConcessao::DoUsuarioLogado();
        EntrarInclusao();
        // This replaces m_usuario by a blank record with usuid 0, so cancelling a new user leads
        // to the blank window and not back to the user shown before.
        mostrarUsuario(DadosUsuario{});
        MontarArvorePermissoes(QString());
        PageControl->setCurrentIndex(0);
        EditLogin->setFocus();
    } catch (const std::exception &e) {
        mostrarErro(e);
    }
}

void TFormUsr::tbAlterarClick()
{
    if (estadoAtual != tetConsulta || m_usuario.usuid <= 0) return;
    try {
        VerificarDireitoManutencaoUsuarios(AcaoManutencaoUsuarios::Alterar);
        m_limites = TLimitesConcessao::DoUsuarioLogado();
        // Compares the rights and limits of the user shown with those of the logged user. It
        // stands before EntrarAlteracao so that an exception keeps the window in browsing.
        m_limites.verificarGerenciavel(m_usuario.direitos, LerLimitesPessoais(m_usuario.login));
        EntrarAlteracao();
        EditFunCod->setFocus();
    } catch (const std::exception &e) {
        mostrarErro(e);
    }
}

// Collects what is to be saved: the personal data from the widgets, the rights from the working
// copies.
DadosUsuario TFormUsr::DadosDigitados() const
{
    DadosUsuario d;
    // 0 on insertion, because tbNovoClick and tbDuplicarClick have shown a record without an id.
    d.usuid = m_usuario.usuid;
    d.login = estadoAtual == tetInsercao ? EditLogin->text() : m_usuario.login;
    // Text that is not a number becomes 0, the same as no employee.
    d.funparcod = EditFunCod->text().trimmed().toInt();
    d.senha = EditSenha->text();
    d.confirmacao = EditConfirmacao->text();
    d.pessoais.gerenciaClientes = CheckGerCli->isChecked();
    d.pessoais.statusEspecialPedido = CheckPvEspSta->isChecked();
    d.pessoais.usaSalaDiretor = CheckSalaDiretor->isChecked();
    d.pessoais.jurosRenegociacao = TextoParaValor(EditJuros->text());
    d.pessoais.descontoRenegociacao = TextoParaValor(EditDesconto->text());
    d.perfil = ComboPerfil->currentText();
    d.direitos.menus = m_arvore.direitos();
    d.direitos.acoes = m_acoes;
    d.direitos.empresas = m_empresas;
    return d;
}

// Returns true only after the user was saved and opened again. Outside an edit it does nothing and
// returns false.
bool TFormUsr::gravar()
{
    if (!editando()) return false;
    try {
        // the employee typed and not yet left is checked as its lookup would
        if (QApplication::focusWidget() == EditFunCod) mostrarFuncionario();
        const DadosUsuario d = DadosDigitados();
        const int id = GravarUsuario(d);
        // Only noted here; the menu is rebuilt in FormClose, so several savings cost one rebuild.
        if (NormalizarLogin(d.login) == UsuarioLogado.trimmed()) m_reconstruirMenu = true;
        // Reads the user again under its id, which a new user did not have until now, and ends the
        // edit.
        AbrirUsuario(id);
        return true;
    } catch (const std::exception &e) {
        mostrarErro(e);   // nothing was committed; what was typed stays
        return false;
    }
}

void TFormUsr::tbGravarClick() { gravar(); }

// Reading the user again discards the working copies and the typed text. On insertion the id is 0,
// so the window becomes blank.
void TFormUsr::cancelarEdicao() { AbrirUsuario(m_usuario.usuid); }

void TFormUsr::tbExcluirClick()
{
    if (estadoAtual != tetConsulta || m_usuario.usuid <= 0) return;
    // Nobody may delete the login in use; this is settled before the question is asked.
    if (m_usuario.login == UsuarioLogado.trimmed()) {
        MostrarMensagem(MensagemUsuarioLogado, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("tem certeza que deseja excluir o Usuário\r\n\"") + m_usuario.login + QStringLiteral("\"?"),
                        tmExclusao) != mrYes)
        return;
    try {
        ExcluirUsuario(m_usuario.usuid);
    } catch (const std::exception &e) {
        mostrarErro(e);
        // After a failure the user stays on the screen, since the record was not reported as
        // deleted.
        return;
    }
    m_arvore.Limpar();
    AbrirUsuario(0);
}

void TFormUsr::tbBuscarClick()
{
    if (estadoAtual != tetConsulta) return;
    // Never shown: the search delivers its result into line edits, and this one only receives the
    // chosen id.
    QLineEdit escolhido;
    try {
        if (PesquisarCodigoSemFonte({&escolhido}, {}, SqlBuscaUsuarios(), false)) AbrirUsuario(escolhido.text().toInt());
    } catch (const std::exception &e) {
        mostrarErro(e);
    }
}

void TFormUsr::tbDuplicarClick()
{
    if (estadoAtual != tetConsulta || m_usuario.usuid <= 0) return;
    try {
        VerificarDireitoManutencaoUsuarios(AcaoManutencaoUsuarios::Incluir);
        m_limites = TLimitesConcessao::DoUsuarioLogado();
        // A copy is needed because mostrarUsuario below overwrites m_usuario, while the login is
        // still used afterwards for the tree.
        const DadosUsuario modelo = m_usuario;
        EntrarInclusao();
        // Starts from a blank record and takes over only selected parts. Duplicating "ana" gives
        // usuid 0, an empty login, no employee and no companies, but her limits and special
        // actions.
        DadosUsuario novo;
        novo.pessoais = modelo.pessoais;
        novo.pessoais.usaSalaDiretor = false;           // companies, room and profile are not copied
        novo.direitos.acoes = modelo.direitos.acoes;
        mostrarUsuario(novo);
        // The menu rights are read under the model's login while the login box stays empty for the
        // new name.
        MontarArvorePermissoes(modelo.login, false);
        EditLogin->setFocus();
    } catch (const std::exception &e) {
        mostrarErro(e);
    }
}

void TFormUsr::tbCopiarClick()
{
    if (estadoAtual != tetConsulta || m_usuario.usuid <= 0) return;
    // copying rights alters the user shown
    try {
        VerificarDireitoManutencaoUsuarios(AcaoManutencaoUsuarios::Alterar);
    } catch (const std::exception &e) {
        mostrarErro(e);
        return;
    }
    // The dialog returns true when the rights were changed, so the copies held by this window are
    // out of date and the user is read again.
    if (TFormUsrCopiarPermissoes::Executar(m_usuario.funparcod, m_usuario.login, LabelFunDes->text(), this)) AbrirUsuario(m_usuario.usuid);
}

// Warns when the password no longer matches a confirmation already typed.
void TFormUsr::verificarSenhaAoSair()
{
    if (!editando()) return;
    QWidget *foco = QApplication::focusWidget();
    // Checked only when the focus went to another field of this window. Enter keeps the focus in
    // the password box, and switching to another window or a message must not raise a warning.
    if (!foco || foco == EditSenha || foco->window() != this) return;
    // An empty confirmation has not been typed yet: on the normal way from the first box to the
    // second no warning appears.
    if (EditConfirmacao->text().isEmpty() || EditConfirmacao->text() == EditSenha->text()) return;
    MostrarMensagem(MensagemSenhaNaoConfere, tmAdvertencia);
    EditSenha->setFocus();
}

// ---------------------------------------------------------------- access history

void TFormUsr::LimparHistoricoUsuario()
{
    // The history belongs to the employee code and not to the user id, so a user without an
    // employee has none to clear.
    if (m_usuario.funparcod <= 0) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja esvaziar seu histórico de acesso?"), tmConfirmacao) != mrYes) return;
    try {
        EsvaziarHistoricoUsuario(m_usuario.funparcod);
    } catch (const std::exception &e) {
        mostrarErro(e);
        return;
    }
    // The menu column lists the recent routines, which may be the ones just cleared, so it is
    // refreshed if it exists.
    if (FrameMenuArvore) FrameMenuArvore->MostrarUltimasRotinas();
}

void TFormUsr::ExibirHistoricoUsuario()
{
    // Only makes the panel of the menu frame visible; without the frame or its panel the click has
    // no effect.
    if (FrameMenuArvore && FrameMenuArvore->Panel_hist) FrameMenuArvore->Panel_hist->setVisible(true);
}
