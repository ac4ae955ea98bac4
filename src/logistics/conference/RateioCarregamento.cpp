/*
 * Splits one quantity, counted or typed, over the served quantities of several items, and checks
 * such splits. Both splitting functions cut every item in proportion, drop the fraction of each
 * cut and then correct the sum, keeping each result between 0 and what the item served. They
 * differ at the edges: the count split refuses a quantity above the total, while the divergence
 * split caps it and spreads its correction unit by unit. The validators return an empty text when
 * all is well. Everything works on the arguments alone, with results in the order of the input.
 */
#include "logistics/conference/RateioCarregamento.h"

namespace {

Decimal somaRateio(const std::vector<Decimal> &valores)
{
    Decimal s;
    for (const Decimal &v : valores) s += v;
    return s;
}

Decimal maiorZero(const Decimal &v) { return v.negativo() ? Decimal() : v; }

// Takes `excesso` back from the items, from the first on, each down to 0 at most.
void retirarExcesso(std::vector<Decimal> &carregadas, Decimal excesso)
{
    for (Decimal &v : carregadas) {
        if (!(excesso > Decimal())) break;
        // Taking 5 from 3, 4 and 4 empties the first item, lowers the second to 2 and leaves the
        // third alone.
        const Decimal tira = v < excesso ? v : excesso;
        v -= tira;
        excesso -= tira;
    }
}

// Gives `falta` to the items, from the first on, each up to its served quantity.
void completarFalta(std::vector<Decimal> &carregadas, const std::vector<Decimal> &atendidas, Decimal falta)
{
    for (size_t i = 0; i < carregadas.size() && falta > Decimal(); ++i) {
        // An item already at or above its served quantity has no room and is passed over; a
        // negative room would take quantity away from it.
        const Decimal espaco = maiorZero(atendidas[i] - carregadas[i]);
        const Decimal da = espaco < falta ? espaco : falta;
        carregadas[i] += da;
        falta -= da;
    }
}

} // namespace

// For served 5, 3 and 2 and a count of 7 the factor is -0.3. The cuts -1.5, -0.9 and -0.6 truncate
// to -1, 0 and 0, giving 4, 3 and 2. The sum 9 is 2 too many, and both units leave the first item:
// 2, 3 and 2.
std::optional<std::vector<Decimal>> RatearContagemConferencia(const std::vector<Decimal> &atendidasBrutas,
                                                              const Decimal &contadaBruta)
{
    std::vector<Decimal> atendidas;
    atendidas.reserve(atendidasBrutas.size());
    for (const Decimal &a : atendidasBrutas) atendidas.push_back(maiorZero(a));
    const Decimal contada = maiorZero(contadaBruta);
    const Decimal romaneio = somaRateio(atendidas);
    // Also keeps the division below from a zero total, so a count of 0 against nothing served
    // gives no split either. A count equal to the total is accepted and returns the served
    // quantities.
    if (!(romaneio > Decimal()) || romaneio < contada) return std::nullopt;

    const Decimal fator = (contada - romaneio) / romaneio;   // between -1 and 0
    std::vector<Decimal> carregadas;
    carregadas.reserve(atendidas.size());
    for (const Decimal &a : atendidas) {
        Decimal v = a + (a * fator).truncado(0);
        if (v.negativo()) v = Decimal();
        if (v > a) v = a;
        carregadas.push_back(v);
    }
    const Decimal soma = somaRateio(carregadas);
    if (soma > contada) retirarExcesso(carregadas, soma - contada);
    else if (soma < contada) completarFalta(carregadas, atendidas, contada - soma);
    return carregadas;
}

// To be called before RatearDivergenciaCarregamento, which lowers an excessive quantity to the
// served total without reporting it.
QString ValidarQuantidadeDivergencia(const std::vector<Decimal> &atendidas, const Decimal &quantidade)
{
    if (quantidade > somaRateio(atendidas))
        return QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde atendida no pedido.");
    return QString();
}

// The same 5, 3 and 2 with quantity 7 also start as 4, 3 and 2, but the 2 extra units are taken
// one from each item in turn, ending at 3, 2 and 2.
std::vector<Decimal> RatearDivergenciaCarregamento(const std::vector<Decimal> &atendidasBrutas,
                                                   const Decimal &quantidadeBruta)
{
    std::vector<Decimal> atendidas;
    atendidas.reserve(atendidasBrutas.size());
    for (const Decimal &a : atendidasBrutas) atendidas.push_back(maiorZero(a));
    const Decimal servido = somaRateio(atendidas);
    Decimal quantidade = maiorZero(quantidadeBruta);
    if (quantidade > servido) quantidade = servido;

    std::vector<Decimal> carregadas;
    carregadas.reserve(atendidas.size());
    const Decimal diferenca = quantidade - servido;   // never positive
    for (const Decimal &a : atendidas) {
        Decimal v = a;
        // With nothing served the division is skipped; the quantity has been capped to 0 by then,
        // so the result is all zeros.
        if (servido > Decimal()) v = a + (a / servido * diferenca).truncado(0);
        carregadas.push_back(maiorZero(v));
    }
    const Decimal um(1);
    const Decimal total = somaRateio(carregadas);
    if (total >= quantidade) {
        Decimal excesso = total - quantidade;
        // each pass that moves something lowers the excess by at least one unit
        while (excesso >= um) {
            bool moveu = false;
            for (Decimal &v : carregadas) {
                if (excesso < um) break;
                if (v >= um) {
                    v -= um;
                    excesso -= um;
                    moveu = true;
                }
            }
            // Items below one unit cannot give one. With 0.6 and 0.6 and a quantity of 0.2 the
            // excess is exactly 1 but nothing moves, and without this exit the loop would never
            // end.
            if (!moveu) break;
        }
        // Takes what whole units could not, fractions included; in that case it leaves 0 and 0.2.
        retirarExcesso(carregadas, excesso);
    } else {
        Decimal falta = quantidade - total;
        while (falta >= um) {
            bool moveu = false;
            for (size_t i = 0; i < carregadas.size() && falta >= um; ++i) {
                // A unit is given only if it fits entirely within the served quantity; smaller
                // gaps are left for completarFalta.
                if (carregadas[i] + um <= atendidas[i]) {
                    carregadas[i] += um;
                    falta -= um;
                    moveu = true;
                }
            }
            if (!moveu) break;
        }
        completarFalta(carregadas, atendidas, falta);
    }
    return carregadas;
}

// The excess over the romaneio is tested first, so only one message is returned. The sum must
// match exactly: a difference beyond the second decimal place still fails, although the message
// shows two places. With 10 separated, a romaneio of 12 and a split of 6 and 3, the second message
// appears and reports 9.
QString ValidarRateioConferencia(const QString &produto, const Decimal &separada, const Decimal &romaneio,
                                 const std::vector<Decimal> &carregadas)
{
    const QString quebra = QStringLiteral("\r\n");
    const QString linhaProduto = quebra + QStringLiteral("Produto: ") + produto + quebra + QStringLiteral("Qtde Separada : ")
        + separada.paraTextoBR(2) + quebra;
    if (romaneio < separada)
        return QStringLiteral("A quantidade separada não pode ser maior que a quantidade pedida no romaneio.") + linhaProduto
            + QStringLiteral("Qtde Romaneio: ") + romaneio.paraTextoBR(2);
    const Decimal soma = somaRateio(carregadas);
    if (soma != separada)
        return QStringLiteral("A quantidade separada não está rateada corretamente.") + linhaProduto
            + QStringLiteral("Qtde informada: ") + soma.paraTextoBR(2);
    return QString();
}
