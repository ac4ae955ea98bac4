/*
 * Opens the shared title search on its payable side and keeps FormCPagBusca pointing at the newest
 * window.
 */
#include "finance/titles/payables/FormCPagBusca.h"

TFormCPagBusca::TFormCPagBusca(QWidget *pai) : TFormBuscaTitulos(false, pai)
{
    setObjectName(QStringLiteral("FormCPagBusca"));
    setWindowTitle(QStringLiteral("Busca - [v23.03.09.01]"));
    FormCPagBusca = this;
}

TFormCPagBusca::~TFormCPagBusca()
{
    if (FormCPagBusca == this) FormCPagBusca = nullptr;
}
