/*
 * Turns the user's answer and the outcome of the save into whether the window closes.
 */
#include "sales/invoicing/SaidaComDigitacao.h"

#include "framework/core/Aplicacao.h"
#include "framework/forms/Mensagem.h"

bool ConfirmarSaidaComDigitacao(bool digitando, const std::function<bool()> &gravar)
{
    if (!digitando) return true;
    const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
    if (r == mrNo) return true;
    // Any answer other than Yes or No counts as Cancel.
    if (r != mrYes) return false;
    // Stays false if gravar throws, so a failed save keeps the window open.
    bool gravou = false;
    ExecutarTratandoExcecao([&] { gravou = gravar(); });
    return gravou;
}
