#include "framework/forms/ConfirmacaoSaida.h"

#include "framework/forms/Mensagem.h"

#include <QString>

bool PodeFecharComEdicao(const std::function<bool()> &gravar)
{
    const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
    if (r == mrCancel) return false;
    return r != mrYes || gravar();
}
