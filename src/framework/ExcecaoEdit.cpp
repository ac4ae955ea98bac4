/*
 * Ties an error to a control: focus can move there on construction, and moves there again before
 * the warning is shown.
 */
#include "framework/ExcecaoEdit.h"

#include "framework/ControlesForm.h"
#include "framework/Mensagem.h"

TExcecaoEdit::TExcecaoEdit(QString mensagem, QWidget *controle, bool focar) : Excecao(std::move(mensagem)), m_controle(controle)
{
    if (focar) FocarControle(controle);
}

void MostrarExcecaoEdit(const TExcecaoEdit &e)
{
    FocarControle(e.controle());
    MostrarMensagem(e.mensagem(), tmAdvertencia);
}
