/*
 * The constructor sets the font once, and sizeHint and paintEvent both read it back, so a changed
 * font alters size and drawing together.
 */
#include "shell/BotaoLogin.h"

#include <QPainter>

TBotaoLogin::TBotaoLogin(const QString &legenda, QWidget *pai) : QAbstractButton(pai)
{
    setText(legenda);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPointSize(11);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

QSize TBotaoLogin::sizeHint() const
{
    const QFontMetrics fm(font());
    // Leaves 12 pixels on each side and 6 above and below: a caption of 60 by 18 asks for 84 by
    // 30.
    return {fm.horizontalAdvance(text()) + 24, fm.height() + 12};
}

void TBotaoLogin::paintEvent(QPaintEvent *)
{
    if (!isEnabled()) return;
    QPainter p(this);
    p.setFont(font());
    p.setPen(Qt::white);
    QRect r = rect();
    if (isDown()) r.translate(1, 1);
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
}
