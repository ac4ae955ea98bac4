/*
 * Holds the pricing routines that another module registers and passes calls on to them, so callers
 * need no link to that module. Each routine has one slot, and registering again replaces it. An
 * unregistered calculation raises, while a missing rules reader only gives null, since the rules
 * read ahead are optional.
 */
#include "framework/business/CalculoPreco.h"

#include "framework/core/Excecao.h"

namespace {
CalculoPoliticaPreco &calculoPolitica()
{
    // A static inside the function is created on first use, so the slot exists even if a routine
    // is registered while other static objects are still being built.
    static CalculoPoliticaPreco c;
    return c;
}
CalculoCustoItemNF &calculoCustoItem()
{
    static CalculoCustoItemNF c;
    return c;
}
CalculoCustoUnitarioEntrada &calculoCustoUnitario()
{
    static CalculoCustoUnitarioEntrada c;
    return c;
}
LeituraRegrasCustoEntrada &leituraRegras()
{
    static LeituraRegrasCustoEntrada l;
    return l;
}
} // namespace

void DefinirLeituraRegrasCustoEntrada(LeituraRegrasCustoEntrada leitura) { leituraRegras() = std::move(leitura); }

std::shared_ptr<void> LerRegrasCustoEntradaRegistrada(int fornecedor, const QList<int> &produtos)
{
    // The caller only has to hold the pointer: a shared_ptr to void still destroys the object with
    // its real type.
    return leituraRegras() ? leituraRegras()(fornecedor, produtos) : nullptr;
}

void DefinirCalculoCustoUnitarioEntrada(CalculoCustoUnitarioEntrada calculo) { calculoCustoUnitario() = std::move(calculo); }

TCustoUnitarioEntrada CalcularCustoUnitarioEntradaRegistrado(const TLinhaCustoEntrada &linha)
{
    // Checked here so that the user gets a readable message, not the bad_function_call that an
    // empty std::function throws.
    if (!calculoCustoUnitario()) throw Excecao(QStringLiteral("O cálculo de custo não está disponível."));
    return calculoCustoUnitario()(linha);
}

void DefinirCalculosPreco(CalculoPoliticaPreco politica, CalculoCustoItemNF custoItem)
{
    // Both slots are replaced together, so an empty argument unregisters that calculation.
    calculoPolitica() = std::move(politica);
    calculoCustoItem() = std::move(custoItem);
}

TResultadoPoliticaPreco CalcularPoliticaPrecoRegistrada(const TEntradaPoliticaPreco &entrada)
{
    if (!calculoPolitica()) throw Excecao(QStringLiteral("O cálculo de preço não está disponível."));
    return calculoPolitica()(entrada);
}

void CalcularCustoItemNFRegistrado(const TDataSet *notaFiscal, const TDataSet *item, int nfcod, int produto, const QString &tipo,
                                   bool flag, std::vector<Decimal> &resultado)
{
    if (!calculoCustoItem()) throw Excecao(QStringLiteral("O cálculo de custo não está disponível."));
    // The results come back through the caller's vector, which is handed on unchanged; its size
    // and order are set between the caller and the registered routine.
    calculoCustoItem()(notaFiscal, item, nfcod, produto, tipo, flag, resultado);
}
