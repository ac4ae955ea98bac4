#pragma once
// A page control used as a step-by-step wizard: the tab headers are hidden and the window
// moves between pages with its own buttons.
#include <QPointer>

class QTabWidget;

class TWizardPageControl {
public:
    // Hides the tab headers (the pages stay) and shows page 0. The page control is not owned.
    explicit TWizardPageControl(QTabWidget *paginas);

    void Avancar();                 // next page; nothing on the last one
    void Voltar();                  // previous page; nothing on the first one
    void IrParaPagina(int indice);  // hides the headers again and shows that page

private:
    QPointer<QTabWidget> m_paginas;
};
