#pragma once
// A reason or note memo left empty: the handler that catches it focuses the memo and shows
// the message as a warning.
#include "framework/core/Excecao.h"

#include <QPointer>
#include <QWidget>

class TExcecaoMemo : public Excecao {
public:
    // With focar, the memo gets the focus at once.
    TExcecaoMemo(QString mensagem, QWidget *memo, bool focar = true);
    QWidget *memo() const { return m_memo.data(); }
    QString nomeClasse() const override { return QStringLiteral("TExcecaoMemo"); }

private:
    QPointer<QWidget> m_memo;
};

// Focuses the exception's memo and shows its message as a warning.
void MostrarExcecaoMemo(const TExcecaoMemo &e);
