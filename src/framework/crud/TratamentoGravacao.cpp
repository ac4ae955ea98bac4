/*
 * Runs a save callback and turns a std::exception into a message and a false result. The exception
 * type decides the reaction, tested from the quiet abort to the general case. Exceptions of other
 * types pass through to the caller.
 */
#include "framework/crud/TratamentoGravacao.h"

#include "framework/data/Campo.h"
#include "framework/data/ErroDataSet.h"
#include "framework/crud/ExcecaoEdit.h"
#include "framework/forms/Mensagem.h"

void MostrarErroGravacao(const std::exception &e)
{
    if (dynamic_cast<const Abortar *>(&e)) return;
    if (const auto *edit = dynamic_cast<const TExcecaoEdit *>(&e)) {
        MostrarExcecaoEdit(*edit);
        return;
    }
    // There is no return here: the field gets the focus first, and the message below is still
    // shown.
    if (const auto *erro = dynamic_cast<const ErroDataSet *>(&e); erro && erro->campo()) erro->campo()->focar();
    const auto *ex = dynamic_cast<const Excecao *>(&e);
    // An Excecao supplies its own text; for other exceptions what() is read as UTF-8.
    MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
}

bool ExecutarGravacao(const std::function<void()> &gravar)
{
    try {
        gravar();
        return true;
    } catch (const std::exception &e) {
        MostrarErroGravacao(e);
        return false;
    }
}
