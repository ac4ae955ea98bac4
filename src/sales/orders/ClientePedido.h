#pragma once
// Checks of the customer chosen for an order: the manual block, the automatic block for
// overdue titles or returned cheques, and the charge type that fits the customer's plan.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QString>
#include <vector>

// The customer may not be chosen; the message is shown as information (may be empty: a
// silent refusal after the customer analysis).
class ErroClientePedido : public Excecao {
public:
    using Excecao::Excecao;
};

// Raises "Cliente Bloqueado.\r\n" + the block note when clibloq is 'S'.
void VerificarClienteBloqueado(int cliente);

struct PendenciaCliente {
    bool sinalizado = false;
    QString motivo;
    bool aceitaNegociacao = false;    // clinegociacao 'S': the user may go on
};

// With clibloqauto 'S' and an order that is not a quotation ('AP'): an open receivable
// overdue by conf.confdiasatraso days or more, or a returned cheque, flags the customer. A
// charge type (cobranca > 0) of card, cash or "other" kind never flags.
PendenciaCliente VerificarPendenciasCliente(int cliente, const QString &statusPedido, int empresa, int cobranca = 0);
// The same checks when "Aprovado" is chosen on the status radio or the order is saved
// approved: titles with a guarantor count too, whatever the order's status.
PendenciaCliente VerificarPendenciasAprovacao(int cliente, int empresa);
PendenciaCliente VerificarPendenciasCliente(int cliente, const QString &statusPedido, int empresa, int cobranca, bool aprovando);

// The first of the customer's charge types (clitcseq order, tccom 'S') whose term band holds
// the average term of the customer's plan; raises "Esse cliente não possui Cobrança
// configurada" when none fits.
int CobrancaDoCliente(int cliente);

// The customer's price book in the company (f_livro_do_cliente): none raises "Nenhum livro de
// preço definido para esse cliente e para essa empresa."; a book of another state than the
// customer's delivery town raises the "UF Venda difere da UF Livro de Preço." message.
int LivroClientePedido(int cliente, int empresa);
// The state check alone (both codes > 0).
void ValidarUFLivro(int livro, int cliente);

// One open title of the customer analysis: delay and interest to date.
struct TituloExtrato {
    int documento = 0;
    QString numero;
    QDate vencimento;
    int diasAtraso = 0;
    Decimal valor;
    Decimal juros;
};
// The customer's open receivables with their delay and interest, one SELECT.
std::vector<TituloExtrato> ExtratoCliente(int cliente, int empresa);
// Unit value of a statement line: value / quantity, 0 for a zero quantity.
Decimal ValorUnitarioExtrato(const Decimal &valor, const Decimal &quantidade);
