/*
 * Builds a dataset error that can focus its field before being thrown.
 */
#include "framework/ExcecaoDataSet.h"

#include "framework/Campo.h"

TExcecaoDataSet::TExcecaoDataSet(QString mensagem, TCampo *campo, bool focar) : ErroDataSet(std::move(mensagem), campo)
{
    if (focar && campo) campo->focar();
}
