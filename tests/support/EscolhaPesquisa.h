#pragma once
// Answering the search dialogs in window tests.
#include "framework/search/FormPesquisa.h"

#include <QApplication>
#include <QEvent>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The answer to a search dialog: the text typed into a column of its grid, then Enter (which
// chooses the current row); a dialog left with nothing to choose is given up rather than waited on.
inline std::function<void(QWidget *)> EscolherNaLista(const QString &texto, int coluna = 1)
{
    return [texto, coluna](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        f->selecionarColuna(coluna);
        QTest::keyClicks(f->DBGridB, texto);
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        if (f->isVisible()) f->reject();
    };
}

// Counts the search dialogs (lists) shown while it lives.
class ContadorListas : public QObject {
public:
    ContadorListas() { qApp->installEventFilter(this); }
    ~ContadorListas() override { qApp->removeEventFilter(this); }
    int listas = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<TFormPesquisa *>(o)) ++listas;
        return QObject::eventFilter(o, e);
    }
};
