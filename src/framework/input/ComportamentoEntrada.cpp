#include "framework/input/ComportamentoEntrada.h"

#include "framework/forms/LetrasAlt.h"
#include "framework/grid/EditorCelula.h"
#include "framework/grid/NavegacaoGrade.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/DataEmBranco.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/input/TextoControle.h"
#include "framework/input/TratamentoTeclas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>

namespace {
class TComportamentoEntrada : public QObject {
public:
    explicit TComportamentoEntrada(QApplication *app) : QObject(app)
    {
        setObjectName(QStringLiteral("zv_comportamento_entrada"));
        app->installEventFilter(this);
        connect(app, &QApplication::focusChanged, this, [](QWidget *, QWidget *agora) { DeixarDestaqueForaDoFoco(agora); });
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (!objeto->isWidgetType()) return false;
        auto *w = static_cast<QWidget *>(objeto);
        switch (evento->type()) {
        case QEvent::Paint:
            // a read-only name is drawn from its start, however its text was written
            if (auto *edit = qobject_cast<QLineEdit *>(w)) MostrarInicioTexto(edit);
            return false;
        case QEvent::Polish:
        case QEvent::ReadOnlyChange:
            preparar(w, evento->type() == QEvent::Polish);
            break;
        case QEvent::Show:
            if (!evento->spontaneous()) aoMostrar(w);
            break;
        case QEvent::KeyPress:
            // Enter, Tab and Shift+Tab in an editable grid: on to the next editable column, before
            // the cell editor's delegate or Qt's own Tab take them to the next cell
            if (TratarTeclaNavegacaoGrade(objeto, static_cast<QKeyEvent *>(evento))) return true;
            return cliqueDoEnter(w, static_cast<QKeyEvent *>(evento));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            TratarCliqueNavegacaoGrade(objeto, evento);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool janelaComLetras(const QWidget *w)
    {
        const Qt::WindowType tipo = w->windowType();
        return w->isWindow() && tipo != Qt::Popup && tipo != Qt::ToolTip && tipo != Qt::SplashScreen;
    }

    // Every window and dialog parts its buttons' Alt letters when it shows, and again when a
    // panel or a button of it shows later (a page, a tick's panel, a button the state shows).
    void aoMostrar(QWidget *w)
    {
        if (w->isWindow()) {
            if (!janelaComLetras(w)) return;
            SepararLetrasAlt(w);
            w->setProperty(kLetrasSeparadas, true);
            return;
        }
        QWidget *janela = w->window();
        if (!janela || !janela->isVisible() || !janela->property(kLetrasSeparadas).toBool() || m_pendentes.contains(janela)) return;
        m_pendentes.insert(janela);
        QTimer::singleShot(0, this, [this, j = QPointer<QWidget>(janela)] {
            m_pendentes.remove(j.data());
            if (j && j->isVisible()) SepararLetrasAlt(j);
        });
    }

    // Return or Enter on a focused push or tool button is its click, in every window and
    // dialog (a dialog's buttons without auto-default and tool buttons included), unless the
    // button gives Enter a meaning of its own.
    static bool cliqueDoEnter(QWidget *w, QKeyEvent *tecla)
    {
        if (!EhTeclaEnter(tecla) || tecla->isAutoRepeat() || w != QApplication::focusWidget()) return false;
        if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        QAbstractButton *b = qobject_cast<QPushButton *>(w);
        if (!b) b = qobject_cast<QToolButton *>(w);
        if (!b || TemEnterProprio(b)) return false;
        if (b->isEnabled() && b->isVisible()) b->click();
        return true;
    }

    static constexpr char kLetrasSeparadas[] = "zvLetrasSeparadas";
    QSet<QWidget *> m_pendentes;

    static void preparar(QWidget *w, bool polimento)
    {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractButton *>(w)
            || qobject_cast<QComboBox *>(w))
            AjustarFocoTab(w);
        // an editable combo box is read-only through its edit
        if (auto *combo = qobject_cast<QComboBox *>(w->parentWidget()); combo && combo->lineEdit() == w) AjustarFocoTab(combo);
        // a list button never answers a dialog's Enter: Enter in its code edit confirms the
        // dialog's own default, and the list opens only on its click or its code's exit
        if (auto *b = qobject_cast<QPushButton *>(w); b && EhBotaoLista(b)) {
            b->setAutoDefault(false);
            b->setDefault(false);
        }
        if (!polimento) return;
        if (auto *data = qobject_cast<QDateTimeEdit *>(w)) PrepararDigitacaoData(data);
        if (EhEditorCelula(w)) PrepararEditorCelula(w);
        // an edit showing an amount: a click selects it (not the edits inside boxes and cells)
        else if (auto *e = qobject_cast<QLineEdit *>(w); e && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
                                                         && !qobject_cast<QComboBox *>(w->parentWidget()))
            SelecionarValorAoClicar(e);
    }
};

QPointer<TComportamentoEntrada> g_comportamento;
} // namespace

void InstalarComportamentoEntrada()
{
    if (g_comportamento || !qApp) return;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (app) g_comportamento = new TComportamentoEntrada(app);
}

bool ComportamentoEntradaInstalado() { return g_comportamento; }
