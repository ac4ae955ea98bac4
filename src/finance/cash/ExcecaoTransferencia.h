#pragma once
// A transfer refused, with the control the message is about.
#include "finance/cash/TransferenciaCaixa.h"
#include "framework/core/Excecao.h"

class ExcecaoTransferencia : public Excecao {
public:
    ExcecaoTransferencia(CampoTransferencia campo, const QString &mensagem) : Excecao(mensagem), m_campo(campo) {}
    CampoTransferencia campo() const { return m_campo; }

private:
    CampoTransferencia m_campo;
};
