/*
 * Turns key presses into characters, filters those characters and moves the focus between
 * controls. The filters take the character by reference and clear it to a null QChar when the key
 * is to go no further. TratarTeclaEnterForm normalizes first and then lets Enter click the focused
 * button or step to the next control. PuladoPeloTab decides which controls Tab passes over; the
 * search for the next control asks it, and AjustarFocoTab turns its answer into a focus policy,
 * keeping the earlier one in a dynamic property.
 */
#include "framework/input/TratamentoTeclas.h"

#include "framework/documents/TextoDocumento.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

QChar CaractereDaTecla(const QKeyEvent *evento)
{
    const int k = evento->key();
    const Qt::KeyboardModifiers m = evento->modifiers();
    // Ctrl with a letter gives its control code: Ctrl+A is 1, Ctrl+C is 3, Ctrl+V is 22. Ctrl+Alt
    // is left out because AltGr can arrive that way and types real characters, which are taken
    // from the event's text below.
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        return QChar(char16_t(k - Qt::Key_A + 1));
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(Tecla::Enter);
    case Qt::Key_Backspace: return QChar(Tecla::Retrocesso);
    case Qt::Key_Tab: return QChar(Tecla::Tab);
    case Qt::Key_Escape: return QChar(char16_t(27));
    default: break;
    }
    const QString t = evento->text();
    // Keys that type nothing, such as arrows and function keys, give a null character, which
    // TRotinaTecla::aplicar takes as a key not to be judged.
    return t.isEmpty() ? QChar() : t.front();
}

namespace {
// Gives the plain capital for both cases: "é" and "É" become "E". Letters outside the list come
// back unchanged, so "ñ" is then refused by Permitida.
QChar SemAcento(QChar c)
{
    switch (c.unicode()) {
    case u'À': case u'Á': case u'Â': case u'Ã': case u'à': case u'á': case u'â': case u'ã': return u'A';
    case u'Ç': case u'ç': return u'C';
    case u'È': case u'É': case u'Ê': case u'è': case u'é': case u'ê': return u'E';
    case u'Ì': case u'Í': case u'Î': case u'ì': case u'í': case u'î': return u'I';
    case u'Ò': case u'Ó': case u'Ô': case u'Õ': case u'ò': case u'ó': case u'ô': case u'õ': return u'O';
    case u'Ù': case u'Ú': case u'Û': case u'Ü': case u'ù': case u'ú': case u'û': case u'ü': return u'U';
    default: return c;
    }
}

bool Permitida(QChar c)
{
    const char16_t u = c.unicode();
    switch (u) {
    case Tecla::CtrlC: case Tecla::Retrocesso: case Tecla::Tab: case Tecla::AvancoLinha:
    case Tecla::Enter: case Tecla::CtrlV: case Tecla::CtrlZ:
    case u'§': case u'ª': case u'º':
        return true;
    case u'\'': case u'^': case u'`': case u'~':
        return false;
    default:
        // Printable ASCII only, so control codes not named above, such as Esc (27), are refused.
        return u >= 0x20 && u <= 0x7e;
    }
}

QChar Maiuscula(QChar c) { return (c >= u'a' && c <= u'z') ? QChar(char16_t(c.unicode() - 32)) : c; }

constexpr char kEnterProprio[] = "zvEnterProprio";
constexpr char kBotaoLista[] = "zvBotaoLista";
constexpr char kPoliticaFocoGuardada[] = "zvPoliticaFocoTab";

// A push button takes Enter as its click.
QAbstractButton *BotaoDeClique(QWidget *w)
{
    if (auto *b = qobject_cast<QPushButton *>(w)) return b;
    if (auto *b = qobject_cast<QToolButton *>(w)) return b;
    return nullptr;
}

// Memos, grids and controls that declared their own Enter keep it for themselves (a line
// break, the grid's own editing, the control's handler).
bool GuardaEnter(QWidget *w)
{
    if (BotaoDeClique(w)) return true;
    if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) || TemEnterProprio(w)) return true;
    // A cell's editor is a descendant of its grid, so the parents are searched too, up to the
    // window.
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(p)) return true;
        if (p->isWindow()) break;
    }
    return false;
}

void EnviarTecla(QWidget *alvo, QEvent::Type tipo, int tecla)
{
    QString texto;
    // Only printable ASCII codes carry text. Qt's letter keys have the codes of the capitals, so
    // Key_A types "A"; Enter, Tab or F-keys are sent without text.
    if (tecla >= 0x20 && tecla < 0x7f) texto = QChar(char16_t(tecla));
    QKeyEvent ev(tipo, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(alvo, &ev);
}
} // namespace

void DeclararEnterProprio(QWidget *controle, bool proprio)
{
    // Taking the declaration back removes the property instead of storing false.
    if (controle) controle->setProperty(kEnterProprio, proprio ? QVariant(true) : QVariant());
}

bool TemEnterProprio(const QWidget *controle)
{
    if (!controle) return false;
    if (controle->property(kEnterProprio).toBool()) return true;
    // a combo box's or spin box's inner edit speaks for its box
    const QWidget *pai = controle->parentWidget();
    return pai && pai->focusProxy() == controle && pai->property(kEnterProprio).toBool();
}

bool EhTeclaEnter(const QKeyEvent *evento) { return evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter; }

bool EhComandoEdicao(const QKeyEvent *evento)
{
    // Shift and the keypad flag are ignored, so Ctrl+Shift+C counts, while Ctrl+Alt+C does not.
    // Ctrl+V is no such command: a paste does reach the key routines.
    const Qt::KeyboardModifiers m = evento->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (m != Qt::ControlModifier) return false;
    const int k = evento->key();
    return k == Qt::Key_A || k == Qt::Key_C || k == Qt::Key_X;
}

void NormalizarTecla(QChar &tecla)
{
    // The accent goes before the test: "ã" is outside the permitted set and is accepted only
    // because it has become "A".
    QChar c = SemAcento(tecla);
    if (!Permitida(c)) {
        tecla = QChar();
        return;
    }
    tecla = Maiuscula(c);
}

// On return a null character means the key was refused or already acted upon; any other is for the
// control to receive.
void TratarTeclaEnterForm(QWidget *form, QChar &tecla)
{
    NormalizarTecla(tecla);
    if (tecla != QChar(Tecla::Enter) || !form) return;
    QWidget *ativo = form->window()->focusWidget();
    if (!ativo) return;
    if (QAbstractButton *botao = BotaoDeClique(ativo)) {
        // Enter is taken even when the button is disabled: it then neither clicks nor moves the
        // focus.
        tecla = QChar();
        if (botao->isEnabled()) botao->click();
        return;
    }
    if (GuardaEnter(ativo)) return;
    // Enter is consumed whether or not another control was found to take the focus.
    FocarProximoControle(form->window());
    tecla = QChar();
}

// Sees the character alone, so it accepts a comma however many the text already has;
// FiltrarTeclaValor looks at the text as well.
void FiltrarTeclaNumerica(QChar &tecla)
{
    if (!(tecla == QChar(Tecla::Retrocesso) || tecla == QChar(Tecla::Enter) || tecla == u',' || TextoDocumento::EhDigito(tecla)))
        tecla = QChar();
}

void FiltrarTeclaLetra(QChar &tecla)
{
    if (!(tecla == QChar(Tecla::Retrocesso) || tecla == QChar(Tecla::Enter) || TextoDocumento::EhLetra(tecla))) tecla = QChar();
}

void FiltrarTeclaSimNao(QChar &tecla, bool maiuscula)
{
    const QChar m = Maiuscula(tecla);
    if (tecla == QChar(Tecla::Retrocesso) || tecla == QChar(Tecla::Enter)) return;
    if (m != u'S' && m != u'N') {
        tecla = QChar();
        return;
    }
    // Without the flag the case typed is kept: "s" stays "s", and with it becomes "S".
    if (maiuscula) tecla = m;
}

void FiltrarTeclaDocumento(QChar &tecla)
{
    if (tecla == QChar(Tecla::Retrocesso) || tecla == QChar(Tecla::Enter) || tecla == u'-' || tecla == u'.'
        || tecla == u'/' || TextoDocumento::EhDigito(tecla) || TextoDocumento::EhLetra(tecla))
        tecla = Maiuscula(tecla);
    else
        tecla = QChar();
}

void FiltrarTeclaValor(QChar &tecla, const QString &textoAtual, bool permiteMenos, bool permiteSegundaVirgula)
{
    if (tecla == QChar(Tecla::Retrocesso) || tecla == QChar(Tecla::Enter) || TextoDocumento::EhDigito(tecla)) return;
    if (tecla == u'-') {
        if (!permiteMenos) tecla = QChar();
        return;
    }
    if (tecla == u',' || tecla == u'.') {
        // The point of the numeric keypad serves as the decimal comma: "12" then "." gives "12,".
        // With "12,5" in the text a further point or comma is refused unless a second one is
        // permitted.
        tecla = u',';
        if (textoAtual.contains(u',') && !permiteSegundaVirgula) tecla = QChar();
        return;
    }
    tecla = QChar();
}

// Unlike the other typing filters here, this one lets Ctrl+C, Ctrl+V and Ctrl+Z through.
void FiltrarTeclaListaCodigos(QChar &tecla)
{
    switch (tecla.unicode()) {
    case Tecla::CtrlC: case Tecla::Retrocesso: case Tecla::Tab: case Tecla::Enter:
    case Tecla::CtrlV: case Tecla::CtrlZ: case u' ': case u'-': case u';': case u'?':
        return;
    default:
        if (!TextoDocumento::EhDigito(tecla)) tecla = QChar();
    }
}

// The next (or previous) control after the start that takes Tab gets the focus.
static bool focarProximoAposControle(QWidget *janela, QWidget *inicio, bool avancar)
{
    QWidget *w = inicio;
    // The focus chain is a ring, so coming back to the start means that no other control
    // qualifies, and the focus stays where it was.
    for (;;) {
        w = avancar ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == inicio) return false;
        // A control with a focus proxy is passed over, since focusing it would land on another
        // widget. Visibility is asked relative to the window, so this also works before the window
        // is shown.
        if (w->window() == janela && w != janela && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(janela) && !w->focusProxy() && !PuladoPeloTab(w)) {
            w->setFocus(avancar ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

bool FocarProximoControle(QWidget *form, bool avancar)
{
    if (!form) return false;
    QWidget *janela = form->window();
    // Starts from the window's focused control, not from the one passed in, which serves only to
    // find the window; with nothing focused it starts from the window itself.
    return focarProximoAposControle(janela, janela->focusWidget() ? janela->focusWidget() : janela, avancar);
}

void FocarControleOuProximo(QWidget *controle)
{
    if (!controle) return;
    QWidget *janela = controle->window();
    // The focus policy is not consulted: a control that is enabled, visible and not passed over
    // gets the focus directly.
    if (controle->isEnabled() && controle->isVisibleTo(janela) && !PuladoPeloTab(controle)) {
        controle->setFocus(Qt::TabFocusReason);
        return;
    }
    focarProximoAposControle(janela, controle, true);
}

void SairPeloTab(QWidget *controle, bool avancar)
{
    // The ordinary step comes first; the rest runs only when the window has no other tab stop.
    if (!controle || FocarProximoControle(controle, avancar)) return;
    QWidget *janela = controle->window();
    const Qt::FocusReason motivo = avancar ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    for (QWidget *w = avancar ? controle->nextInFocusChain() : controle->previousInFocusChain(); w && w != controle;
         w = avancar ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // Second choice is a control that takes focus by click, read-only edits included. The
        // control's own descendants are excluded, because focusing one would not leave it.
        if (w->window() == janela && w != janela && !controle->isAncestorOf(w) && (w->focusPolicy() & Qt::ClickFocus) && w->isEnabled()
            && w->isVisibleTo(janela) && !w->focusProxy()) {
            w->setFocus(motivo);
            return;
        }
    }
    // Last resort: the window itself takes the focus, so that the control is left all the same.
    janela->setFocus(motivo);
}

void DeclararBotaoLista(QWidget *botao)
{
    if (!botao) return;
    botao->setProperty(kBotaoLista, true);
    AjustarFocoTab(botao);
}

bool EhBotaoLista(const QWidget *controle)
{
    if (!controle) return false;
    // The declaration is enough for a widget of any class; the tests below concern buttons alone.
    if (controle->property(kBotaoLista).toBool()) return true;
    const auto *b = qobject_cast<const QAbstractButton *>(controle);
    if (!b || !(qobject_cast<const QPushButton *>(b) || qobject_cast<const QToolButton *>(b))) return false;
    if (b->text() == QLatin1String("...")) return true;
    // the tool buttons beside codes and on the bars (arrows, glyphs, toolbar buttons) are
    // clicked, never tabbed to, unless the window gave one a focus policy of its own
    if (!qobject_cast<const QToolButton *>(b)) return false;
    // The saved policy is asked first because AjustarFocoTab has set the current one to NoFocus.
    // Judged by that, the button would no longer count as a list button and the next adjustment
    // would give its tab stop back.
    const QVariant guardada = b->property(kPoliticaFocoGuardada);
    return (guardada.isValid() ? Qt::FocusPolicy(guardada.toInt()) : b->focusPolicy()) == Qt::TabFocus;
}

bool PuladoPeloTab(const QWidget *controle)
{
    if (!controle) return false;
    if (const auto *e = qobject_cast<const QLineEdit *>(controle)) {
        // the edit inside a spin, date or combo box speaks through its box
        const QWidget *pai = e->parentWidget();
        if (pai && (qobject_cast<const QAbstractSpinBox *>(pai) || qobject_cast<const QComboBox *>(pai))) return false;
        return e->isReadOnly();
    }
    if (const auto *s = qobject_cast<const QAbstractSpinBox *>(controle)) return s->isReadOnly();
    // A combo box is passed over only when its edit is read-only; one with a fixed list remains a
    // stop.
    if (const auto *c = qobject_cast<const QComboBox *>(controle)) return c->isEditable() && c->lineEdit() && c->lineEdit()->isReadOnly();
    // a read-only memo stays a stop: its text is read and scrolled by the keys (a message's text)
    return EhBotaoLista(controle);
}

// Can be run again whenever a control's state changes: the policy is saved once when the control
// starts being passed over and given back when it stops.
void AjustarFocoTab(QWidget *controle)
{
    if (!controle) return;
    const QVariant guardada = controle->property(kPoliticaFocoGuardada);
    const Qt::FocusPolicy atual = controle->focusPolicy();
    // a list button takes no focus from a click either: the code edit beside it keeps the
    // focus, so its exit does not run (and list) before the button's own list
    const bool botaoLista = EhBotaoLista(controle);
    // For an ordinary control only the Tab bit goes: StrongFocus, 11, becomes 10 and still takes
    // clicks. A list button goes to NoFocus.
    const auto pulada = [botaoLista](Qt::FocusPolicy p) { return botaoLista ? Qt::NoFocus : Qt::FocusPolicy(p & ~Qt::TabFocus); };
    if (PuladoPeloTab(controle)) {
        // The test for a saved value keeps a second run from storing the reduced policy as if it
        // were the original. A control with none of these bits has nothing to lose and is left
        // alone.
        if (!guardada.isValid() && (atual & (botaoLista ? Qt::StrongFocus : Qt::TabFocus))) {
            controle->setProperty(kPoliticaFocoGuardada, int(atual));
            controle->setFocusPolicy(pulada(atual));
        }
    } else if (guardada.isValid()) {
        const auto antes = Qt::FocusPolicy(guardada.toInt());
        // unless the window set a policy of its own meanwhile
        if (atual == pulada(antes)) controle->setFocusPolicy(antes);
        controle->setProperty(kPoliticaFocoGuardada, QVariant());
    }
}

// The braces select the list overload; without them the function would call itself.
void SimularTeclas(int tecla) { SimularTeclas({tecla}); }

void SimularTeclas(std::initializer_list<int> teclas)
{
    // The target is fixed before the first key: if a press moves the focus, the remaining keys
    // still go to the first control. The weak pointer stops the sending if a key destroys it.
    QPointer<QWidget> alvo = QApplication::focusWidget();
    for (int t : teclas)
        if (alvo) EnviarTecla(alvo, QEvent::KeyPress, t);
    // Releases go in reverse order, as when a combination is let go: keys A, B give press A, press
    // B, release B, release A.
    for (auto i = teclas.end(); i != teclas.begin();) {
        --i;
        if (alvo) EnviarTecla(alvo, QEvent::KeyRelease, *i);
    }
}
