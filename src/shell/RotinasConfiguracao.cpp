/*
 * Registers two windows by type, so each takes its Qt class name as instance slot.
 */
#include "shell/RotinasConfiguracao.h"

#include "framework/calendar/FormCalendarioFeriado.h"
#include "shell/FormConf.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasConfiguracao()
{
    RegistrarRotina<TFormConf>(QStringLiteral("formconf"));
    RegistrarRotina<TFormCalendarioFeriado>(QStringLiteral("formferiados"));
}
