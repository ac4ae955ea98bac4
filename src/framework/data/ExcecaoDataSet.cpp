/*
 * Builds a field error and, when asked, focuses the field's control.
 */
#include "framework/data/ExcecaoDataSet.h"

#include "framework/data/Campo.h"

TExcecaoDataSet::TExcecaoDataSet(QString mensagem, TCampo *campo, bool focar) : ErroDataSet(std::move(mensagem), campo)
{
    if (focar && campo) campo->focar();
}
