#pragma once
// The mouse as the window system gives it: through the window, to the widget under the pointer
// at each event (a press that opens a cell editor leaves the rest of a double click to that
// editor, as for a person). QTest's widget overloads send every event to the one widget named.
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline QPoint PontoNaJanela(QWidget *w, QPoint ponto)
{
    if (ponto == QPoint(-1, -1)) ponto = w->rect().center();
    return w->mapTo(w->window(), ponto);
}

inline void CliqueComoUsuario(QWidget *w, QPoint ponto = QPoint(-1, -1))
{
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, PontoNaJanela(w, ponto));
    QTest::qWait(0);
}

inline void DuploCliqueComoUsuario(QWidget *w, QPoint ponto = QPoint(-1, -1))
{
    QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, PontoNaJanela(w, ponto));
    QTest::qWait(0);
}
