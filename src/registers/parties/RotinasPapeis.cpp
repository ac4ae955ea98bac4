#include "registers/parties/RotinasPapeis.h"

#include "registers/parties/FormEmp.h"
#include "registers/parties/FormFun.h"
#include "registers/parties/FormMot.h"
#include "registers/parties/FormProm.h"
#include "registers/parties/FormRep.h"
#include "registers/parties/FormSup.h"
#include "shell/RegistroRotinas.h"

namespace {
template <class T>
void registrar(const char *chave, const char *classe)
{
    RegistrarRotina(QString::fromLatin1(chave), QString::fromLatin1(classe), []() -> QWidget * { return new T; });
}
} // namespace

void RegistrarRotinasPapeis()
{
    registrar<TFormEmp>("formemp", "TFormEmp");
    registrar<TFormFun>("formfun", "TFormFun");
    registrar<TFormMot>("formmot", "TFormMot");
    registrar<TFormProm>("formprom", "TFormProm");
    registrar<TFormSup>("formsup", "TFormSup");
    registrar<TFormRep>("formrep", "TFormRep");
}
