/*
 * Builds a side panel with the logged user's menu tree, a search box, a shortcut box and the
 * recently used routines, and opens routines from them. Double clicks, typed shortcuts and recent
 * rows all pass through executarProtegido to ExecutarRotinaMenu. They share the dataset of
 * MenuDMConf: building the tree opens it for a login and a search, and a routine can be located
 * just in what that opening holds, so shortcuts and recent rows rebuild the menu before locating.
 * After a routine opens, its access is recorded and the recent rows are thrown away and built
 * again.
 */
#include "shell/FrameMenuArvore.h"

#include "framework/text/Acentos.h"
#include "framework/data/DataSet.h"
#include "framework/db/Consulta.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/session/Sessao.h"
#include "framework/input/TratamentoTeclas.h"
#include "shell/DMConf.h"
#include "shell/DespachoRotinas.h"
#include "shell/HistoricoAcesso.h"
#include "shell/MenuArvore.h"
#include "shell/MenuClassico.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data roles, set on routine items and not on groups, so a valid PapelDescricao is what tells
// a routine from a group.
constexpr int PapelDescricao = Qt::UserRole;
constexpr int PapelAtalho = Qt::UserRole + 1;
constexpr int PapelChave = Qt::UserRole + 2;
// Height of one recent row in pixels; the list's height is a multiple of it.
constexpr int AlturaLinhaRecente = 25;
// Dynamic properties that carry a recent row's description and shortcut from criarLinhaRecente to
// abrirRecente.
const char *const kPropDescricao = "zvDescricao";
const char *const kPropAtalho = "zvAtalho";

// QLabel has no clicked signal: this gives the name and the hand cursor, and the click itself is
// handled in eventFilter, which the caller must install on the label.
QLabel *rotuloClicavel(const QString &texto, QWidget *pai, const char *nome)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// Only digits, comma, Backspace and Enter reach the box.
void filtrarNumeros(QLineEdit *edit)
{
    InstalarRotinaTecla(edit, [](QChar &c) { FiltrarTeclaNumerica(c); });
}

} // namespace

// Returns a reference to the data module's own dataset, so an opening or a repositioning made by
// one caller is what the next one finds.
TDataSet &MenuDMConf() { return ObterDMConf()->QMenu; }

// With a null arvore the dataset is still opened for the login and search, and just the drawing is
// skipped. The tree is cleared before the opening, so an opening that raises leaves it empty and
// not showing entries the dataset no longer matches.
void MontarMenuArvore(const QString &login, QTreeWidget *arvore, const QString &busca)
{
    if (arvore) arvore->clear();
    TDataSet &menu = MenuDMConf();
    AbrirMenuArvore(menu, login, busca);
    if (!arvore) return;
    // custom reports cannot open while no report opener is installed: their entries say so
    QSet<QString> relatoriosInalcancaveis;
    if (!AberturaRelatorioPersonalizadoInstalada()) {
        TConsulta q(QStringLiteral("select distinct menuform from menurel where menuform <> ''"));
        q.abrir();
        // Keys are trimmed and normalized here and again for each menu entry below, so the lookup
        // in the set compares like with like.
        for (; !q.eof(); q.proximo()) relatoriosInalcancaveis << NormalizarChaveMenu(q.valor(0).toString().trimmed());
    }
    const QIcon iconeGrupo = arvore->style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon iconeItem = arvore->style()->standardIcon(QStyle::SP_FileIcon);
    for (const GrupoMenuArvore &g : GruposMenuArvore(menu)) {
        auto *no = new QTreeWidgetItem(arvore, QStringList{g.texto()});
        no->setIcon(0, iconeGrupo);
        for (const ItemMenuArvore &i : g.itens) {
            auto *item = new QTreeWidgetItem(no, QStringList{i.texto()});
            item->setIcon(0, iconeItem);
            item->setData(0, PapelDescricao, i.descricao);
            item->setData(0, PapelAtalho, i.atalho);
            item->setData(0, PapelChave, i.chave);
            // a name the tree cuts at its width reads whole in the tooltip
            item->setToolTip(0, i.texto());
            const QString chave = NormalizarChaveMenu(i.chave.trimmed());
            // Both conditions are needed: a key listed as a custom report stays enabled when
            // RotinaDisponivel still accepts it. A disabled entry trades the tooltip with its name
            // for the reason.
            if (relatoriosInalcancaveis.contains(chave) && !RotinaDisponivel(chave)) {
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
                item->setToolTip(0, MotivoRotinaIndisponivel(chave));
            }
        }
    }
    // After a search the groups are opened so that the matches show at once; without one the tree
    // stays collapsed.
    if (!busca.isEmpty()) arvore->expandAll();
}

TFrameMenuArvore::TFrameMenuArvore(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("PanelMenu"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    // search and shortcut
    auto *linhaBusca = new QHBoxLayout;
    EditBusca = new QLineEdit(this);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    EditBusca->setToolTip(QStringLiteral("Nome da aplicação"));
    EditBusca->setPlaceholderText(QStringLiteral("Nome da aplicação"));
    Image9 = new QToolButton(this);
    Image9->setObjectName(QStringLiteral("Image9"));
    Image9->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Image9->setToolTip(QStringLiteral("Nome da aplicação"));
    linhaBusca->addWidget(EditBusca, 1);
    linhaBusca->addWidget(Image9);
    layout->addLayout(linhaBusca);
    EditAtalho = new QLineEdit(this);
    EditAtalho->setObjectName(QStringLiteral("EditAtalho"));
    EditAtalho->setToolTip(QStringLiteral("Atalho para a aplicação"));
    EditAtalho->setPlaceholderText(QStringLiteral("Atalho para a aplicação"));
    filtrarNumeros(EditAtalho);
    layout->addWidget(EditAtalho);

    // search result
    PanelInfoPesquisa = new QFrame(this);
    PanelInfoPesquisa->setObjectName(QStringLiteral("PanelInfoPesquisa"));
    auto *lp = new QVBoxLayout(PanelInfoPesquisa);
    lp->setContentsMargins(4, 2, 4, 2);
    Label_texto_da_pesquisa = new QLabel(PanelInfoPesquisa);
    Label_texto_da_pesquisa->setObjectName(QStringLiteral("Label_texto_da_pesquisa"));
    Label_texto_erro_pesquisa = new QLabel(PanelInfoPesquisa);
    Label_texto_erro_pesquisa->setObjectName(QStringLiteral("Label_texto_erro_pesquisa"));
    Label_texto_erro_pesquisa->setWordWrap(true);
    lp->addWidget(Label_texto_da_pesquisa);
    lp->addWidget(Label_texto_erro_pesquisa);
    lp->addStretch(1);
    // Takes no room until MostrarInfoPesquisa gives it a height.
    PanelInfoPesquisa->setFixedHeight(0);
    PanelInfoPesquisa->setVisible(false);
    layout->addWidget(PanelInfoPesquisa);

    // the tree
    TreeMenu = new QTreeWidget(this);
    TreeMenu->setObjectName(QStringLiteral("TreeMenu"));
    TreeMenu->setHeaderHidden(true);
    TreeMenu->setColumnCount(1);
    TreeMenu->setExpandsOnDoubleClick(true);
    // The filter lets Enter and Space run the current routine, besides the double click connected
    // below.
    TreeMenu->installEventFilter(this);
    layout->addWidget(TreeMenu, 1);
    connect(TreeMenu, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item, int) { executarItem(item); });

    // information
    PanelInfoRotinas = new QFrame(this);
    PanelInfoRotinas->setObjectName(QStringLiteral("PanelInfoRotinas"));
    auto *li = new QHBoxLayout(PanelInfoRotinas);
    li->setContentsMargins(4, 2, 4, 2);
    auto *info = new QLabel(QStringLiteral("Se você precisa acessar uma rotina que não está disponível no "
                                           "menu,  consulte seu gerente para que ele a libere."),
                            PanelInfoRotinas);
    info->setWordWrap(true);
    m_fecharInfoRotinas = rotuloClicavel(QStringLiteral("  X"), PanelInfoRotinas, "LabelFecharInfoRotinas");
    li->addWidget(info, 1);
    li->addWidget(m_fecharInfoRotinas, 0, Qt::AlignTop);
    layout->addWidget(PanelInfoRotinas);

    // recent routines
    Panel_hist = new QFrame(this);
    Panel_hist->setObjectName(QStringLiteral("Panel_hist"));
    auto *lh = new QVBoxLayout(Panel_hist);
    lh->setContentsMargins(2, 2, 2, 2);
    lh->setSpacing(2);
    auto *cabecalho = new QHBoxLayout;
    auto *titulos = new QLabel(QStringLiteral("Últimas\nrotinas acessadas"), Panel_hist);
    EditLimRotinas = new QLineEdit(Panel_hist);
    EditLimRotinas->setObjectName(QStringLiteral("EditLimRotinas"));
    EditLimRotinas->setMaximumWidth(40);
    filtrarNumeros(EditLimRotinas);
    Label21 = rotuloClicavel(QStringLiteral("  X"), Panel_hist, "Label21");
    cabecalho->addWidget(titulos, 1);
    cabecalho->addWidget(EditLimRotinas);
    cabecalho->addWidget(Label21, 0, Qt::AlignTop);
    lh->addLayout(cabecalho);
    auto *limpar = new QHBoxLayout;
    Image15 = rotuloClicavel(QString(), Panel_hist, "Image15");
    Image15->setPixmap(style()->standardIcon(QStyle::SP_TrashIcon).pixmap(16, 16));
    LabelLimparHistorico = rotuloClicavel(QStringLiteral("Limpar histórico de acesso"), Panel_hist, "LabelLimparHistorico");
    limpar->addWidget(Image15);
    limpar->addWidget(LabelLimparHistorico, 1);
    lh->addLayout(limpar);
    Panel_hist_acesso = new QScrollArea(Panel_hist);
    Panel_hist_acesso->setObjectName(QStringLiteral("Panel_hist_acesso"));
    Panel_hist_acesso->setWidgetResizable(true);
    Panel_hist_acesso->setFrameShape(QFrame::NoFrame);
    Panel_hist_acesso->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    m_conteudoHistorico = new QWidget;
    m_conteudoHistorico->setObjectName(QStringLiteral("Panel_hist_acesso_conteudo"));
    auto *lc = new QVBoxLayout(m_conteudoHistorico);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(0);
    // The stretch must remain the last item: it keeps the rows at the top, and
    // MostrarUltimasRotinas inserts each row just before it.
    lc->addStretch(1);
    Panel_hist_acesso->setWidget(m_conteudoHistorico);
    Panel_hist_acesso->setFixedHeight(0);
    lh->addWidget(Panel_hist_acesso);
    layout->addWidget(Panel_hist);

    // The casts give the list a single element type. The labels need the filter for their clicks,
    // the two boxes for the Down key.
    for (QWidget *w : {static_cast<QWidget *>(m_fecharInfoRotinas), static_cast<QWidget *>(Label21),
                       static_cast<QWidget *>(Image15), static_cast<QWidget *>(LabelLimparHistorico),
                       static_cast<QWidget *>(EditBusca), static_cast<QWidget *>(EditAtalho)})
        w->installEventFilter(this);

    connect(EditBusca, &QLineEdit::returnPressed, this, [this] { MontarMenuArvore(UsuarioLogado, EditBusca->text()); });
    connect(Image9, &QToolButton::clicked, this, [this] { MontarMenuArvore(UsuarioLogado, EditBusca->text()); });
    connect(EditAtalho, &QLineEdit::returnPressed, this, [this] { ExecutarAtalho(EditAtalho->text()); });
    // The rows are released first because MostrarUltimasRotinas adds missing rows but removes
    // none: going from 10 to 5 would otherwise leave the surplus rows in place.
    connect(EditLimRotinas, &QLineEdit::returnPressed, this, [this] {
        LiberarListaPaineis();
        MostrarUltimasRotinas();
    });

    // The global points to the frame built last; the destructor clears it under the same rule.
    FrameMenuArvore = this;
}

TFrameMenuArvore::~TFrameMenuArvore()
{
    ::LiberarListaPaineis(PaineisHistorico);
    // If another frame has registered itself meanwhile, its pointer must survive this one's end.
    if (FrameMenuArvore == this) FrameMenuArvore = nullptr;
}

// Rebuilds the tree with the search still in the box, then the recent rows from scratch, so both
// follow the current login.
void TFrameMenuArvore::Atualizar()
{
    MontarMenuArvore(UsuarioLogado, EditBusca->text());
    LiberarListaPaineis();
    MostrarUltimasRotinas();
}

// The result panel depends on the dataset just opened: with a search, vazio() decides whether
// "nothing found" is shown; without one, the panel is folded away.
void TFrameMenuArvore::MontarMenuArvore(const QString &login, const QString &busca)
{
    ::MontarMenuArvore(login, TreeMenu, busca);
    if (!busca.isEmpty()) {
        MostrarInfoPesquisa(busca, MenuDMConf().vazio());
    } else {
        PanelInfoPesquisa->setFixedHeight(0);
        PanelInfoPesquisa->setVisible(false);
    }
}

// The panel needs a fixed height of 170 for the wrapped "not found" text and 35 for the title line
// alone.
void TFrameMenuArvore::MostrarInfoPesquisa(const QString &busca, bool nadaEncontrado)
{
    const QString entreAspas = QStringLiteral("\"") + busca + QStringLiteral("\"");
    PanelInfoPesquisa->setVisible(true);
    Label_texto_da_pesquisa->setText(QStringLiteral("Resultado da pesquisa por: ") + entreAspas);
    Label_texto_erro_pesquisa->setVisible(nadaEncontrado);
    if (nadaEncontrado) {
        Label_texto_erro_pesquisa->setText(QStringLiteral("Nenhuma rotina encontrada para ") + entreAspas);
        PanelInfoPesquisa->setFixedHeight(170);
    } else {
        Label_texto_erro_pesquisa->clear();
        PanelInfoPesquisa->setFixedHeight(35);
    }
}

// Looks for the routine in the menu as last opened, so the caller must have built the menu with a
// search that includes it. Returns false without a message when it is not there. A permission
// error raised while opening is not handled here but in executarProtegido.
bool TFrameMenuArvore::ExecutarRotinaMenu(const QString &descricao, const QString &atalho)
{
    TDataSet &menu = MenuDMConf();
    if (!LocalizarRotinaMenu(menu, descricao, atalho)) return false;
    // The key is copied out before the routine opens, since the dataset is shared and its current
    // row may not be the same afterwards.
    const QString chave = menu.campo(QStringLiteral("menuform")).texto();
    if (!AbrirRotinaPorChave(chave)) {
        MostrarMensagem(QStringLiteral("Tela não encontrada: ") + chave, tmInformacao);
        return false;
    }
    // Recorded after the opening succeeded, so a routine that was refused or not found does not
    // enter the history. The rows are then rebuilt to show the new order.
    RegistrarAcessoRotina(chave);
    LiberarListaPaineis();
    MostrarUltimasRotinas();
    emit rotinaExecutada(chave);
    return true;
}

// Blank text returns false and leaves the menu as it is. Otherwise the tree is rebuilt without a
// search, so that a shortcut is found even when the current search would leave its routine out.
bool TFrameMenuArvore::ExecutarAtalho(const QString &atalho)
{
    const QString texto = atalho.trimmed();
    if (texto.isEmpty()) return false;
    MontarMenuArvore(UsuarioLogado, QString());
    TDataSet &menu = MenuDMConf();
    if (!LocalizarAtalhoMenu(menu, texto)) {
        MostrarMensagem(QStringLiteral("Não foi possível encontrar a rotina ") + texto, tmInformacao);
        return false;
    }
    // Both values are copied from the row found, because ExecutarRotinaMenu locates the routine
    // again by description and shortcut.
    const QString descricao = menu.campo(QStringLiteral("menudes")).texto();
    const QString atalhoMenu = menu.campo(QStringLiteral("menuatalho")).texto();
    EditAtalho->clear();
    return executarProtegido(descricao, atalhoMenu);
}

// Adds a row for each recent routine that has none yet. It neither removes nor reorders existing
// rows, so callers that want a fresh list call LiberarListaPaineis first.
void TFrameMenuArvore::MostrarUltimasRotinas()
{
    // An emptied limit box gets the default back, so the user sees the limit in force.
    if (EditLimRotinas->text().isEmpty()) EditLimRotinas->setText(QString::number(LimitePadraoRotinasRecentes));
    const std::vector<RotinaRecente> rotinas = UltimasRotinas(LimiteRotinasRecentes(EditLimRotinas->text()));
    auto *lc = static_cast<QVBoxLayout *>(m_conteudoHistorico->layout());
    for (const RotinaRecente &r : rotinas) {
        // A row is recognized by the object name built from its key, which also keeps a repeated
        // key from getting a second row.
        if (m_conteudoHistorico->findChild<QWidget *>(QStringLiteral("panel_") + r.chave, Qt::FindDirectChildrenOnly))
            continue;
        QWidget *painel = criarLinhaRecente(r);
        lc->insertWidget(lc->count() - 1, painel);   // below the others, above the stretch
        AdicionarPainelLista(PaineisHistorico, painel);
    }
    // The area grows with the routines: 4 of them give 25 * 4 = 100 pixels, none gives 0.
    Panel_hist_acesso->setFixedHeight(AlturaLinhaRecente * int(rotinas.size()));
}

// Builds one row whose widgets are named after the routine's key. The names matter: "panel_" is
// how MostrarUltimasRotinas finds an existing row, and "label_" is how eventFilter knows a label
// as a recent routine.
QWidget *TFrameMenuArvore::criarLinhaRecente(const RotinaRecente &r)
{
    const QString dica = r.atalho + QStringLiteral("-") + r.descricao;
    auto *painel = new QFrame(m_conteudoHistorico);
    painel->setObjectName(QStringLiteral("panel_") + r.chave);
    painel->setFixedHeight(AlturaLinhaRecente);
    painel->setAutoFillBackground(true);
    QPalette pal = painel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    painel->setPalette(pal);
    painel->setToolTip(dica);
    auto *l = new QHBoxLayout(painel);
    l->setContentsMargins(0, 0, 0, 0);
    auto *imagem = new QLabel(painel);
    imagem->setObjectName(QStringLiteral("image_") + r.chave);
    imagem->setFixedWidth(40);
    imagem->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16));
    imagem->setToolTip(dica);
    // The caption shows the path without accents and in capitals: shortcut 12 with the path
    // "Usuários" reads "12-USUARIOS".
    auto *rotulo = rotuloClicavel(r.atalho + QStringLiteral("-") + RemoverAcentos(r.caminho).toUpper(), painel, "");
    rotulo->setObjectName(QStringLiteral("label_") + r.chave);
    rotulo->setToolTip(dica);
    rotulo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);   // long captions are cut, the hint has them whole
    // The caption cannot be turned back into the description, so the values needed to locate the
    // routine travel unchanged with the label.
    rotulo->setProperty(kPropDescricao, r.descricao);
    rotulo->setProperty(kPropAtalho, r.atalho);
    rotulo->installEventFilter(this);
    l->addWidget(imagem);
    l->addWidget(rotulo, 1);
    return painel;
}

void TFrameMenuArvore::LiberarListaPaineis()
{
    // The widgets are deleted at once, not with deleteLater, because MostrarUltimasRotinas usually
    // follows and would find the old rows by name and skip them. The nodes are released after the
    // loop, which still walks through them; deleting a null pointer does nothing.
    for (TipoPainel *n = PaineisHistorico; n; n = n->proximo) delete n->painel.data();
    ::LiberarListaPaineis(PaineisHistorico);
}

// Nothing is touched unless the user answers yes; the rows are then rebuilt from the emptied
// history.
void TFrameMenuArvore::EsvaziarHistorico()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja esvaziar seu histórico de acesso?"), tmConfirmacao) != mrYes)
        return;
    EsvaziarHistoricoAcesso();
    LiberarListaPaineis();
    MostrarUltimasRotinas();
}

void TFrameMenuArvore::executarItem(QTreeWidgetItem *item)
{
    if (!item || !item->data(0, PapelDescricao).isValid()) return;   // a group
    executarProtegido(item->data(0, PapelDescricao).toString(), item->data(0, PapelAtalho).toString());
}

// The routine is tried first under the current search. If the search is "nota" and the routine is
// not among its matches, the box is cleared and the whole menu is built, so that
// ExecutarRotinaMenu can locate it. With an empty box a second build would give the same menu and
// is skipped.
void TFrameMenuArvore::executarRecente(const QString &descricao, const QString &atalho)
{
    // the tree as the user left it; a routine outside the current search runs from the whole menu
    MontarMenuArvore(UsuarioLogado, EditBusca->text());
    if (!LocalizarRotinaMenu(MenuDMConf(), descricao, atalho) && !EditBusca->text().isEmpty()) {
        EditBusca->clear();
        MontarMenuArvore(UsuarioLogado, QString());
    }
    executarProtegido(descricao, atalho);
}

// Turns a refused permission into a warning and false; other exceptions go on to the caller.
bool TFrameMenuArvore::executarProtegido(const QString &descricao, const QString &atalho)
{
    try {
        return ExecutarRotinaMenu(descricao, atalho);
    } catch (const ErroPermissaoRotina &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

void TFrameMenuArvore::abrirRecente(QLabel *rotulo)
{
    // Tells the double-click branch of eventFilter that the first click has already opened a row.
    m_abertaNoClique = true;
    // Copied by value into the queued call, because the label may be deleted before or during that
    // call.
    const QString descricao = rotulo->property(kPropDescricao).toString();
    const QString atalho = rotulo->property(kPropAtalho).toString();
    // the row goes away while the routine runs: leave the event first
    QMetaObject::invokeMethod(this, [this, descricao, atalho] { executarRecente(descricao, atalho); }, Qt::QueuedConnection);
}

// Handles the clicks on labels and the keys of the tree and the boxes; true means the event is
// consumed. A double click on a recent row arrives as press, release, double click, release: the
// press clears both flags, the first release opens the row and sets m_abertaNoClique, the double
// click sets m_duploCliqueRecente, and the last release is swallowed and clears both again.
bool TFrameMenuArvore::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        if (objeto == m_fecharInfoRotinas) {
            PanelInfoRotinas->hide();
            return true;
        }
        if (objeto == Label21) {
            Panel_hist->hide();
            return true;
        }
        if (objeto == Image15 || objeto == LabelLimparHistorico) {
            EsvaziarHistorico();
            return true;
        }
        // Recent rows come and go, so their labels are known by name prefix and not by a member
        // pointer.
        if (auto *l = qobject_cast<QLabel *>(objeto); l && l->objectName().startsWith(QLatin1String("label_"))) {
            // the release of the second press of a double click opens nothing
            if (m_duploCliqueRecente) {
                m_duploCliqueRecente = m_abertaNoClique = false;
                return true;
            }
            abrirRecente(l);
            return true;
        }
    } else if (evento->type() == QEvent::MouseButtonPress && objeto->objectName().startsWith(QLatin1String("label_"))) {
        // Just resets the flags; the press is not consumed and goes on to the label.
        m_duploCliqueRecente = m_abertaNoClique = false;   // a click of its own
    } else if (evento->type() == QEvent::MouseButtonDblClick && objeto->objectName().startsWith(QLatin1String("label_"))) {
        // one click opens the row; the second press of a double click (within the system's
        // double-click time, on whichever row moved under the pointer meanwhile) opens nothing,
        // unless its first click opened nothing
        if (!m_abertaNoClique) abrirRecente(static_cast<QLabel *>(objeto));
        // Set in either case, even when the row was opened on the line above, so that the release
        // still to come does not open it a second time.
        m_duploCliqueRecente = true;
        return true;
    } else if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (objeto == TreeMenu && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space)) {
            QTreeWidgetItem *item = TreeMenu->currentItem();
            // On a group, or with no current item, the key is not consumed and the tree handles it
            // itself.
            if (item && item->data(0, PapelDescricao).isValid()) {
                executarItem(item);
                return true;
            }
        } else if ((objeto == EditBusca || objeto == EditAtalho) && k->key() == Qt::Key_Down) {
            // Down moves from a box into the tree. When nothing is current the first group is
            // chosen, so that the arrow keys have a place to start from.
            TreeMenu->setFocus();
            if (!TreeMenu->currentItem() && TreeMenu->topLevelItemCount() > 0) TreeMenu->setCurrentItem(TreeMenu->topLevelItem(0));
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
