#include "framework/input/ComportamentoEntrada.h"

#include "framework/grid/EditorCelula.h"
#include "framework/grid/NavegacaoGrade.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/DataEmBranco.h"
#include "framework/input/DestaqueCampo.h"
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
        const QEvent::Type tipo = evento->type();
        if ((tipo == QEvent::Polish || tipo == QEvent::ReadOnlyChange) && objeto->isWidgetType())
            preparar(static_cast<QWidget *>(objeto), tipo == QEvent::Polish);
        // Enter, Tab and Shift+Tab in an editable grid: on to the next editable column, before
        // the cell editor's delegate or Qt's own Tab take them to the next cell
        if (tipo == QEvent::KeyPress && TratarTeclaNavegacaoGrade(objeto, static_cast<QKeyEvent *>(evento))) return true;
        if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease) TratarCliqueNavegacaoGrade(objeto, evento);
        return false;
    }

private:
    static void preparar(QWidget *w, bool polimento)
    {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractButton *>(w)
            || qobject_cast<QComboBox *>(w))
            AjustarFocoTab(w);
        // an editable combo box is read-only through its edit
        if (auto *combo = qobject_cast<QComboBox *>(w->parentWidget()); combo && combo->lineEdit() == w) AjustarFocoTab(combo);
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
