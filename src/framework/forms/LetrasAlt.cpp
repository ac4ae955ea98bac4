#include "framework/forms/LetrasAlt.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QStackedWidget>
#include <QToolBar>
#include <QAction>
#include <QWidget>
#include <algorithm>

namespace {

// The position of the underlined letter in the caption, or -1.
qsizetype posicaoLetraAlt(const QString &legenda)
{
    for (qsizetype i = 0; i + 1 < legenda.size(); ++i) {
        if (legenda[i] != u'&') continue;
        if (legenda[i + 1] == u'&') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

// Shown now, or as soon as its page is the current one.
bool podeAparecer(const QWidget *w, const QWidget *janela)
{
    for (const QWidget *p = w; p && p != janela; p = p->parentWidget()) {
        // a bar's button is hidden by its bar until the bar is laid out: its action tells
        if (const auto *barra = qobject_cast<const QToolBar *>(p->parentWidget())) {
            const QList<QAction *> acoes = barra->actions();
            const auto acao = std::find_if(acoes.cbegin(), acoes.cend(), [&](QAction *a) { return barra->widgetForAction(a) == p; });
            if (acao != acoes.cend()) {
                if (!(*acao)->isVisible()) return false;
                continue;
            }
        }
        // hidden by the window itself (not merely not shown yet)
        if (!p->isHidden() || !p->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
        // the pages of a tab or stacked widget are hidden by the stack, not by the window
        if (!qobject_cast<const QStackedWidget *>(p->parentWidget())) return false;
    }
    return true;
}

// Two controls that can show at the same time: not on two pages of one tab or stacked widget.
bool juntos(const QWidget *a, const QWidget *b)
{
    for (const QWidget *p = a; p; p = p->parentWidget())
        if (const auto *pilha = qobject_cast<const QStackedWidget *>(p->parentWidget()); pilha && pilha->isAncestorOf(b) && p != b && !p->isAncestorOf(b))
            return false;
    return true;
}

constexpr char kMantemLetra[] = "zvMantemLetraAlt";

bool ehSair(const QAbstractButton *b)
{
    return b->objectName().compare(QLatin1String("tbSair"), Qt::CaseInsensitive) == 0
        || b->objectName().compare(QLatin1String("bbSair"), Qt::CaseInsensitive) == 0
        || QString(b->text()).remove(u'&').compare(QLatin1String("Sair"), Qt::CaseInsensitive) == 0;
}

} // namespace

QChar LetraAlt(const QString &legenda)
{
    const qsizetype p = posicaoLetraAlt(legenda);
    return p < 0 ? QChar() : legenda[p].toLower();
}

QString MoverLetraAlt(const QString &legenda, qsizetype posicao)
{
    const qsizetype atual = posicaoLetraAlt(legenda);
    QString r = legenda;
    if (atual >= 0) {
        r.remove(atual - 1, 1);
        if (posicao >= atual) --posicao;
    }
    r.insert(posicao, u'&');
    return r;
}

void ManterLetraAlt(QAbstractButton *botao)
{
    if (botao) botao->setProperty(kMantemLetra, true);
}

void SepararLetrasAlt(QWidget *janela)
{
    if (!janela) return;
    QList<QAbstractButton *> botoes;
    QList<std::pair<const QWidget *, QChar>> usadas;   // every caption's underlined letter
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        if (w->window() != janela || !podeAparecer(w, janela)) continue;
        QString legenda;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            legenda = b->text();
            if (!LetraAlt(legenda).isNull()) botoes << b;
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->buddy()) legenda = l->text();
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            legenda = g->title();
        }
        const QChar c = LetraAlt(legenda);
        if (!c.isNull()) usadas.append({w, c});
    }
    // who keeps a letter: Sair first, then the buttons declared to keep theirs, then the
    // window's order
    std::stable_partition(botoes.begin(), botoes.end(), [](QAbstractButton *b) { return b->property(kMantemLetra).toBool(); });
    std::stable_partition(botoes.begin(), botoes.end(), [](QAbstractButton *b) { return ehSair(b); });
    // a letter kept by another button (or underlined in another caption); with soJuntos, only
    // by one that can show with b: the pages of one stack never show together, so when the
    // window has no letter left for a page's button, it may take one another page uses
    QList<std::pair<const QWidget *, QChar>> tomadas;
    bool soJuntos = false;
    const auto ocupada = [&soJuntos](const QList<std::pair<const QWidget *, QChar>> &letras, const QWidget *b, QChar l) {
        return std::any_of(letras.cbegin(), letras.cend(),
                           [&](const auto &e) { return e.second == l && e.first != b && (!soJuntos || juntos(e.first, b)); });
    };
    for (QAbstractButton *b : botoes) {
        const QString legenda = b->text();
        const QChar c = LetraAlt(legenda);
        soJuntos = false;
        if (!ocupada(tomadas, b, c)) {
            tomadas.append({b, c});
            continue;
        }
        const qsizetype atual = posicaoLetraAlt(legenda);
        // the next consonant of its own caption that no other caption underlines, from its
        // letter on ("Se&lecionar"), else the next such letter or digit
        const auto livre = [&](qsizetype i, bool soConsoante) {
            const QChar l = legenda[i].toLower();
            if (legenda[i] == u'&' || !l.isLetterOrNumber() || ocupada(usadas, b, l) || ocupada(tomadas, b, l)) return false;
            return !soConsoante || (l.isLetter() && !QStringLiteral("aeiouáéíóúâêôãõàü").contains(l));
        };
        qsizetype nova = -1;
        for (const bool juntas : {false, true}) {
            soJuntos = juntas;
            for (const bool soConsoante : {true, false})
                for (qsizetype k = 1; k < legenda.size() && nova < 0; ++k)
                    if (const qsizetype i = (atual + k) % legenda.size(); livre(i, soConsoante)) nova = i;
            if (nova >= 0) break;
        }
        if (nova < 0) continue;   // no free letter: left as it was
        b->setText(MoverLetraAlt(legenda, nova));
        tomadas.append({b, legenda[nova].toLower()});
        usadas.append({b, legenda[nova].toLower()});
    }
}
