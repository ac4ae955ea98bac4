/*
 * Registers the windows of the partner roles, each under its key and class name, through one local
 * template that supplies the factory.
 */
#include "registers/parties/RotinasPapeis.h"

#include "registers/parties/FormEmp.h"
#include "registers/parties/FormFun.h"
#include "registers/parties/FormMot.h"
#include "registers/parties/FormProm.h"
#include "registers/parties/FormRep.h"
#include "registers/parties/FormSup.h"
#include "shell/RegistroRotinas.h"

namespace {
// T must be a QWidget that can be built without arguments. Each instantiation yields its own
// factory, which creates a new parentless window per call.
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
