#pragma once
// Typing as the keyboard does it: each character a key press and release sent to the
// control, accented letters included (QTest only knows ASCII keys).
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>

inline void Digitar(QWidget *controle, const QString &texto)
{
    for (QChar c : texto) {
        if (c.unicode() < 0x7f) {
            QTest::keyClick(controle, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(controle, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(controle, &release);
    }
}
