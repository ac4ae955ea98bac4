/*
 * Draws an invoice number from the database ahead of its invoice and gives it back when that
 * invoice does not go through.
 */
#include "sales/invoicing/NumeroNotaAdiantado.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/PassoAposConfirmar.h"

TNumeroNotaAdiantado ReservarNumeroNotaDoPedido(int empresa, int pedido)
{
    const QVariantList linha =
        SelecionarValor(QStringLiteral("select layout, numero from f_reservar_numero_nf(:0, (select pvopnfcod from pv where pvcod = :1 and pvempparcod = :0))"),
                        {empresa, pedido})
            .toList();
    // value() on a list that is too short gives an empty QVariant instead of failing.
    TNumeroNotaAdiantado n;
    n.layout = ValorInteiro(linha.value(0));
    n.numero = ValorInteiro(linha.value(1));
    return n;
}

void LiberarNumeroNota(int empresa, const TNumeroNotaAdiantado &n)
{
    if (n.numero <= 0) return;
    // Captures copies, so the step does not depend on the caller's objects when it runs.
    ExecutarAposConfirmar(QStringLiteral("Devolução do número %1 da nota").arg(n.numero), [empresa, n] {
        ExecutarComando(QStringLiteral("select f_liberar_numero_nf(:0, :1, :2)"), {empresa, n.layout, n.numero});
    });
}
