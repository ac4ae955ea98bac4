/*
 * Keeps a list of objects, each with the right it needs, and disables those whose right the
 * window's permiteAcao refuses. Widgets are watched through an event filter and QActions through
 * enabledChanged; both paths ask permitida again at the moment of the change. Nothing here enables
 * an object, so after a right is regained the window's own logic has to do it.
 */
#include "framework/forms/AcoesProtegidas.h"

#include "framework/forms/FormBase.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

TAcoesProtegidas::TAcoesProtegidas(TFormBase *janela) : QObject(janela), m_janela(janela) {}

void TAcoesProtegidas::proteger(QObject *acao, TDireito direito)
{
    if (!acao) return;
    // Registering an object again only replaces its right, since the filter or connection is
    // already in place.
    for (Acao &a : m_acoes)
        if (a.objeto == acao) {
            a.direito = direito;
            aplicarEm(acao);
            return;
        }
    // The entry must be in the list before aplicarEm runs, because permitida answers true for an
    // object it does not find.
    m_acoes.append({acao, direito});
    if (acao->isWidgetType()) {
        acao->installEventFilter(this);
    } else if (auto *qa = qobject_cast<QAction *>(acao)) {
        connect(qa, &QAction::enabledChanged, this, [this, qa](bool ativa) {
            // The inner setEnabled(false) emits enabledChanged once more, with ativa false, and
            // the recursion ends there.
            if (ativa && !permitida(qa)) qa->setEnabled(false);
        });
    }
    aplicarEm(acao);
}

void TAcoesProtegidas::declararSemGravacao(QObject *acao)
{
    if (acao && !semGravacao(acao)) m_semGravacao.append(acao);
}

bool TAcoesProtegidas::protegida(const QObject *acao) const
{
    for (const Acao &a : m_acoes)
        if (a.objeto == acao) return true;
    return false;
}

bool TAcoesProtegidas::semGravacao(const QObject *acao) const
{
    for (const QPointer<QObject> &o : m_semGravacao)
        if (o == acao) return true;
    return false;
}

QList<TAcoesProtegidas::Acao> TAcoesProtegidas::acoes() const
{
    QList<Acao> r;
    // Entries of destroyed objects stay in m_acoes with a null QPointer and are left out of the
    // copy.
    for (const Acao &a : m_acoes)
        if (a.objeto) r.append(a);
    return r;
}

void TAcoesProtegidas::aplicar()
{
    for (const Acao &a : m_acoes)
        if (a.objeto) aplicarEm(a.objeto);
}

bool TAcoesProtegidas::permitida(const QObject *acao) const
{
    for (const Acao &a : m_acoes)
        if (a.objeto == acao) return m_janela->permiteAcao(a.direito);
    return true;
}

void TAcoesProtegidas::aplicarEm(QObject *acao)
{
    if (permitida(acao)) return;
    if (auto *w = qobject_cast<QWidget *>(acao)) w->setEnabled(false);
    else if (auto *qa = qobject_cast<QAction *>(acao)) qa->setEnabled(false);
}

bool TAcoesProtegidas::eventFilter(QObject *objeto, QEvent *evento)
{
    // enabled again by the window's own logic: off at once, before anything can click it
    if (evento->type() == QEvent::EnabledChange) {
        auto *w = static_cast<QWidget *>(objeto);
        // The event also arrives on disabling; testing WA_Disabled first ends the round that this
        // setEnabled(false) starts.
        if (!w->testAttribute(Qt::WA_Disabled) && !permitida(w)) w->setEnabled(false);
    }
    return QObject::eventFilter(objeto, evento);
}
