/*
 * Gathers the registration of the partner windows: it registers five classes itself and then calls
 * the functions of the other groups. One call to RegistrarRotinasParceiros therefore covers them
 * all.
 */
#include "registers/parties/RotinasParceiros.h"

#include "registers/parties/FormCliente_Grupo.h"
#include "registers/parties/FormMun.h"
#include "registers/parties/FormPais.h"
#include "registers/parties/FormUF.h"
#include "registers/parties/FormZona.h"
#include "registers/parties/RotinasCadastrosSimples.h"
#include "registers/parties/RotinasClientes.h"
#include "registers/parties/RotinasPapeis.h"
#include "registers/parties/RotinasFornecedores.h"
#include "registers/parties/RotinasRCA.h"
#include "shell/RegistroRotinas.h"

namespace {
// The class name is passed as text beside T, and nothing checks that the two agree, so they have
// to be changed together.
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
    // A group left out of these calls would not be registered from here, even though its own file
    // still compiles.
    RegistrarRotinasCadastrosSimples();
    RegistrarRotinasClientes();
    RegistrarRotinasPapeis();
    RegistrarRotinasFornecedores();
    RegistrarRotinasRCA();
}
