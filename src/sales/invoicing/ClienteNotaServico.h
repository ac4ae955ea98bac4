#pragma once
// The customer chosen for a service invoice: the automatic block of a customer flagged for it
// (clibloqauto "S"), by an overdue instalment (at least the company's confdiasatraso days late)
// or a returned cheque, which names the block when both hold; and whether the customer is
// set to accept orders all the same (clinegociacao "S"), the window then asking.
#include <QString>

struct TBloqueioClienteServico {
    bool bloqueado = false;
    bool aceitaNegociacao = false;
    QString motivo;   // the block's message
};

TBloqueioClienteServico VerificarBloqueioClienteServico(int cliente, int empresa);

// The question a blocked customer that accepts orders gets.
inline const QString PerguntaNegociacaoClienteServico = QStringLiteral(
    "Esse cliente possui pendencias financeiras mas está configurado para aceitar pedidos nessa situação. Deseja continuar?");

// What a customer chosen brings to the invoice: the default payment plan (cli_plano_pagamento,
// 0 when none) and the first charge type (clitcseq 1) unless it is a bank slip (0 then).
struct TPadroesClienteServico {
    int plano = 0;
    int tipoCobranca = 0;
};
TPadroesClienteServico PadroesClienteServico(int cliente);
