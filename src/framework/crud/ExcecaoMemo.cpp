#include "framework/crud/ExcecaoMemo.h"

#include "framework/forms/Mensagem.h"
#include "framework/input/ControlesForm.h"

TExcecaoMemo::TExcecaoMemo(QString mensagem, QWidget *memo, bool focar) : Excecao(std::move(mensagem)), m_memo(memo)
{
    if (focar) FocarControle(memo);
}

void MostrarExcecaoMemo(const TExcecaoMemo &e)
{
    FocarControle(e.memo());
    MostrarMensagem(e.mensagem(), tmAdvertencia);
}
