#include "framework/forms/FormBase.h"

#include "framework/forms/AcoesProtegidas.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/CaberNaTela.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/LetrasAlt.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/EventosForm.h"
#include "framework/forms/DicasBalao.h"
#include "framework/core/Excecao.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/ComportamentoEntrada.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// the last window shown or activated: the opener of a window made without a parent
QPointer<TFormBase> g_ultimaJanelaAtiva;

TFormBase *janelaDe(QWidget *w)
{
    return w ? qobject_cast<TFormBase *>(w->window()) : nullptr;
}
} // namespace

TFormBase::~TFormBase()
{
    if (!isVisible()) return;
    // hidden here, its controls silent, so the focus leaving them reaches no derived slot
    const QList<QObject *> filhos = findChildren<QObject *>();
    QList<QPointer<QObject>> bloqueados;
    for (QObject *o : filhos)
        if (!o->signalsBlocked()) {
            o->blockSignals(true);
            bloqueados << o;
        }
    hide();
    for (const QPointer<QObject> &o : bloqueados)
        if (o) o->blockSignals(false);
}

TFormBase::TFormBase(QWidget *pai) : QWidget(pai, Qt::Window), m_chaveMenu(ChaveMenuEmAbertura())
{
    // every control of the program types the one way (dates, read-only edits, list buttons,
    // cell editors, the highlight)
    InstalarComportamentoEntrada();
    m_acoes = new TAcoesProtegidas(this);
    TFormBase *abridora = janelaDe(pai);
    if (!abridora) abridora = janelaDe(QApplication::activeWindow());
    if (!abridora && g_ultimaJanelaAtiva && g_ultimaJanelaAtiva->isVisible()) abridora = g_ultimaJanelaAtiva.data();
    if (abridora != this) m_abridora = abridora;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_corpo = new QWidget(this);
    m_corpo->setObjectName(QStringLiteral("corpo"));
    layout->addWidget(m_corpo, 1);
    StatusBar1 = new TBarraStatus(this, {300, 100, 50});
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);
}

void TFormBase::definirKeyPreview(bool ativo)
{
    if (ativo == m_keyPreview) return;
    m_keyPreview = ativo;
    if (ativo) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
}

void TFormBase::MostrarExcecao(QObject *, const std::exception &e)
{
    if (dynamic_cast<const Abortar *>(&e)) return;
    const auto *ex = dynamic_cast<const Excecao *>(&e);
    MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
}

void TFormBase::FormCreate(QObject *) { ConfigurarDicasBalao(this); }

void TFormBase::definirChaveMenu(const QString &chave)
{
    if (chave == m_chaveMenu) return;
    m_chaveMenu = chave;
    relerDireitos();
}

QString TFormBase::chaveMenuJanela() const
{
    if (!m_chaveMenu.isEmpty()) return m_chaveMenu;
    return m_abridora ? m_abridora->chaveMenuJanela() : QString();
}

void TFormBase::restringirDireitos(const QString &restricao)
{
    m_restricao = restricao;
    relerDireitos();
}

const TDireitosMenu &TFormBase::direitosMenu() const
{
    if (!m_direitos) m_direitos = LerDireitosMenu(chaveMenuJanela(), m_restricao);
    return *m_direitos;
}

void TFormBase::relerDireitos()
{
    m_direitos.reset();
    m_acoes->aplicar();
}

bool TFormBase::permiteAcao(TDireito direito) const { return direitosMenu().possui(direito); }

bool TFormBase::exigirDireito(TDireito direito)
{
    if (permiteAcao(direito)) return true;
    MostrarMensagem(MensagemSemDireito(direito), tmAdvertencia);
    return false;
}

void TFormBase::protegerAcao(QObject *acao, TDireito direito) { m_acoes->proteger(acao, direito); }
void TFormBase::declararSemGravacao(QObject *acao) { m_acoes->declararSemGravacao(acao); }

void TFormBase::protegerBotoesPadrao()
{
    for (QObject *o : findChildren<QObject *>()) {
        if (!o->isWidgetType() && !qobject_cast<QAction *>(o)) continue;
        const std::optional<TDireito> direito = DireitoBotaoPadrao(o->objectName());
        // a window that declared the button with another right keeps its own
        if (direito && !m_acoes->protegida(o)) m_acoes->proteger(o, *direito);
    }
    m_acoes->aplicar();
}
// an open helper dialog (search, message, wait ...) never stays behind a window that repaints
void TFormBase::FormPaint(QObject *) { TrazerDialogoFrente(nullptr); }
void TFormBase::FormClose(QObject *, TAcaoFechar &acao) { acao = TAcaoFechar::caFree; }
void TFormBase::FormKeyPress(QObject *, QChar &tecla) { TratarTeclaEnterForm(this, tecla); }

void TFormBase::FormKeyDown(QObject *, int &tecla, Qt::KeyboardModifiers)
{
    if (tecla == Qt::Key_Escape) {
        // a record being typed is given up after the question, never closed with the window
        if (EscDesisteDaEdicao(tecla, emEdicaoRegistro(), [this] {
                if (m_edicao.desistir) m_edicao.desistir();
            }))
            return;
        tecla = 0;
        close();
    } else if (tecla == Qt::Key_F1) {
        tecla = 0;
        AbrirTopicoAjuda(topicoAjudaJanela());
    }
}

void TFormBase::FormDestroy(QObject *) {}
void TFormBase::FormShow(QObject *) {}

bool TFormBase::event(QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::WindowActivate:
        g_ultimaJanelaAtiva = this;
        break;
    case QEvent::Show:
        if (!evento->spontaneous()) {
            g_ultimaJanelaAtiva = this;
            if (!m_criado) {
                m_criado = true;
                FormCreate(this);
                // whatever the descendant's creation did, the standard buttons follow the rights
                protegerBotoesPadrao();
                SepararLetrasAlt(this);
                // opened over the main window's work area, unless its code placed it
                ColocarNaAreaTrabalho(this);
            }
            FormShow(this);
            // within the screen as shown, and again once the window system placed it
            caberNaTela();
            QTimer::singleShot(0, this, [this] { caberNaTela(); });
        }
        break;
    case QEvent::LayoutRequest: {
        // a layout that grew (a panel shown by a tick) keeps the window within the screen
        const bool r = QWidget::event(evento);
        caberNaTela();
        return r;
    }
    case QEvent::DeferredDelete:
        if (!m_destruido) {
            m_destruido = true;
            FormDestroy(this);
        }
        break;
    default:
        break;
    }
    return QWidget::event(evento);
}

bool TFormBase::podeFecharEdicao()
{
    if (!emEdicaoRegistro()) return true;
    return PodeFecharComEdicao([this] { return m_edicao.gravar && m_edicao.gravar(); });
}

void TFormBase::caberNaTela()
{
    if (m_cabendo || !isWindow() || !isVisible() || isMinimized()) return;
    m_cabendo = true;
    struct Fim {
        bool &b;
        ~Fim() { b = false; }
    } fim{m_cabendo};
    const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen();
    auto *pilha = qobject_cast<QVBoxLayout *>(layout());
    if (!tela || !pilha) return;
    const QSize maximo = AreaUtilJanela(this, tela->availableGeometry()).size();
    const QSize minimo = pilha->totalMinimumSize();
    if (!m_rolagem && (minimo.width() > maximo.width() || minimo.height() > maximo.height())) {
        // the body scrolls instead of pushing the window off the screen; the focus stays put
        QPointer<QWidget> foco = focusWidget();
        m_rolagem = new QScrollArea(this);
        m_rolagem->setObjectName(QStringLiteral("rolagemCorpo"));
        m_rolagem->setFrameShape(QFrame::NoFrame);
        m_rolagem->setWidgetResizable(true);
        pilha->insertWidget(pilha->indexOf(m_corpo), m_rolagem, 1);
        pilha->removeWidget(m_corpo);
        m_rolagem->setWidget(m_corpo);
        m_corpo->show();
        m_rolagem->show();
        pilha->activate();
        if (foco && foco != this) foco->setFocus(Qt::OtherFocusReason);
    }
    if (isMaximized() || isFullScreen()) return;
    CaberNaTela(this);
}

void TFormBase::closeEvent(QCloseEvent *evento)
{
    // the record being typed: saved, given up or kept on screen, as the user answers
    if (!podeFecharEdicao()) {
        evento->ignore();
        return;
    }
    TAcaoFechar acao = TAcaoFechar::caHide;
    try {
        FormClose(this, acao);
    } catch (const Abortar &) {
        evento->ignore();   // the handler gave up the close quietly
        return;
    } catch (...) {
        evento->ignore();   // a failing handler keeps the window open too
        throw;
    }
    if (acao == TAcaoFechar::caNone) {
        evento->ignore();
        return;
    }
    // marked closed only once the close goes ahead, whatever the descendant's handler did
    RegistrarFormFechado(this);
    if (acao == TAcaoFechar::caMinimize) {
        evento->ignore();
        showMinimized();
        return;
    }
    setAttribute(Qt::WA_DeleteOnClose, acao == TAcaoFechar::caFree);
    evento->accept();
}

bool TFormBase::processarTecla(QObject *alvo, QKeyEvent *evento)
{
    int tecla = evento->key();
    FormKeyDown(alvo, tecla, evento->modifiers());
    if (tecla == 0 && evento->key() != 0) return true;   // handled
    return TRotinaTecla::aplicar(alvo, evento, [this, alvo](QChar &c) { FormKeyPress(alvo, c); }, m_reenviando, this);
}

void TFormBase::keyPressEvent(QKeyEvent *evento)
{
    // with key preview on, every key was seen on its way in, except the Enter let through to a
    // control that owns it: the window sees that one when the control leaves it
    const bool deixada = evento == m_enterDoControle;
    m_enterDoControle = nullptr;
    if ((!m_keyPreview || deixada) && processarTecla(this, evento)) {
        evento->accept();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void TFormBase::paintEvent(QPaintEvent *evento)
{
    QWidget::paintEvent(evento);
    FormPaint(this);
}

bool TFormBase::eventFilter(QObject *objeto, QEvent *evento)
{
    // keys are first delivered to the focused control; a key it does not take travels up to
    // the window and is not seen again on the way
    if (m_keyPreview && evento->type() == QEvent::KeyPress && objeto->isWidgetType()) {
        QWidget *foco = focusWidget();
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (objeto == (foco ? foco : this)) {
            m_enterDoControle = nullptr;
            // a control's own Enter beats the window's: the control takes it first
            if (foco && EhTeclaEnter(tecla) && TemEnterProprio(foco)) {
                m_enterDoControle = tecla;
                return QWidget::eventFilter(objeto, evento);
            }
            if (processarTecla(objeto, tecla)) return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
