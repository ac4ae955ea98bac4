#pragma once
// The recalculation of the commission percentages that a company's order and invoice items
// launched in a period carry (the server function f_recalcular_comissao, whose rule is
// written in its file). The answer is the function's one row.
#include <QDate>
#include <QString>

struct RetornoRecalculoComissao {
    int codigo = 0;   // > 0: done
    QString mens;
};

RetornoRecalculoComissao RecalcularComissao(int empresa, const QDate &inicio, const QDate &fim);
