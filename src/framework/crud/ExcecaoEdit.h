#pragma once
// A save refused because of one input control (not bound to a dataset): the handler that
// catches it focuses the control and shows the message as a warning.
#include "framework/core/Excecao.h"

#include <QPointer>
#include <QWidget>

class TExcecaoEdit : public Excecao {
public:
    // With focar, the control gets the focus at once.
    TExcecaoEdit(QString mensagem, QWidget *controle, bool focar = true);
    QWidget *controle() const { return m_controle.data(); }
    QString nomeClasse() const override { return QStringLiteral("TExcecaoEdit"); }

private:
    QPointer<QWidget> m_controle;
};

// Focuses the exception's control and shows its message as a warning.
void MostrarExcecaoEdit(const TExcecaoEdit &e);
