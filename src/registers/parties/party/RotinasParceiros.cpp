/*
 * Registers the windows of the party registers by menu key: five directly, the others through the
 * registration functions of the sibling modules, called one after another. Registering builds no
 * window; it hands over a factory that creates one when it is invoked.
 */
#include "registers/parties/party/RotinasParceiros.h"

#include "registers/parties/simple/FormCliente_Grupo.h"
#include "registers/parties/geography/FormMun.h"
#include "registers/parties/geography/FormPais.h"
#include "registers/parties/geography/FormUF.h"
#include "registers/parties/geography/FormZona.h"
#include "registers/parties/simple/RotinasCadastrosSimples.h"
#include "registers/parties/customers/RotinasClientes.h"
#include "registers/parties/people/RotinasPapeis.h"
#include "registers/parties/suppliers/RotinasFornecedores.h"
#include "registers/parties/representatives/RotinasRCA.h"
#include "shell/RegistroRotinas.h"

namespace {
// T must derive from QWidget and be constructible without arguments, since the factory does a
// plain new T and returns it as a QWidget pointer.
template <class T>
void registrarParceiro(const char *chave, const char *classe)
{
    RegistrarRotina(QString::fromLatin1(chave), QString::fromLatin1(classe), []() -> QWidget * { return new T; });
}
} // namespace

void RegistrarRotinasParceiros()
{
    registrarParceiro<TFormUF>("formuf", "TFormUF");
    registrarParceiro<TFormMun>("formmun", "TFormMun");
    registrarParceiro<TFormPais>("formpais", "TFormPais");
    registrarParceiro<TFormCliente_Grupo>("formcliente_grupo", "TFormCliente_Grupo");
    registrarParceiro<TFormZona>("formzona", "TFormZona");
    RegistrarRotinasCadastrosSimples();
    RegistrarRotinasClientes();
    RegistrarRotinasPapeis();
    RegistrarRotinasFornecedores();
    RegistrarRotinasRCA();
}
