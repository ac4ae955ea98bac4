/*
 * Ties six menu keys to factories for the register windows, through one template that varies only
 * in the window type.
 */
#include "registers/parties/people/RotinasPapeis.h"

#include "registers/parties/people/FormEmp.h"
#include "registers/parties/people/FormFun.h"
#include "registers/parties/people/FormMot.h"
#include "registers/parties/people/FormProm.h"
#include "registers/parties/people/FormRep.h"
#include "registers/parties/people/FormSup.h"
#include "shell/RegistroRotinas.h"

namespace {
// T must derive from QWidget and be constructible without arguments. Registering builds no window:
// "new T" runs each time the stored function is called, and passes no parent.
template <class T>
void registrarPapel(const char *chave, const char *classe)
{
    RegistrarRotina(QString::fromLatin1(chave), QString::fromLatin1(classe), []() -> QWidget * { return new T; });
}
} // namespace

void RegistrarRotinasPapeis()
{
    registrarPapel<TFormEmp>("formemp", "TFormEmp");
    registrarPapel<TFormFun>("formfun", "TFormFun");
    registrarPapel<TFormMot>("formmot", "TFormMot");
    registrarPapel<TFormProm>("formprom", "TFormProm");
    registrarPapel<TFormSup>("formsup", "TFormSup");
    registrarPapel<TFormRep>("formrep", "TFormRep");
}
