/*
 * Sizes and places top-level windows, counting the frame drawn around them. ColocarNaAreaTrabalho
 * centres a window that was never moved in the main window's work area, while CaberNaTela moves
 * one only when its frame runs over the screen's available area. Both shrink the window to the
 * area less the frame, but not below its minimum size.
 */
#include "framework/forms/CaberNaTela.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMargins>
#include <QScreen>
#include <QStatusBar>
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
    // The minimum size is applied last and wins: with 1006 pixels of room and a minimum height of
    // 1100, the window gets 1100.
    const QSize tamanho = janela->size().boundedTo(maximo).expandedTo(janela->minimumSize());
    if (tamanho != janela->size()) janela->resize(tamanho);
    // For a top-level window pos() is the corner of the frame, so the size must be grown by the
    // margins to give the outer rectangle.
    const QRect quadro(janela->pos(), tamanho.grownBy(moldura));
    if (area.contains(quadro)) return;
    // centred in the area; the top-left corner never leaves it
    QPoint p = area.center() - QPoint(quadro.width() / 2, quadro.height() / 2);
    p.setX(qMax(area.left(), p.x()));
    p.setY(qMax(area.top(), p.y()));
    janela->move(p);
}

QRect AreaTrabalhoJanelas(const QWidget *janela)
{
    const QScreen *tela = janela && janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *principal = qobject_cast<QMainWindow *>(w);
        if (!principal || principal == janela || !principal->isVisible() || principal->isMinimized()) continue;
        QRect trabalho(principal->mapToGlobal(QPoint(0, 0)), principal->size());
        // QRect's bottom is inclusive, hence the -1: a main window at y 100 with its bar 700
        // pixels down ends at 799, which is 700 pixels high.
        if (const QStatusBar *barra = principal->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly); barra && barra->isVisible())
            trabalho.setBottom(barra->mapTo(principal, QPoint(0, 0)).y() + trabalho.top() - 1);
        // A main window lying wholly on another screen gives an empty rectangle here, and the
        // search goes on.
        trabalho = trabalho.intersected(area);
        if (!trabalho.isEmpty()) return trabalho;
    }
    return area;
}

void ColocarNaAreaTrabalho(QWidget *janela)
{
    // Qt sets WA_Moved when a window is moved explicitly, so the move at the end of this function
    // also makes a second call do nothing.
    if (!janela || !janela->isWindow() || janela->testAttribute(Qt::WA_Moved)) return;
    const QRect area = AreaTrabalhoJanelas(janela);
    if (area.isEmpty()) return;
    const QMargins moldura = molduraJanela(janela);
    const QSize tamanho = janela->size().boundedTo(area.marginsRemoved(moldura).size()).expandedTo(janela->minimumSize());
    if (tamanho != janela->size()) janela->resize(tamanho);
    const QSize quadro = tamanho.grownBy(moldura);
    QPoint p = area.center() - QPoint(quadro.width() / 2, quadro.height() / 2);
    // Matters when the minimum size exceeds the area: a frame 1200 wide in an area of 1000
    // starting at 0 would begin at 499 - 600 = -101 and is put back to 0.
    p.setX(qMax(area.left(), p.x()));
    p.setY(qMax(area.top(), p.y()));
    janela->move(p);
}
