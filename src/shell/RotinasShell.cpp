#include "shell/RotinasShell.h"

#include "shell/FrmAlterarSenha.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasShell()
{
    // "Alterar Senha" keeps its own single instance
    RegistrarManipuladorMenu(QStringLiteral("frmalterarsenha"), [] { AbrirFrmAlterarSenha(); });
}
