#include "framework/crud/ExcecaoEdit.h"

#include "framework/input/ControlesForm.h"
#include "framework/forms/Mensagem.h"

TExcecaoEdit::TExcecaoEdit(QString mensagem, QWidget *controle, bool focar) : Excecao(std::move(mensagem)), m_controle(controle)
{
    if (focar) FocarControle(controle);
}

void MostrarExcecaoEdit(const TExcecaoEdit &e)
{
    FocarControle(e.controle());
    MostrarMensagem(e.mensagem(), tmAdvertencia);
}
