/*
 * Builds the main window, runs the start-up steps of the session and keeps the screen current
 * while it is open. The menus, the news and the comment list come from hooks stored in globals,
 * which the constructor reads, so they have to be set before it runs. Afterwards one timer
 * refreshes the mail indicator and the comments and another checks the session; once the session
 * is found ended it is not checked again. F5 runs both steps and rebuilds the start page panels.
 * Closing removes the session and quits the application.
 */
#include "shell/FormPrincipal.h"

#include "framework/db/AcessoServidor.h"
#include "framework/forms/Ajuda.h"
#include "framework/core/Aplicacao.h"
#include "framework/db/DadosConexao.h"
#include "framework/forms/DicasBalao.h"
#include "framework/net/EnderecoWeb.h"
#include "framework/crud/EventosForm.h"
#include "framework/core/Excecao.h"
#include "framework/calendar/Feriados.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/NomeEmpresa.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "framework/crud/Teclado.h"
#include "shell/CargaParametrosSessao.h"
#include "shell/DMComp.h"
#include "shell/HistoricoAcesso.h"
#include "shell/DMConf.h"
#include "shell/FormMensagem.h"
#include "shell/InformacoesGerais.h"
#include "shell/Inicializacao.h"
#include "shell/MensagensInternas.h"
#include "shell/ModeloPrivAcaoUsuario.h"
#include "shell/Sessoes.h"
#include "shell/TarefasDiarias.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// An empty hook is allowed and has a fallback: without the classic menu there is a small "Sistema"
// menu, without the menu panel the placeholder stays, without news the box stays hidden, and
// without an opener AbrirRotina tells the user that the routine is not available.
AberturaRotinaPrincipal g_abertura;
CriadorPainelMenu g_criadorMenu;
CriadorMenuClassico g_criadorMenuClassico;
CarregadorNovidades g_novidades;
TListaComentariosPrincipal g_comentarios;

// The maker's addresses.
const QString kSite = QStringLiteral("www.zorvane.com.br");
const QString kManuais = QStringLiteral("https://www.zorvane.com.br/manuais");
const QString kAtendimento = QStringLiteral("https://www.zorvane.com.br/atendimento");
const QString kChat = QStringLiteral("https://www.zorvane.com.br/chat");

// Clears a flag when the step ends, however it ends.
class EmCurso {
public:
    explicit EmCurso(bool &flag) : m_flag(flag) { m_flag = true; }
    ~EmCurso() { m_flag = false; }
    // A copy would lower the flag when it is destroyed, while the step is still running.
    EmCurso(const EmCurso &) = delete;
    EmCurso &operator=(const EmCurso &) = delete;

private:
    bool &m_flag;
};

QPixmap envelope(bool habilitado)
{
    QPixmap p(32, 22);
    // A new QPixmap has undefined content, so it is filled before drawing.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(habilitado ? QColor(0, 64, 128) : QColor(160, 160, 160), 2));
    g.setBrush(habilitado ? QColor(255, 230, 140) : QColor(235, 235, 235));
    g.drawRect(1, 1, 30, 20);
    // The flap is two lines from the upper corners that meet at (16, 12), just below the middle of
    // the 32 by 22 picture.
    g.drawLine(1, 1, 16, 12);
    g.drawLine(31, 1, 16, 12);
    return p;
}

// Makes a label whose link only emits linkActivated with alvo; external opening is not switched
// on, so the caller has to connect the signal. Both strings are escaped because they go into rich
// text, where a "&" or "<" would be read as markup.
QLabel *linkRotulo(QWidget *pai, const QString &texto, const QString &alvo)
{
    auto *l = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(alvo.toHtmlEscaped(), texto.toHtmlEscaped()), pai);
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

// Read at each call of AbrirRotina, so a new opener takes effect even with the window already
// built.
void DefinirAberturaRotinaPrincipal(AberturaRotinaPrincipal abertura) { g_abertura = std::move(abertura); }
// Read only while the window is being constructed, so it has to be set earlier.
void DefinirCriadorPainelMenu(CriadorPainelMenu criador) { g_criadorMenu = std::move(criador); }
void DefinirCriadorMenuClassico(CriadorMenuClassico criador) { g_criadorMenuClassico = std::move(criador); }
void DefinirCarregadorNovidades(CarregadorNovidades carregador) { g_novidades = std::move(carregador); }
void DefinirListaComentariosPrincipal(TListaComentariosPrincipal lista) { g_comentarios = std::move(lista); }

TFormPrincipal::TFormPrincipal(QWidget *pai) : QMainWindow(pai)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral("Zorvane"));
    // Set before anything else is built, so that the hooks called from this constructor can
    // already reach the window through the global.
    FormPrincipal = this;
    LiberarListaForms();

    if (g_criadorMenuClassico) {
        ExecutarTratandoExcecao([this] { g_criadorMenuClassico(this); });
    } else {
        QMenu *sistema = menuBar()->addMenu(QStringLiteral("&Sistema"));
        sistema->addAction(QStringLiteral("Sai&r"), this, &QWidget::close);
    }

    auto *central = new QWidget(this);
    auto *colunas = new QHBoxLayout(central);
    PanelMenu = new QWidget(central);
    PanelMenu->setObjectName(QStringLiteral("PanelMenu"));
    PanelMenu->setMinimumWidth(260);
    LayoutPanelMenu = new QVBoxLayout(PanelMenu);
    LayoutPanelMenu->setContentsMargins(0, 0, 0, 0);
    m_placeholderMenu = new QLabel(QStringLiteral("Menu"), PanelMenu);
    m_placeholderMenu->setObjectName(QStringLiteral("PlaceholderMenu"));
    LayoutPanelMenu->addWidget(m_placeholderMenu, 1);
    // These two create Panel8 and Panel4, which the layout takes right below. Likewise,
    // criarRodape must run before the steps that fill LabelEmp and LabelDB.
    criarCentro();
    criarColunaDireita();
    colunas->addWidget(PanelMenu);
    colunas->addWidget(Panel8, 1);
    colunas->addWidget(Panel4);
    setCentralWidget(central);
    criarRodape();

    TimerCorreio = new QTimer(this);
    TimerCorreio->setObjectName(QStringLiteral("TimerCorreio"));
    TimerCorreio->setInterval(IntervaloVerificacaoSessaoMs);
    connect(TimerCorreio, &QTimer::timeout, this, &TFormPrincipal::TimerCorreioTimer);
    TimerLogin = new QTimer(this);
    TimerLogin->setObjectName(QStringLiteral("TimerLogin"));
    TimerLogin->setInterval(IntervaloVerificacaoSessaoMs);
    connect(TimerLogin, &QTimer::timeout, this, &TFormPrincipal::TimerLoginTimer);

    // the creation's work, each step shown through the display on failure and the next one run
    DefinirTratadorExcecao(&TFormPrincipal::TratarExcecaoAplicacao);
    ExecutarTratandoExcecao([] { CarregarParametrosSessao(EmpresaAtual); });
    ExecutarTratandoExcecao([this] { LabelEmp->setText(QStringLiteral("Empresa: ") + NomeFantasiaEmpresa()); });
    ExecutarTratandoExcecao([this] { LabelDB->setText(DescricaoBancoDados()); });
    // The timers have not started yet. The two timer steps called from here see them inactive and
    // leave them so; they begin at the end of the constructor.
    AtualizarInformacoesGerais();
    if (g_criadorMenu) ExecutarTratandoExcecao([this] { InstalarPainelMenu(g_criadorMenu(this)); });
    ExecutarTratandoExcecao([this] { carregarImagemEmpresa(); });
    ExecutarTratandoExcecao([] { AtualizarFeriadosMoveis(DataHoraServidor().date().year()); });
    // Hidden by default: the loader receives the box and it is up to the loader to show it.
    GroupBoxNovidade->hide();
    if (g_novidades) ExecutarTratandoExcecao([this] { g_novidades(GroupBoxNovidade, ScrollBoxNovidades); });
    ConfigurarDicasBalao(this);
    executarTarefasDiarias();

    TimerCorreio->start();
    TimerLogin->start();
}

TFormPrincipal::~TFormPrincipal()
{
    // closeEvent may have cleared the pointer already, and another window may hold it by now.
    if (FormPrincipal == this) FormPrincipal = nullptr;
}

void TFormPrincipal::criarCentro()
{
    Panel8 = new QWidget(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    auto *titulo = new QLabel(QStringLiteral("Zorvane - Sistema Integrado de Gestão"), Panel8);
    titulo->setObjectName(QStringLiteral("ImageSistema"));
    QFont f = titulo->font();
    f.setPointSize(16);
    f.setBold(true);
    titulo->setFont(f);
    Image18 = new QLabel(Panel8);
    Image18->setObjectName(QStringLiteral("Image18"));
    Image18->hide();
    GroupBoxNovidade = new QGroupBox(QStringLiteral("Novidades"), Panel8);
    GroupBoxNovidade->setObjectName(QStringLiteral("GroupBoxNovidade"));
    ScrollBoxNovidades = new QScrollArea(GroupBoxNovidade);
    ScrollBoxNovidades->setObjectName(QStringLiteral("ScrollBoxNovidades"));
    ScrollBoxNovidades->setWidgetResizable(true);
    auto *ln = new QVBoxLayout(GroupBoxNovidade);
    ln->addWidget(ScrollBoxNovidades);
    auto *l = new QVBoxLayout(Panel8);
    l->addWidget(titulo);
    l->addWidget(Image18);
    l->addWidget(GroupBoxNovidade, 1);
    // The comment list is optional. Without the hook, or if its creation fails, ListaComentarios
    // stays null, and both this layout and atualizarCorreio test for that.
    if (g_comentarios.criar) {
        ExecutarTratandoExcecao([this] { ListaComentarios = g_comentarios.criar(Panel8); });
        if (ListaComentarios) l->addWidget(ListaComentarios, 1);
    }
    l->addStretch();
}

void TFormPrincipal::criarColunaDireita()
{
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setMinimumWidth(380);

    // mail
    auto *correio = new QWidget(Panel4);
    correio->setObjectName(QStringLiteral("PanelCorreio"));
    ImageCartaHabilitada = new QLabel(correio);
    ImageCartaHabilitada->setObjectName(QStringLiteral("ImageCartaHabilitada"));
    ImageCartaHabilitada->setPixmap(envelope(true));
    ImageCartaDesabilitada = new QLabel(correio);
    ImageCartaDesabilitada->setObjectName(QStringLiteral("ImageCartaDesabilitada"));
    ImageCartaDesabilitada->setPixmap(envelope(false));
    LabelMensagens = new QLabel(correio);
    LabelMensagens->setObjectName(QStringLiteral("LabelMensagens"));
    // The link's target is the routine key itself, which linkActivated hands to AbrirRotina.
    QLabel *caixaEntrada = linkRotulo(correio, QStringLiteral("Acessar Caixa de Entrada"), QStringLiteral("formmensagem"));
    caixaEntrada->setObjectName(QStringLiteral("LabelCaixaEntrada"));
    // through the dispatcher by its key, like every window: the user's rights are checked there
    connect(caixaEntrada, &QLabel::linkActivated, this, [this](const QString &chave) { AbrirRotina(chave); });
    auto *lc = new QHBoxLayout(correio);
    lc->addWidget(ImageCartaHabilitada);
    lc->addWidget(ImageCartaDesabilitada);
    auto *textos = new QVBoxLayout;
    textos->addWidget(LabelMensagens);
    textos->addWidget(caixaEntrada);
    lc->addLayout(textos, 1);

    // support
    auto *suporte = new QGroupBox(QStringLiteral("Informações de Suporte"), Panel4);
    suporte->setObjectName(QStringLiteral("GroupBoxSuporte"));
    auto *ls = new QVBoxLayout(suporte);
    QLabel *chat = linkRotulo(suporte, QStringLiteral("Chat de Suporte - Segunda a Sexta"), QStringLiteral("chat"));
    QLabel *site = linkRotulo(suporte, QStringLiteral("Site: ") + kSite, QStringLiteral("site"));
    QLabel *manuais = linkRotulo(suporte, QStringLiteral("Manuais do Zorvane"), QStringLiteral("manuais"));
    QLabel *atendimento = linkRotulo(suporte, QStringLiteral("Atendimento Online - Segunda a Sexta"), QStringLiteral("atendimento"));
    atendimento->hide();
    // The four links share one handler, which tells them apart by the target; the last branch
    // serves the chat.
    for (QLabel *l : {chat, site, manuais, atendimento}) {
        ls->addWidget(l);
        connect(l, &QLabel::linkActivated, this, [](const QString &alvo) {
            ExecutarTratandoExcecao([&alvo] {
                if (alvo == QLatin1String("site")) AbrirEnderecoWeb(kSite, QStringLiteral("H"));
                else if (alvo == QLatin1String("manuais")) {
                    // the manual the help opens, the maker's when none was installed
                    const QString manual = EnderecoManualAjuda();
                    QDesktopServices::openUrl(QUrl(manual.isEmpty() ? kManuais : manual));
                }
                else if (alvo == QLatin1String("atendimento")) QDesktopServices::openUrl(QUrl(kAtendimento));
                else {
                    QUrl url(kChat);
                    QUrlQuery q;
                    q.addQueryItem(QStringLiteral("texto"), QStringLiteral("Olá, sou da empresa ") + NomeEmpresa() + QStringLiteral("."));
                    url.setQuery(q);
                    QDesktopServices::openUrl(url);
                }
            });
        });
    }

    // start page
    GroupBoxInformacoes = new QGroupBox(QStringLiteral("Informações Gerais"), Panel4);
    GroupBoxInformacoes->setObjectName(QStringLiteral("GroupBoxInformacoes"));
    ScrollBoxInformacoes = new QScrollArea(GroupBoxInformacoes);
    ScrollBoxInformacoes->setObjectName(QStringLiteral("ScrollBoxInformacoes"));
    ScrollBoxInformacoes->setWidgetResizable(true);
    ScrollBoxInformacoes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_paineis = new QWidget;
    m_layoutPaineis = new QVBoxLayout(m_paineis);
    // This stretch keeps the panels at the top and must remain the last item: montarPaineis clears
    // everything before it and inserts the new panels ahead of it.
    m_layoutPaineis->addStretch();
    ScrollBoxInformacoes->setWidget(m_paineis);
    QLabel *atualizar = linkRotulo(GroupBoxInformacoes, QStringLiteral("Clique aqui para atualizar as informações(F5)"), QStringLiteral("F5"));
    atualizar->setObjectName(QStringLiteral("LabelAtualizar"));
    // The handler ignores the target; the link does the same as the F5 key.
    connect(atualizar, &QLabel::linkActivated, this, [this] { AtualizarInformacoesGerais(); });
    QLabel *catalogo = linkRotulo(GroupBoxInformacoes, QStringLiteral("Catalogo de Produtos"), QStringLiteral("formlistaprecoproduto"));
    catalogo->setObjectName(QStringLiteral("LabelCatalogo"));
    connect(catalogo, &QLabel::linkActivated, this, [this](const QString &chave) { AbrirRotina(chave); });
    auto *li = new QVBoxLayout(GroupBoxInformacoes);
    li->addWidget(ScrollBoxInformacoes, 1);
    li->addWidget(atualizar);
    li->addWidget(catalogo);

    auto *l = new QVBoxLayout(Panel4);
    l->addWidget(correio);
    l->addWidget(suporte);
    l->addWidget(GroupBoxInformacoes, 1);
}

// The company and database labels start empty and are filled by separate steps of the constructor,
// so a failure in one does not affect the other.
void TFormPrincipal::criarRodape()
{
    LabelEmp = new QLabel(this);
    LabelEmp->setObjectName(QStringLiteral("LabelEmp"));
    LabelDB = new QLabel(this);
    LabelDB->setObjectName(QStringLiteral("LabelDB"));
    LabelRelease = new QLabel(ReleaseTexto, this);
    LabelRelease->setObjectName(QStringLiteral("LabelRelease"));
    statusBar()->addWidget(LabelEmp, 1);
    statusBar()->addWidget(LabelDB, 1);
    statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Versão:"), this));
    statusBar()->addPermanentWidget(LabelRelease);
}

// Puts the real menu in place of the placeholder. A null panel changes nothing, so the placeholder
// remains. PanelMenu becomes the owner of the panel.
void TFormPrincipal::InstalarPainelMenu(QWidget *painel)
{
    if (!painel) return;
    if (m_placeholderMenu) {
        delete m_placeholderMenu;
        m_placeholderMenu = nullptr;
    }
    painel->setParent(PanelMenu);
    LayoutPanelMenu->addWidget(painel, 1);
}

// Turns an exception into a message, with the special cases tested before the general one. Abortar
// is silent. A plain std::exception with the text "disco cheio" is shown as "disco cheio" followed
// by a line with "Exception".
void TFormPrincipal::TratarExcecaoAplicacao(const std::exception &e)
{
    if (dynamic_cast<const Abortar *>(&e)) return;
    const auto *ex = dynamic_cast<const Excecao *>(&e);
    // Excecao carries its own QString; the text of any other exception is read as UTF-8.
    const QString mensagem = ex ? ex->mensagem() : QString::fromUtf8(e.what());
    if (dynamic_cast<const ErroConexaoPerdida *>(&e)) {
        MostrarMensagem(QStringLiteral("A Conexão com o servidor foi perdida.\r\nFeche o programa e tente novamente.\r\n") + mensagem,
                        tmAdvertencia);
        return;
    }
    // the program's own refusal (a program missing, a rule not met) says it all; any other
    // error carries its kind too, for the support desk
    if (ex && ex->nomeClasse() == QLatin1String("Exception")) {
        MostrarMensagem(mensagem, tmAdvertencia);
        return;
    }
    MostrarMensagem(mensagem + QStringLiteral("\r\n") + (ex ? ex->nomeClasse() : QStringLiteral("Exception")), tmAdvertencia);
}

void TFormPrincipal::AbrirRotina(const QString &chave)
{
    if (!g_abertura) {
        MostrarMensagem(QStringLiteral("A rotina \"") + chave + QStringLiteral("\" não está disponível."), tmInformacao);
        return;
    }
    // Errors raised while the routine opens are handled here, so a click on a link does not let
    // them out into Qt's event loop.
    ExecutarTratandoExcecao([&chave] { g_abertura(chave); });
}

// Shows the number of new messages: above zero the text is bold and blue beside the coloured
// envelope, at zero it is grey beside the pale one. The count comes first, so if it fails the
// indicator keeps its former state.
void TFormPrincipal::atualizarCorreio()
{
    const int n = ContarMensagensNovas(ParceiroUsuarioLogado);
    LabelMensagens->setText(TextoMensagensNovas(n));
    QFont f = LabelMensagens->font();
    f.setBold(n > 0);
    LabelMensagens->setFont(f);
    LabelMensagens->setStyleSheet(n > 0 ? QStringLiteral("color: rgb(0, 0, 255);") : QStringLiteral("color: rgb(128, 128, 128);"));
    ImageCartaHabilitada->setVisible(n > 0);
    ImageCartaDesabilitada->setVisible(n == 0);
    // The comment list has no timer of its own and is refreshed together with the mail.
    if (ListaComentarios && g_comentarios.atualizar) g_comentarios.atualizar(ListaComentarios);
}

// Also called directly: by F5, by the constructor and by the mail window when it closes. An error
// message shown inside the step runs an event loop, in which another call could arrive; the flag
// turns that call away and the stopped timer causes none.
void TFormPrincipal::TimerCorreioTimer()
{
    if (m_correioEmCurso) return;
    EmCurso emCurso(m_correioEmCurso);
    // Remembered so that a direct call made while the timer is stopped does not start it.
    const bool ativo = TimerCorreio->isActive();
    TimerCorreio->stop();
    ExecutarTratandoExcecao([this] { atualizarCorreio(); });
    // The session may have been found ended while the step was running; the mail timer then stays
    // stopped.
    if (ativo && !m_sessaoEncerrada) TimerCorreio->start();
}

// Checks whether the session is still valid, under the same protection against a second entry as
// the mail step. Once it has ended, m_sessaoEncerrada makes later calls return at once.
void TFormPrincipal::TimerLoginTimer()
{
    if (m_sessaoEmCurso || m_sessaoEncerrada) return;
    bool viva = true;
    {
        EmCurso emCurso(m_sessaoEmCurso);
        const bool ativo = TimerLogin->isActive();
        TimerLogin->stop();
        viva = VerificarSessaoUsuario();
        // Restarted only for a live session, and only if it was running before the check.
        if (viva && ativo) TimerLogin->start();
    }
    if (!viva) {
        m_sessaoEncerrada = true;
        // Without a session there is no more mail checking either.
        TimerCorreio->stop();
    }
}

void TFormPrincipal::AtualizarInformacoesGerais()
{
    // the steps restart their timers only when they were running
    TimerCorreioTimer();
    TimerLoginTimer();
    ExecutarTratandoExcecao([this] {
        TConfInicio conf;
        // The settings are used only when they were loaded for the current company; otherwise the
        // panels are built with the defaults of TConfInicio.
        if (DMConf && DMConf->empresa() == EmpresaAtual) {
            conf.mapeiaPedidos = DMConf->QueryConf.confmappv();
            conf.usaConferenciaCega = DMConf->QueryConf.conf_usa_conf_cega();
        }
        montarPaineis(MontarPaineisInicio(conf));
    });
}

void TFormPrincipal::montarPaineis(const QList<TPainelInicio> &paineis)
{
    // Empties the layout down to its last item, the stretch. Deleting a QLayoutItem does not
    // delete its widget, so the panel is deleted separately.
    while (m_layoutPaineis->count() > 1) {
        QLayoutItem *item = m_layoutPaineis->takeAt(0);
        if (QWidget *w = item->widget()) delete w;
        delete item;
    }
    // Counting up from zero keeps the order of the list and leaves the stretch at the end: three
    // panels take positions 0, 1 and 2, and the stretch moves to 3.
    int posicao = 0;
    for (const TPainelInicio &p : paineis) {
        auto *painel = new QFrame(m_paineis);
        painel->setObjectName(p.nome);
        painel->setFrameShape(QFrame::StyledPanel);
        // The selector names this frame, so the white background is not passed on to the labels
        // inside it.
        painel->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; }").arg(p.nome));
        auto *l = new QVBoxLayout(painel);
        auto *texto = new QLabel(p.linhas.join(QLatin1Char('\n')), painel);
        texto->setObjectName(QStringLiteral("Label_") + p.nome);
        // A single line is treated as running text and wrapped. Several lines are kept exactly as
        // given and set in a fixed-width font, so text lined up with spaces stays in columns.
        texto->setWordWrap(p.linhas.size() == 1);
        if (p.linhas.size() > 1) texto->setFont(QFont(QStringLiteral("Monospace"), 8));
        l->addWidget(texto);
        for (const auto &link : p.links) {
            QLabel *rotulo = linkRotulo(painel, link.first, link.second);
            connect(rotulo, &QLabel::linkActivated, this, [this](const QString &chave) { AbrirRotina(chave); });
            l->addWidget(rotulo);
        }
        m_layoutPaineis->insertWidget(posicao++, painel);
    }
}

// Finds a panel by the object name that montarPaineis gave it, or returns null. The stretch has no
// widget, hence the test on w.
QWidget *TFormPrincipal::painelInicio(const QString &nome) const
{
    for (int i = 0; i < m_layoutPaineis->count(); ++i) {
        QWidget *w = m_layoutPaineis->itemAt(i)->widget();
        if (w && w->objectName() == nome) return w;
    }
    return nullptr;
}

// Lists the panel names from top to bottom, skipping the stretch.
QStringList TFormPrincipal::paineisInicio() const
{
    QStringList r;
    for (int i = 0; i < m_layoutPaineis->count(); ++i)
        if (QWidget *w = m_layoutPaineis->itemAt(i)->widget()) r << w->objectName();
    return r;
}

void TFormPrincipal::carregarImagemEmpresa()
{
    // Hidden first, so each early return below leaves no picture: no settings, no path, a missing
    // file or one that Qt cannot read.
    Image18->hide();
    if (!DMConf) return;
    const QString arquivo = DMConf->QueryConf.confdirlogoinicial().trimmed();
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) return;
    QPixmap figura(arquivo);
    if (figura.isNull()) return;
    // Fits the picture into 320 by 200 without distortion: 640 by 200 becomes 320 by 100. A
    // smaller one is enlarged in the same way.
    Image18->setPixmap(figura.scaled(320, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image18->show();
}

// Each task has its own handling, so a failure in the first does not prevent the second. avisou
// stays false when the user lacks the privilege or the notice fails.
void TFormPrincipal::executarTarefasDiarias()
{
    ExecutarTratandoExcecao([] { BloquearClientesSemVenda(EmpresaAtual, ParceiroUsuarioLogado); });
    bool avisou = false;
    ExecutarTratandoExcecao([&avisou] {
        if (PossuiPrivilegioEspecial(QStringLiteral("PERMITIR_RECEBER_MENSAGEM_CONTAS_A_PAGAR")))
            avisou = AvisarContasAPagar(EmpresaAtual, FuncionarioUsuarioLogado());
    });
    if (avisou) TimerCorreioTimer();   // the notice is in the inbox now
}

void TFormPrincipal::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    // Spontaneous shows come from the window system, such as a restore after minimising; title and
    // menu are set only when the program itself shows the window.
    if (evento->spontaneous()) return;
    setWindowTitle(QStringLiteral("Zorvane - Sistema Integrado de Gestão  -  [") + UsuarioLogado.toUpper() + QStringLiteral("]"));
    // Exactly one of the two menus is visible. The side panel is used when confmenu is 1, and also
    // when no settings are loaded for the current company; any other value gives the menu bar.
    const bool arvore = !DMConf || DMConf->empresa() != EmpresaAtual || DMConf->QueryConf.confmenu() == 1;
    PanelMenu->setVisible(arvore);
    menuBar()->setVisible(!arvore);
}

void TFormPrincipal::keyPressEvent(QKeyEvent *evento)
{
    // Records Ctrl in the shared flag and lets the event go on; keyReleaseEvent passes the release
    // to SoltarTeclaCtrl.
    if (evento->key() == Qt::Key_Control) CtrlPressionado = true;
    if (evento->key() == Qt::Key_F5) {
        AtualizarInformacoesGerais();
        evento->accept();
        return;
    }
    QMainWindow::keyPressEvent(evento);
}

void TFormPrincipal::keyReleaseEvent(QKeyEvent *evento)
{
    SoltarTeclaCtrl(evento->key());
    QMainWindow::keyReleaseEvent(evento);
}

bool TFormPrincipal::event(QEvent *evento)
{
    // Acts on the loss of activation but does not consume the event, which still reaches
    // QMainWindow.
    if (evento->type() == QEvent::WindowDeactivate) TrazerDialogoFrente(this);
    return QMainWindow::event(evento);
}

// Ends the program in a fixed order. The open windows come first, and if one refuses to close,
// nothing has been stopped or removed yet and work can go on.
void TFormPrincipal::closeEvent(QCloseEvent *evento)
{
    if (!FecharFormAberto()) {
        evento->ignore();
        return;
    }
    LiberarListaForms();
    // Stopped before the session is removed, so no tick checks a session that is being taken away.
    TimerCorreio->stop();
    TimerLogin->stop();
    // A failure here is shown but does not keep the window open. If the removal fails, the
    // clearing of the access history is skipped.
    try {
        RemoverSessaoAtual();
        LimparHistoricoAcesso();
    } catch (const std::exception &e) {
        ::TratarExcecaoAplicacao(e);
    }
    // Cleared now because the window object may outlive its closing, and other code tests this
    // pointer before calling the main window.
    if (FormPrincipal == this) FormPrincipal = nullptr;
    evento->accept();
    // Ends the event loop explicitly instead of relying on this being the last visible window.
    QApplication::quit();
}
