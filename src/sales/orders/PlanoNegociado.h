#pragma once
// Instalments of an order under a negotiated payment plan (table pvplpg): generated from a
// count, a first due date and an interval, checked before the order is saved, and written in
// the save's transaction.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QString>
#include <vector>

struct ParcelaNegociada {
    int numero = 0;
    int cobranca = 0;
    QDate vencimento;
    Decimal valor;
};

// n instalments of the total (DividirValorParcelas: the remainder on the first), due at the
// first date + i x interval days; n <= 0 gives none.
std::vector<ParcelaNegociada> GerarParcelasNegociadas(int quantidade, int cobranca, const QDate &primeiroVencimento, int intervalo,
                                                      const Decimal &total);
// The charge-type lookups of the tab's "Cobrança" edit and of the grid's charge-type column,
// over every charge type: describe (":0" the code) and list (":0" the description pattern).
QString SQLDescricaoCobrancaParcela();
QString SQLListaCobrancaParcela();
// An instalment typed in the grid: number = the count + 1, nothing else filled.
ParcelaNegociada NovaParcelaNegociada(const std::vector<ParcelaNegociada> &parcelas);
// Sum of the values.
Decimal TotalLancado(const std::vector<ParcelaNegociada> &parcelas);
// After the user changed the value of instalment indice (0-based): when the total exceeds the
// sum of the instalments up to it, the rest is split over the instalments after it (remainder
// on the first of them); otherwise nothing changes.
void RedistribuirParcelasNegociadas(std::vector<ParcelaNegociada> &parcelas, int indice, const Decimal &total);
// Removes instalment indice (0-based), numbers the others 1 ... n and splits the total over
// them again.
void ExcluirParcelaNegociada(std::vector<ParcelaNegociada> &parcelas, int indice, const Decimal &total);

class ErroPlanoNegociado : public Excecao {
public:
    using Excecao::Excecao;
};

// The save's checks: a plan not negotiated carries no values; a negotiated one needs
// instalments adding to the order total; each instalment a charge type, a due date not before
// the server's today, cash ('DH') due today, boleto ('BO') not today, a value above 0.
void ValidarParcelasNegociadas(int plano, const std::vector<ParcelaNegociada> &parcelas, const Decimal &totalPedido);
// The same with the plan's plpgnegociado and the server's today already read.
void ValidarParcelasNegociadas(bool negociado, const QDate &hoje, const std::vector<ParcelaNegociada> &parcelas, const Decimal &totalPedido);
// The order's stored instalments.
std::vector<ParcelaNegociada> CarregarParcelasNegociadas(int pedido);
// Replaces the order's instalments (inside the caller's transaction).
void GravarParcelasNegociadas(int pedido, const std::vector<ParcelaNegociada> &parcelas);
