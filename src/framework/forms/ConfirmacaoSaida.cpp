/*
 * Asks before an unsaved edit is left, on closing or on Esc, and acts through the caller's
 * callbacks.
 */
#include "framework/forms/ConfirmacaoSaida.h"

#include "framework/forms/Mensagem.h"

#include <QString>
#include <Qt>

bool PodeFecharComEdicao(const std::function<bool()> &gravar, const std::function<void()> &descartar, const QString &pergunta)
{
    const int r = MostrarMensagem(pergunta, tmGravacao);
    if (r == mrCancel) return false;
    if (r == mrYes) return gravar();
    if (descartar) descartar();
    return true;
}

bool EscDesisteDaEdicao(int &tecla, bool editando, const std::function<void()> &desistir)
{
    if (tecla != Qt::Key_Escape || !editando) return false;
    // Cleared before the question, so the key is used up even when the user answers No and the
    // edit goes on.
    tecla = 0;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) desistir();
    return true;
}
