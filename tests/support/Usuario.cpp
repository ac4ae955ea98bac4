/*
 * Plays mouse and keyboard input into a window's widgets and reads the results back from those
 * widgets and from the models of its views. Calls that name a control resolve it through achar,
 * while keys go to whatever alvoTeclado finds focused at that moment, so a click or focar has to
 * come before typing meant for a given control. Grid calls turn a row and column into a model
 * index, scroll to it and click in viewport coordinates. The event queue is pumped after input, so
 * the next read sees the effects that were already queued.
 */
#include "support/Usuario.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <limits>

namespace {

// Every '&' goes, a doubled one included: "&Novo " becomes "Novo", and "P && D" is compared as "P
// D" with two spaces.
QString semAtalho(QString s)
{
    s.remove(u'&');
    return s.trimmed();
}

// a label's caption as the user reads it: no '&', no trailing ':'
QString legendaRotulo(const QLabel *l)
{
    // Trimmed on both sides of the colon loop: "&Nome : " becomes "Nome :", then "Nome " and at
    // last "Nome". Without the first trim a trailing space would hide the colon.
    QString s = semAtalho(l->text());
    while (s.endsWith(u':')) s.chop(1);
    return s.trimmed();
}

// isVisible needs every ancestor shown, so a control on a tab page that is not current does not
// count. One merely scrolled out of sight or covered by another still does.
bool usuarioVe(const QWidget *w, const QWidget *janela) { return w->isVisibleTo(janela) && w->isVisible(); }

// Only these kinds can be matched to a label by position. A label's buddy may be of another kind.
bool ehEntrada(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QCheckBox *>(w);
}

// the input a label names: its buddy, else the nearest input to its right or below it
QWidget *entradaDoRotulo(QLabel *rotulo, QWidget *janela)
{
    // A hidden buddy is passed over and the search by position takes its place.
    if (rotulo->buddy() && usuarioVe(rotulo->buddy(), janela)) return rotulo->buddy();
    // Both rectangles are mapped to the window, since a label and its input may have different
    // parents and their own positions could not be compared.
    const QRect r(rotulo->mapTo(janela, QPoint(0, 0)), rotulo->size());
    QWidget *melhor = nullptr;
    int menor = std::numeric_limits<int>::max();
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        if (!ehEntrada(w) || !usuarioVe(w, janela)) continue;
        // the line edit inside a combo box or a spin box is the box's
        if (qobject_cast<QLineEdit *>(w) && (qobject_cast<QComboBox *>(w->parentWidget()) || qobject_cast<QAbstractSpinBox *>(w->parentWidget())))
            continue;
        const QRect e(w->mapTo(janela, QPoint(0, 0)), w->size());
        int distancia = -1;
        // On the same line means that the input's vertical span crosses the label's middle. A
        // label 60x20 at (10,10) has right 69, bottom 29 and middle 19; an edit at (80,8), 24
        // high, spans 8 to 31 and is 11 away.
        const bool mesmaLinha = e.top() <= r.center().y() && e.bottom() >= r.center().y();
        if (mesmaLinha && e.left() >= r.right() - 2) distancia = e.left() - r.right();
        const bool abaixo = e.top() >= r.bottom() - 2 && e.left() < r.right() && e.right() > r.left();
        if (abaixo) {
            // A sideways offset counts a quarter of the vertical gap. With the same label, an edit
            // at (10,34) scores 5 + 0 and beats the one 11 to the right; moved to x 50 it scores 5
            // + 10 = 15 and loses.
            const int d = (e.top() - r.bottom()) + qAbs(e.left() - r.left()) / 4;
            if (distancia < 0 || d < distancia) distancia = d;
        }
        // The strict comparison keeps the first input found when two are equally near.
        if (distancia >= 0 && distancia < menor) {
            menor = distancia;
            melhor = w;
        }
    }
    return melhor;
}

// A check box or radio button stretched by its layout reacts only over its indicator and caption.
// At 400 pixels wide its middle, x 200, may lie past a short caption, so the click is aimed at the
// indicator the style reports.
QPoint pontoDoClique(QWidget *w)
{
    if (auto *c = qobject_cast<QCheckBox *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(c);
        return c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, c).center();
    }
    if (auto *c = qobject_cast<QRadioButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(c);
        return c->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, c).center();
    }
    return w->rect().center();
}

// The header is stripped of '&' and outer spaces but titulo is not, and case matters. The first
// match wins; -1 also stands for a view without a model.
int colunaPorTitulo(QAbstractItemView *g, const QString &titulo)
{
    const QAbstractItemModel *m = g->model();
    for (int c = 0; m && c < m->columnCount(); ++c)
        if (semAtalho(m->headerData(c, Qt::Horizontal).toString()) == titulo) return c;
    return -1;
}

} // namespace

Usuario::Usuario(QWidget *janela) : m_janela(janela)
{
    if (!janela) {
        // The object still exists after this, with a null window: achar then returns null without
        // a report of its own.
        ADD_FAILURE() << "Usuario: no window";
        return;
    }
    if (!janela->isVisible()) janela->show();
    QApplication::setActiveWindow(janela);
    if (!QTest::qWaitForWindowActive(janela)) ADD_FAILURE() << "Usuario: the window did not become active";
    processar();
}

// A modal dialog with no focused child still gets the keys, ahead of the active window. Null when
// the application has none of the three.
QWidget *Usuario::foco()
{
    if (QWidget *f = QApplication::focusWidget()) return f;
    if (QWidget *m = QApplication::activeModalWidget()) return m;
    return QApplication::activeWindow();
}

QString Usuario::nomeFoco()
{
    QWidget *f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

void Usuario::processar()
{
    // Handling one event may post another, hence several rounds. processEvents does not wait, so a
    // timer that is not yet due stays pending.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

QWidget *Usuario::alvoTeclado() const
{
    // the window the user works in is the active one (a dialog closed offscreen may leave none)
    if (m_janela && m_janela->isVisible() && !QApplication::activeModalWidget() && QApplication::activeWindow() != m_janela->window()) {
        // Skipped while a modal dialog is open, or the keys meant for the dialog would go to the
        // window behind it. window() is used because m_janela may itself be a child widget.
        QApplication::setActiveWindow(m_janela->window());
        processar();
    }
    if (QWidget *f = foco()) return f;
    return m_janela;
}

void Usuario::digitar(const QString &texto)
{
    for (QChar c : texto) {
        // Looked up again for each character, because a key may move the focus or open a dialog.
        QWidget *alvo = alvoTeclado();
        if (!alvo) return;
        if (c.unicode() < 0x7f) {
            QTest::keyClick(alvo, c.toLatin1());
        } else {
            // A character outside ASCII, such as U+00E7, has no plain char for keyClick, so it
            // travels as the event's text with key code 0.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(alvo, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(alvo, &release);
        }
    }
    processar();
}

void Usuario::tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores)
{
    QWidget *alvo = alvoTeclado();
    if (!alvo) {
        ADD_FAILURE() << "Usuario: no control to take the key";
        return;
    }
    QTest::keyClick(alvo, tecla, modificadores);
    processar();
}

void Usuario::teclas(Qt::Key t, int vezes)
{
    for (int i = 0; i < vezes; ++i) tecla(t);
}

void Usuario::atalho(QChar letra)
{
    // Qt's key codes for A to Z equal the upper-case letters' codes: 'g' becomes 'G', 0x47, which
    // is Qt::Key_G.
    const char16_t u = letra.toUpper().unicode();
    tecla(static_cast<Qt::Key>(u), Qt::AltModifier);
    // a button's shortcut clicks it as an animated click, a moment later
    QTest::qWait(250);
}

void Usuario::apagar()
{
    // The click that gave the focus may leave the caret in mid-text, and Shift+Home alone would
    // select only what is left of it. In a multi-line edit this clears just the caret's line.
    tecla(Qt::Key_End);
    tecla(Qt::Key_Home, Qt::ShiftModifier);
    tecla(Qt::Key_Delete);
}

// An empty text just clears the field. True means that the keys were sent, not that the control
// accepted them: a validator or mask may still refuse some.
bool Usuario::preencher(const QString &nome, const QString &texto)
{
    if (!focar(nome)) return false;
    apagar();
    digitar(texto);
    return true;
}

void Usuario::clicarEm(QWidget *w, QPoint ponto)
{
    // (-1, -1) stands for no point given. Other points are in w's own coordinates.
    if (ponto == QPoint(-1, -1)) ponto = pontoDoClique(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, ponto);
    processar();
}

QWidget *Usuario::achar(const QString &nome, bool relatar, bool rotulos) const
{
    QWidget *j = m_janela;
    if (!j) return nullptr;
    // The window itself matches by object name even when hidden; the passes below take only
    // visible controls.
    if (j->objectName() == nome) return j;
    const QList<QWidget *> todos = j->findChildren<QWidget *>();
    // Each pass covers all the widgets before the next begins, so an object name anywhere beats a
    // caption. Among equals the first in findChildren order wins.
    for (QWidget *w : todos)
        if (w->objectName() == nome && usuarioVe(w, j)) return w;
    for (QWidget *w : todos)
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && usuarioVe(b, j) && semAtalho(b->text()) == nome) return b;
    for (QWidget *w : todos)
        if (auto *g = qobject_cast<QGroupBox *>(w); g && usuarioVe(g, j) && semAtalho(g->title()) == nome) return g;
    // A label with no input near it does not end the search; a later label with the same caption
    // is still tried.
    for (QWidget *w : todos)
        if (auto *l = qobject_cast<QLabel *>(w); rotulos && l && usuarioVe(l, j) && legendaRotulo(l) == nome)
            if (QWidget *e = entradaDoRotulo(l, j)) return e;
    if (relatar) ADD_FAILURE() << "Usuario: no visible control \"" << nome.toStdString() << "\" in " << j->objectName().toStdString();
    return nullptr;
}

QWidget *Usuario::controle(const QString &nome) const { return achar(nome); }

QAbstractItemView *Usuario::grade(const QString &nome) const
{
    auto *g = qobject_cast<QAbstractItemView *>(achar(nome));
    if (!g) ADD_FAILURE() << "Usuario: \"" << nome.toStdString() << "\" is not a grid";
    return g;
}

bool Usuario::clicar(const QString &nome)
{
    QWidget *j = m_janela;
    if (!j) return false;
    // Labels are left out at first, so that a tab or action wins over an input whose label has the
    // same caption. They are tried only after both.
    QWidget *w = achar(nome, false, false);
    if (!w) {
        // a tab by its text
        for (QTabBar *barra : j->findChildren<QTabBar *>()) {
            if (!usuarioVe(barra, j)) continue;
            for (int i = 0; i < barra->count(); ++i)
                if (semAtalho(barra->tabText(i)) == nome) {
                    if (!barra->isTabEnabled(i)) {
                        ADD_FAILURE() << "Usuario: the tab \"" << nome.toStdString() << "\" is disabled";
                        return false;
                    }
                    clicarEm(barra, barra->tabRect(i).center());
                    return true;
                }
        }
        // an action: its visible button, else (a menu entry) the action as the menu fires it
        for (QAction *a : j->findChildren<QAction *>()) {
            if (semAtalho(a->text()) != nome && a->objectName() != nome) continue;
            for (QObject *o : a->associatedObjects())
                if (auto *b = qobject_cast<QAbstractButton *>(o); b && usuarioVe(b, j)) {
                    // With a visible button the action is not triggered here: the button goes
                    // through the enabled check and the mouse click below.
                    w = b;
                    break;
                }
            if (w) break;
            // trigger() does nothing on a disabled action, so the test would otherwise go on as if
            // it had fired.
            if (!a->isEnabled()) {
                ADD_FAILURE() << "Usuario: the action \"" << nome.toStdString() << "\" is disabled";
                return false;
            }
            a->trigger();
            processar();
            return true;
        }
        // an input named by its label
        w = achar(nome, false);
    }
    if (!w) {
        ADD_FAILURE() << "Usuario: nothing to click called \"" << nome.toStdString() << "\"";
        return false;
    }
    if (!w->isEnabled()) {
        ADD_FAILURE() << "Usuario: \"" << nome.toStdString() << "\" is disabled";
        return false;
    }
    clicarEm(w);
    return true;
}

bool Usuario::duploClique(const QString &nome)
{
    QWidget *w = achar(nome);
    if (!w) return false;
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, pontoDoClique(w));
    processar();
    return true;
}

// The click is a full one: on a check box or button it also toggles or presses it.
bool Usuario::focar(const QString &nome)
{
    QWidget *w = achar(nome);
    if (!w) return false;
    if (!w->isEnabled()) {
        ADD_FAILURE() << "Usuario: \"" << nome.toStdString() << "\" is disabled";
        return false;
    }
    // a combo box's or spin box's text takes the click
    QWidget *alvo = w;
    // A combo box that is not editable has no line edit and takes the click itself, which opens
    // its list.
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->lineEdit()) alvo = c->lineEdit();
    clicarEm(alvo);
    return true;
}

int Usuario::linhas(const QString &nome)
{
    QAbstractItemView *g = grade(nome);
    return g && g->model() ? g->model()->rowCount() : 0;
}

// Read from the model's display role, so changes a delegate makes while painting are not seen. An
// invalid index gives an empty string, just as an empty cell does.
QString Usuario::celula(const QString &nome, int linha, int coluna)
{
    QAbstractItemView *g = grade(nome);
    if (!g || !g->model()) return QString();
    return g->model()->index(linha, coluna).data(Qt::DisplayRole).toString();
}

QString Usuario::celula(const QString &nome, int linha, const QString &titulo)
{
    QAbstractItemView *g = grade(nome);
    if (!g) return QString();
    const int c = colunaPorTitulo(g, titulo);
    if (c < 0) {
        ADD_FAILURE() << "Usuario: no column \"" << titulo.toStdString() << "\" in " << nome.toStdString();
        return QString();
    }
    return celula(nome, linha, c);
}

Qt::CheckState Usuario::marca(const QString &nome, int linha, int coluna)
{
    QAbstractItemView *g = grade(nome);
    if (!g || !g->model()) return Qt::Unchecked;
    const QVariant v = g->model()->index(linha, coluna).data(Qt::CheckStateRole);
    // An invalid value means that the cell has no check box, which the result does not tell apart
    // from an unticked one.
    return v.isValid() ? static_cast<Qt::CheckState>(v.toInt()) : Qt::Unchecked;
}

int Usuario::linhaCom(const QString &nome, int coluna, const QString &texto)
{
    QAbstractItemView *g = grade(nome);
    if (!g || !g->model()) return -1;
    // Only the cell's text is trimmed, so texto must come without outer spaces. Rows below the top
    // level of a tree are not searched.
    for (int l = 0; l < g->model()->rowCount(); ++l)
        if (g->model()->index(l, coluna).data(Qt::DisplayRole).toString().trimmed() == texto) return l;
    return -1;
}

namespace {
QRect retanguloCelula(QAbstractItemView *g, const QModelIndex &i)
{
    if (!i.isValid()) return QRect();
    // Scrolling has to come before visualRect, whose result is in viewport coordinates and moves
    // with the scroll position. Callers take an empty rectangle as no such cell.
    g->scrollTo(i);   // as the user scrolls to the row
    Usuario::processar();
    return g->visualRect(i);
}

// Rebuilds the style option much as an item delegate does and asks the style where the check
// indicator falls. The text, icon size and font are filled in because the style may lay out the
// cell by them.
QPoint pontoDaMarca(QAbstractItemView *g, const QModelIndex &i, const QRect &celula)
{
    QStyleOptionViewItem opt;
    opt.initFrom(g->viewport());
    opt.rect = celula;
    opt.font = g->font();
    opt.fontMetrics = QFontMetrics(g->font());
    opt.features = QStyleOptionViewItem::HasCheckIndicator;
    const QString texto = i.data(Qt::DisplayRole).toString();
    if (!texto.isEmpty()) {
        opt.features |= QStyleOptionViewItem::HasDisplay;
        opt.text = texto;
    }
    opt.checkState = static_cast<Qt::CheckState>(i.data(Qt::CheckStateRole).toInt());
    const QSize icones = g->iconSize();
    const int pequeno = g->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, g);
    // A view's icon size is invalid until one is set; the style's small icon size then stands in.
    opt.decorationSize = icones.isValid() ? icones : QSize(pequeno, pequeno);
    opt.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    return g->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, g).center();
}
} // namespace

bool Usuario::clicarCelula(QAbstractItemView *g, const QModelIndex &i)
{
    const QRect r = retanguloCelula(g, i);
    if (r.isEmpty()) {
        ADD_FAILURE() << "Usuario: no such cell in " << g->objectName().toStdString();
        return false;
    }
    // The viewport, not the view, receives a grid's mouse events, and r is in its coordinates.
    clicarEm(g->viewport(), r.center());
    return true;
}

bool Usuario::clicarCelula(const QString &nome, int linha, int coluna)
{
    QAbstractItemView *g = grade(nome);
    return g && g->model() && clicarCelula(g, g->model()->index(linha, coluna));
}

bool Usuario::duploClique(QAbstractItemView *g, const QModelIndex &i)
{
    const QRect r = retanguloCelula(g, i);
    if (r.isEmpty()) {
        ADD_FAILURE() << "Usuario: no such cell in " << g->objectName().toStdString();
        return false;
    }
    // An item view treats a double click on a cell other than the last one pressed as a mere
    // press, so the plain click has to come first.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    processar();
    return true;
}

bool Usuario::duploCliqueCelula(const QString &nome, int linha, int coluna)
{
    QAbstractItemView *g = grade(nome);
    return g && g->model() && duploClique(g, g->model()->index(linha, coluna));
}

bool Usuario::clicarMarca(QAbstractItemView *g, const QModelIndex &i)
{
    const QRect r = retanguloCelula(g, i);
    if (r.isEmpty()) {
        ADD_FAILURE() << "Usuario: no such cell in " << g->objectName().toStdString();
        return false;
    }
    // The standard delegate toggles only when the click falls on the indicator, so the cell's
    // middle would not do.
    clicarEm(g->viewport(), pontoDaMarca(g, i, r));
    return true;
}

bool Usuario::clicarMarca(const QString &nome, int linha, int coluna)
{
    QAbstractItemView *g = grade(nome);
    return g && g->model() && clicarMarca(g, g->model()->index(linha, coluna));
}

bool Usuario::espacoNaCelula(const QString &nome, int linha, int coluna)
{
    // The click gives the grid the focus and makes the cell current, which is where the space bar
    // then acts. When it fails no key is sent.
    if (!clicarCelula(nome, linha, coluna)) return false;
    tecla(Qt::Key_Space);
    return true;
}

// A label's caption leads to its input, so the label itself is read by its object name. Captions
// come back raw, with '&' and ':' kept.
QString Usuario::texto(const QString &nome) const
{
    QWidget *w = achar(nome);
    if (!w) return QString();
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) return s->text();
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w)) return p->toPlainText();
    if (auto *t = qobject_cast<QTextEdit *>(w)) return t->toPlainText();
    if (auto *g = qobject_cast<QGroupBox *>(w)) return g->title();
    return w->windowTitle();
}

bool Usuario::habilitado(const QString &nome) const
{
    QWidget *w = achar(nome);
    return w && w->isEnabled();
}

// Asks without reporting, so a missing control is a valid answer here. A label's caption counts
// only if an input is found for it.
bool Usuario::visivel(const QString &nome) const { return achar(nome, false) != nullptr; }

// A button or group box that is not checkable gives false, as does any other kind of control.
bool Usuario::marcado(const QString &nome) const
{
    QWidget *w = achar(nome);
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->isChecked();
    if (auto *g = qobject_cast<QGroupBox *>(w)) return g->isChecked();
    return false;
}
