/*
 * Pairs menu keys with window classes, one template call for each pair, so that the shell can open
 * a window from its key. A class may answer to several keys, as TFormArea_Venda does for "venav"
 * and "formarea_venda", and each of them needs its own call. The compiler checks the class but not
 * the key, which is plain text and has to match the menu's spelling exactly.
 */
#include "registers/parties/simple/RotinasCadastrosSimples.h"

#include "registers/parties/simple/FormArea_Venda.h"
#include "registers/parties/simple/FormCamp.h"
#include "registers/parties/simple/FormCanal_Atendimento.h"
#include "registers/parties/simple/FormDepE.h"
#include "registers/parties/simple/FormFunc.h"
#include "registers/parties/geography/FormLoc.h"
#include "registers/parties/simple/FormPCred.h"
#include "registers/parties/simple/FormPlpg.h"
#include "registers/parties/simple/FormPrac.h"
#include "registers/parties/simple/FormRA.h"
#include "registers/parties/simple/FormReg.h"
#include "registers/parties/simple/FormRota.h"
#include "registers/parties/simple/FormSecE.h"
#include "registers/parties/simple/FormTipoForn.h"
#include "registers/parties/simple/FormTmex.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasCadastrosSimples()
{
    RegistrarRotina<TFormLoc>(QStringLiteral("formloc"));
    // The key can't be derived from the class name: TFormPlpg answers to "formpp".
    RegistrarRotina<TFormPlpg>(QStringLiteral("formpp"));
    RegistrarRotina<TFormReg>(QStringLiteral("formreg"));
    RegistrarRotina<TFormDepE>(QStringLiteral("formdepe"));
    RegistrarRotina<TFormSecE>(QStringLiteral("formsece"));
    RegistrarRotina<TFormFunc>(QStringLiteral("formfunc"));
    RegistrarRotina<TFormArea_Venda>(QStringLiteral("venav"));
    RegistrarRotina<TFormArea_Venda>(QStringLiteral("formarea_venda"));
    // Both keys lead to the same window class, so dropping one would cut off whoever opens it by
    // that key.
    RegistrarRotina<TFormCamp>(QStringLiteral("formcamp"));
    RegistrarRotina<TFormCamp>(QStringLiteral("comcamp"));
    RegistrarRotina<TFormCanal_Atendimento>(QStringLiteral("apoio_canal_atendimento"));
    // the classic menu's entry opens it by the dispatcher's key
    RegistrarRotina<TFormCanal_Atendimento>(QStringLiteral("formcanal_atendimento"));
    RegistrarRotina<TFormPCred>(QStringLiteral("formpcred"));
    // This key ends in "praca" although the class is TFormPrac.
    RegistrarRotina<TFormPrac>(QStringLiteral("formpraca"));
    RegistrarRotina<TFormRA>(QStringLiteral("formra"));
    RegistrarRotina<TFormRota>(QStringLiteral("formrota"));
    RegistrarRotina<TFormTipoForn>(QStringLiteral("formtipoforn"));
    RegistrarRotina<TFormTmex>(QStringLiteral("cadtmex"));
    RegistrarRotina<TFormTmex>(QStringLiteral("formtmex"));
}
