#include "framework/forms/LetrasAlt.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QStackedWidget>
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
        // hidden by the window itself (not merely not shown yet)
        if (!p->isHidden() || !p->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
        // the pages of a tab or stacked widget are hidden by the stack, not by the window
        if (!qobject_cast<const QStackedWidget *>(p->parentWidget())) return false;
    }
    return true;
}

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

void SepararLetrasAlt(QWidget *janela)
{
    if (!janela) return;
    QList<QAbstractButton *> botoes;
    QSet<QChar> usadas;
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
        if (!c.isNull()) usadas << c;
    }
    // who keeps a letter: Sair first, then the window's order
    std::stable_partition(botoes.begin(), botoes.end(), [](QAbstractButton *b) { return ehSair(b); });
    QSet<QChar> tomadas;
    for (QAbstractButton *b : botoes) {
        const QString legenda = b->text();
        const QChar c = LetraAlt(legenda);
        if (!tomadas.contains(c)) {
            tomadas << c;
            continue;
        }
        const qsizetype atual = posicaoLetraAlt(legenda);
        // the next consonant of its own caption that no other caption underlines, from its
        // letter on ("Se&lecionar"), else the next such letter or digit
        const auto livre = [&](qsizetype i, bool soConsoante) {
            const QChar l = legenda[i].toLower();
            if (legenda[i] == u'&' || !l.isLetterOrNumber() || usadas.contains(l) || tomadas.contains(l)) return false;
            return !soConsoante || (l.isLetter() && !QStringLiteral("aeiouáéíóúâêôãõàü").contains(l));
        };
        qsizetype nova = -1;
        for (const bool soConsoante : {true, false})
            for (qsizetype k = 1; k < legenda.size() && nova < 0; ++k)
                if (const qsizetype i = (atual + k) % legenda.size(); livre(i, soConsoante)) nova = i;
        if (nova < 0) continue;   // no free letter: left as it was
        b->setText(MoverLetraAlt(legenda, nova));
        tomadas << legenda[nova].toLower();
        usadas << legenda[nova].toLower();
    }
}
