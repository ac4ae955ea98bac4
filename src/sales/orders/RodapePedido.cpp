/*
 * Reads an order's header, item sums and instalments in one query and derives the footer's
 * remaining figures from them.
 */
#include "sales/orders/RodapePedido.h"

#include "framework/db/ConsultasSQL.h"

TRodapePedido CalcularRodapePedido(int pedido, int empresa)
{
    TRodapePedido r;
    // Each line is rounded before the sum: three lines of 0.333 give 0.99, not 1.00. The coalesce
    // turns the sums of an order without items or instalments into 0.
    auto q = AbrirConsulta(QStringLiteral("select pvvldesc, pvvltotal, pvvlfrete, pvvlseguro, pvindice, "
                                          "(select coalesce(sum(round(pvivltab * pviqtde, 2)), 0) from pvi where pvipvcod = pvcod) as tabela, "
                                          "(select coalesce(sum(round(pvivlst, 2)), 0) from pvi where pvipvcod = pvcod) as st, "
                                          "(select coalesce(sum(round(pvivlipi, 2)), 0) from pvi where pvipvcod = pvcod) as ipi, "
                                          "(select count(*) from pvi where pvipvcod = pvcod) as itens, "
                                          "(select coalesce(sum(pvplpgv), 0) from pvplpg where pvplpgpvcod = pvcod) as lancado "
                                          "from pv where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    // An order not found returns the default footer.
    if (q->vazia()) return r;
    r.tabela = q->decimal(QStringLiteral("tabela"));
    r.st = q->decimal(QStringLiteral("st"));
    r.ipi = q->decimal(QStringLiteral("ipi"));
    r.itens = q->inteiro(QStringLiteral("itens"));
    r.desconto = q->decimal(QStringLiteral("pvvldesc"));
    r.frete = q->decimal(QStringLiteral("pvvlfrete"));
    r.seguro = q->decimal(QStringLiteral("pvvlseguro"));
    r.indice = q->decimal(QStringLiteral("pvindice"));
    r.subTotal = r.tabela - r.desconto;
    // Starts from the stored pvvltotal, not from subTotal.
    r.total = q->decimal(QStringLiteral("pvvltotal")) + r.seguro + r.st + r.ipi;
    // A discount of 1 on a table total of 3 gives 33.33; the test avoids dividing by zero.
    if (r.tabela > Decimal()) r.percDesconto = (r.desconto / r.tabela * Decimal(100)).arredondado(2);
    r.lancado = q->decimal(QStringLiteral("lancado"));
    // Negative when the instalments exceed the total.
    r.diferenca = r.total - r.lancado;
    return r;
}
