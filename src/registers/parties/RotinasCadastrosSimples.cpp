/*
 * Ties routine keys to the window classes of the simple registers, so that a window can be asked
 * for by key. RegistrarRotinasParceiros calls it along with the other groups. The one-argument
 * form of RegistrarRotina takes just the key, with the class coming from the template argument.
 */
#include "registers/parties/RotinasCadastrosSimples.h"

#include "registers/parties/FormArea_Venda.h"
#include "registers/parties/FormCamp.h"
#include "registers/parties/FormCanal_Atendimento.h"
#include "registers/parties/FormDepE.h"
#include "registers/parties/FormFunc.h"
#include "registers/parties/FormLoc.h"
#include "registers/parties/FormPCred.h"
#include "registers/parties/FormPlpg.h"
#include "registers/parties/FormPrac.h"
#include "registers/parties/FormRA.h"
#include "registers/parties/FormReg.h"
#include "registers/parties/FormRota.h"
#include "registers/parties/FormSecE.h"
#include "registers/parties/FormTmex.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasCadastrosSimples()
{
    RegistrarRotina<TFormLoc>(QStringLiteral("formloc"));
    RegistrarRotina<TFormPlpg>(QStringLiteral("formpp"));
    RegistrarRotina<TFormReg>(QStringLiteral("formreg"));
    RegistrarRotina<TFormDepE>(QStringLiteral("formdepe"));
    RegistrarRotina<TFormSecE>(QStringLiteral("formsece"));
    RegistrarRotina<TFormFunc>(QStringLiteral("formfunc"));
    // Two keys lead to the same window class here, and again for TFormCamp below; dropping either
    // one leaves requests under that key without their window.
    RegistrarRotina<TFormArea_Venda>(QStringLiteral("venav"));
    RegistrarRotina<TFormArea_Venda>(QStringLiteral("formarea_venda"));
    RegistrarRotina<TFormCamp>(QStringLiteral("formcamp"));
    RegistrarRotina<TFormCamp>(QStringLiteral("comcamp"));
    RegistrarRotina<TFormCanal_Atendimento>(QStringLiteral("apoio_canal_atendimento"));
    RegistrarRotina<TFormPCred>(QStringLiteral("formpcred"));
    // The key is "formpraca", as in the chaveMenu of TFormPrac, not the class name in lower case.
    RegistrarRotina<TFormPrac>(QStringLiteral("formpraca"));
    RegistrarRotina<TFormRA>(QStringLiteral("formra"));
    RegistrarRotina<TFormRota>(QStringLiteral("formrota"));
    RegistrarRotina<TFormTmex>(QStringLiteral("cadtmex"));
}
