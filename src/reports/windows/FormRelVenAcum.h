#pragma once
// "Relatório de Vendas Acumuladas" (menu key formrelvenacum): its text goes to the print
// manager ("VENDA_ACUMULADA"). A representative without the privilege to see others' sales
// opens it with his own code in "Vendedor", locked, and the text carries his code whatever the
// edit holds. Department, section and category each clear the level below when they change,
// and a level describes and lists only the children of the code above it.
#include "reports/windows/FormRelatorioParametros.h"

class TFormRelVenAcum : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelVenAcum(QWidget *pai = nullptr);

    // The logged representative's code when the window was opened restricted to him, else 0.
    int CodigoRestrito() const { return m_restrito; }
    TParametros ParametrosImpressao() const;
    QString TextoImpressao() const override;

private:
    int m_restrito = 0;
};
