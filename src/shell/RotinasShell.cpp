#include "shell/RotinasShell.h"

#include "framework/forms/Mensagem.h"
#include "shell/BarraMenuClassico.h"
#include "shell/DespachoRotinas.h"
#include "shell/FormMensagem.h"
#include "shell/FormPrincipal.h"
#include "shell/FrameMenuArvore.h"
#include "shell/FrmAlterarSenha.h"
#include "shell/MenuClassico.h"
#include "shell/PainelNovidades.h"
#include "shell/RegistroRotinas.h"
#include "shell/RotinasConfiguracao.h"
#include "shell/RotinasUsuarios.h"
#include "shell/RotinasMenuClassico.h"

void RegistrarRotinasShell()
{
    // "Alterar Senha" keeps its own single instance
    RegistrarManipuladorMenu(QStringLiteral("frmalterarsenha"), [] { AbrirFrmAlterarSenha(); });
    RegistrarManipuladorMenu(QStringLiteral("formmensagem"), [] { AbrirFormMensagem(); });
    RegistrarRotinasConfiguracao();
    RegistrarRotinasUsuarios();
    RegistrarRotinasMenuClassico();

    // the main window's menu column and its start-page links go through the dispatcher
    DefinirCriadorPainelMenu([](TFormPrincipal *principal) -> QWidget * {
        auto *frame = new TFrameMenuArvore(principal);
        frame->Atualizar();
        return frame;
    });
    DefinirCriadorMenuClassico([](TFormPrincipal *principal) { InstalarMenuClassico(principal); });
    DefinirCarregadorNovidades(&PreencherPainelNovidades);
    // a start-page link names a menu key or, as the classic menu does, one of its entries
    DefinirAberturaRotinaPrincipal([](const QString &chave) {
        if (!AbrirEntradaOuRotina(chave)) MostrarMensagem(QStringLiteral("Tela não encontrada: ") + chave, tmAdvertencia);
    });
}
