/*
 * Instantiates the registration template once per window class, under a lower-case text key.
 */
#include "fiscal/edocs/correction/RotinasCartaCorrecao.h"

#include "fiscal/edocs/correction/FormNFCCe.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasCartaCorrecao()
{
    RegistrarRotina<TFormNFCCe>(QStringLiteral("formnfcce"));
    RegistrarRotina<TFormNFCCeServ>(QStringLiteral("formnfcceserv"));
}
