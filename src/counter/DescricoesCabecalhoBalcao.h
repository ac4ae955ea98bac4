#pragma once
// What the counter order window shows beside its header codes: the company's name, the seller's name, the
// customer's name, document (punctuated), trade name, credit limit and credit left, the charge
// type's and the plan's descriptions with the plan's average term, and the operation as
// "description - status". Empty texts for a code that names nothing.
#include <QString>

struct TCodigosCabecalhoBalcao {
    int empresa = 0, rca = 0, cliente = 0, operacao = 0, plano = 0, cobranca = 0;
};

struct TDescricoesCabecalhoBalcao {
    QString empresa, rca, cliente, documento, fantasia, limite, credito, cobranca, plano, prazoMedio, operacao;
};

TDescricoesCabecalhoBalcao DescricoesCabecalhoBalcao(const TCodigosCabecalhoBalcao &codigos);

// The seller chosen uses the flexible debit/credit without its date: "Este RCA está configurado
// para usar Débito e Crédito, mas a Data de Débito e Crédito não foi definida."; else empty.
QString AvisoVendedorBalcao(int rca);
// The charge type's commission is not set for the seller's category: the refusal; else empty.
QString RecusaComissaoCobrancaBalcao(int rca, int cobranca);
inline const QString PerguntaNegociacaoBalcao =
    QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para aceitar pedidos nessa situação. Deseja continuar?");

// The company's default consumer (conf_cli_pvvarejo), 0 when none: his statement and purchases
// are not shown.
int ConsumidorPadraoBalcao(int empresa);

// The company lets the header of an order being altered change (conf_altera_pp "S").
bool AlteraPlanoBalcao(int empresa);

// The charge type a customer chosen brings: a customer whose first charge type (clitcseq) is a
// bank slip keeps the one typed; any other gets his first charge type valid for his own plan,
// and none refuses him ("Esse cliente não possui Cobrança configurada", ErroClientePedido).
int CobrancaPadraoClienteBalcao(int cliente, int cobrancaDigitada);
