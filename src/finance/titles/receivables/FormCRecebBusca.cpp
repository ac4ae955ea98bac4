/*
 * Opens the title search on the receivable side and keeps a global pointer that only its current
 * owner clears.
 */
#include "finance/titles/receivables/FormCRecebBusca.h"

TFormCRecebBusca::TFormCRecebBusca(QWidget *pai) : TFormBuscaTitulos(true, pai)
{
    setObjectName(QStringLiteral("FormCRecebBusca"));
    setWindowTitle(QStringLiteral("Busca - [v22.06.02.01]"));
    FormCRecebBusca = this;
}

TFormCRecebBusca::~TFormCRecebBusca()
{
    if (FormCRecebBusca == this) FormCRecebBusca = nullptr;
}
