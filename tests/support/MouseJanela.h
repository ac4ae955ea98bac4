#pragma once
// The mouse as the window system gives it: through the window, to the widget under the pointer
// at each event (a press that opens a cell editor leaves the rest of a double click to that
// editor, as for a person). QTest's widget overloads send every event to the one widget named.
#include <QDateTimeEdit>
#include <QLineEdit>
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

// A click on one character of a date edit's text (its right half, where the cursor goes after
// it): 0 the day's first digit of "dd/MM/yyyy", 3 the month's, 6 the year's.
inline void ClicarCaractereData(QDateTimeEdit *data, int caractere)
{
    auto *e = data->findChild<QLineEdit *>();
    const int y = e->height() / 2;
    int x = 0;
    while (x < e->width() - 1 && e->cursorPositionAt(QPoint(x, y)) < caractere + 1) ++x;
    CliqueComoUsuario(e, QPoint(x + 1, y));
}
