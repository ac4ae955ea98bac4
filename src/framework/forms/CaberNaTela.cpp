#include "framework/forms/CaberNaTela.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace {
// the frame as drawn, or a usual title bar and border before the window system drew it
QMargins molduraJanela(const QWidget *janela)
{
    QMargins moldura(janela->geometry().left() - janela->frameGeometry().left(), janela->geometry().top() - janela->frameGeometry().top(),
                     janela->frameGeometry().right() - janela->geometry().right(),
                     janela->frameGeometry().bottom() - janela->geometry().bottom());
    if (moldura.isNull()) moldura = QMargins(4, 30, 4, 4);
    return moldura;
}
} // namespace

QRect AreaUtilJanela(const QWidget *janela, const QRect &area) { return area.marginsRemoved(molduraJanela(janela)); }

void CaberNaTela(QWidget *janela)
{
    if (!janela || !janela->isWindow()) return;
    const QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    const QMargins moldura = molduraJanela(janela);
    const QSize maximo = AreaUtilJanela(janela, area).size();
    const QSize tamanho = janela->size().boundedTo(maximo).expandedTo(janela->minimumSize());
    if (tamanho != janela->size()) janela->resize(tamanho);
    const QRect quadro(janela->pos(), tamanho.grownBy(moldura));
    if (area.contains(quadro)) return;
    // centred in the area; the top-left corner never leaves it
    QPoint p = area.center() - QPoint(quadro.width() / 2, quadro.height() / 2);
    p.setX(qMax(area.left(), p.x()));
    p.setY(qMax(area.top(), p.y()));
    janela->move(p);
}
