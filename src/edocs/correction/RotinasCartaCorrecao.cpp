#include "edocs/correction/RotinasCartaCorrecao.h"

#include "edocs/correction/FormNFCCe.h"
#include "edocs/nfe/FormManNFSai.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasCartaCorrecao()
{
    RegistrarRotina<TFormNFCCe>(QStringLiteral("formnfcce"));
    RegistrarRotina<TFormNFCCeServ>(QStringLiteral("formnfcceserv"));
    // what the law allows to correct after the issue: letters above, the fiscal fields here
    RegistrarRotina<TFormManNFSai>(QStringLiteral("formmannfsai"));
}
