/*
 * Copies a chosen row into the calling controls and triggers the reactions that typing there would
 * cause. A row is a function from field name to text, so the same return code serves a query and
 * an item model. Handlers run synchronously and may destroy controls, hence the controls are held
 * in QPointers and tested again after each step.
 */
#include "framework/search/RetornoPesquisa.h"

#include "framework/data/CamposModelo.h"
#include "framework/db/Consulta.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/input/TextoControle.h"
#include "framework/input/TratamentoTeclas.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

LinhaPesquisa LinhaConsulta(const TConsulta &consulta)
{
    // Captures the query by reference: it must outlive the returned function, and moving it to
    // another row changes the answers. An unknown column or a null gives an empty text.
    return [&consulta](const QString &campo) {
        const int c = consulta.indiceColuna(campo);
        return c < 0 || consulta.nulo(c) ? QString() : consulta.texto(consulta.nomeColuna(c));
    };
}

LinhaPesquisa LinhaModelo(const QAbstractItemModel *modelo, int linha)
{
    return [modelo, linha](const QString &campo) {
        const int c = ColunaCampo(modelo, campo);
        return c < 0 ? QString() : modelo->data(modelo->index(linha, c), Qt::DisplayRole).toString();
    };
}

void ExecutarSaidaControle(QWidget *controle)
{
    if (!controle) return;
    const int s = controle->metaObject()->indexOfSignal("editingFinished()");
    // The direct call finishes the connected same-thread handlers before returning, so callers
    // must expect the control to be gone afterwards.
    if (s >= 0) controle->metaObject()->method(s).invoke(controle, Qt::DirectConnection);
}

namespace {
bool PodeReceberFoco(const QWidget *w) { return w && w->isEnabled() && w->isVisible(); }

// With one name, every control gets that field. Otherwise names pair by index, and value() yields
// an empty name past the end, as for the third control with two names.
QString CampoDoAlvo(const QStringList &campos, qsizetype i) { return campos.size() == 1 ? campos.first() : campos.value(i); }

using Alvos = QList<QPointer<QWidget>>;   // an exit handler may close the window

void Preencher(const LinhaPesquisa &linha, const Alvos &alvos, const QStringList &campos)
{
    for (qsizetype i = 0; i < alvos.size(); ++i)
        if (alvos[i]) DefinirTextoControle(alvos[i], linha(CampoDoAlvo(campos, i)));
}

void EnviarEnter(QWidget *alvo)
{
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(alvo, &enter);
}
} // namespace

void RetornarPesquisa(const LinhaPesquisa &linha, const QList<QWidget *> &alvos, bool semEnter, const QStringList &campos)
{
    if (alvos.isEmpty() || !alvos.first() || !alvos.first()->isEnabled()) return;
    const Alvos guarda(alvos.begin(), alvos.end());
    for (qsizetype i = 0; i < guarda.size(); ++i) {
        if (!guarda[i]) continue;
        // Control i is filled and its handler run before control i+1 is filled, so a later control
        // overwrites what an earlier handler put there.
        DefinirTextoControle(guarda[i], linha(CampoDoAlvo(campos, i)));
        CodigoMemorizado.clear();
        ExecutarSaidaControle(guarda[i]);
    }
    if (!guarda.last()) return;
    if (!semEnter) EnviarEnter(guarda.last());
    // Tested anew because the Enter just sent may have closed the window or disabled the control.
    if (PodeReceberFoco(guarda.last())) guarda.last()->setFocus(Qt::OtherFocusReason);
    else if (guarda.first()) guarda.first()->setFocus(Qt::OtherFocusReason);
}

void RetornarPesquisaAvancando(const LinhaPesquisa &linha, const QList<QWidget *> &alvos, bool semEnter,
                               const QStringList &campos)
{
    if (alvos.isEmpty() || !alvos.first() || !alvos.first()->isEnabled()) return;
    QPointer<QWidget> primeiro = alvos.first();
    RetornarPesquisa(linha, alvos, semEnter, campos);
    if (primeiro) FocarProximoControle(primeiro->window());
}

void RetornarPesquisaPrimeiro(const LinhaPesquisa &linha, const QList<QWidget *> &alvos, const QStringList &campos)
{
    if (alvos.isEmpty() || !alvos.first() || !alvos.first()->isEnabled()) return;
    const Alvos guarda(alvos.begin(), alvos.end());
    // Unlike RetornarPesquisa, all texts are in place before the single handler runs, so it sees
    // the complete row.
    Preencher(linha, guarda, campos);
    CodigoMemorizado.clear();
    ExecutarSaidaControle(guarda.first());
    if (guarda.first()) guarda.first()->setFocus(Qt::OtherFocusReason);
}
