/*
 * Reads the totals of a counter order and writes back the header values that can be typed on its
 * panel. The reading function takes one row from the database and derives sub-total, total and
 * discount percentage from it. The writing functions share one pattern: parse and check the text
 * first, raise ErroPVBalcao with the field's name where there is one, and only then update the
 * order. The served total is not stored directly but converted into a header discount, which
 * another module applies.
 */
#include "counter/TotaisPVBalcao.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "counter/GravacaoPVBalcao.h"
#include "counter/PVBalcao.h"
#include "sales/orders/PoliticaPVI.h"

TTotaisPVBalcao TotaisPedidoBalcao(int pedido, int empresa)
{
    TTotaisPVBalcao t;
    // The item sums are subqueries, so the order stays a single row however many items it has, and
    // an order without items yields 0. Rounding happens per item before summing: three items worth
    // 0.333 count 0.33 each and give 0.99, not 1.00. A packaging without gross weight adds 0.
    auto q = AbrirConsulta(QStringLiteral("select coalesce(pvvldesc, 0) as desconto, coalesce(pvvlfrete, 0) as frete, coalesce(pvvlseguro, 0) as seguro, "
                                          "coalesce(pvtipofrete, '0') as tipofrete, coalesce(pvvltotalate, 0) as atendido, coalesce(pvindice, 0) as indice, "
                                          "(select coalesce(o.opnfsta, '') from opnf o where o.opnfcod = pvopnfcod) as statusoperacao, "
                                          "(select coalesce(sum(round(coalesce(i.pvivltab, 0) * i.pviqtde, 2)), 0) from pvi i "
                                          "where i.pvipvcod = pvcod and i.pvipvempparcod = pvempparcod) as tabela, "
                                          "(select coalesce(sum(round(i.pviqtde * coalesce(u.uvepesobruto, 0), 4)), 0) from pvi i "
                                          "left join uve u on u.uvecod = i.pviuvecod where i.pvipvcod = pvcod and i.pvipvempparcod = pvempparcod) as peso "
                                          "from pv where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    // An order that is not found returns the default struct.
    if (q->vazia()) return t;
    t.tabela = q->decimal(QStringLiteral("tabela"));
    t.desconto = q->decimal(QStringLiteral("desconto"));
    t.frete = q->decimal(QStringLiteral("frete"));
    t.seguro = q->decimal(QStringLiteral("seguro"));
    t.peso = q->decimal(QStringLiteral("peso"));
    t.tipoFrete = q->texto(QStringLiteral("tipofrete")).trimmed();
    t.atendido = q->decimal(QStringLiteral("atendido"));
    t.indice = q->decimal(QStringLiteral("indice"));
    t.statusOperacao = q->texto(QStringLiteral("statusoperacao")).trimmed();
    // With a table value of 200, a discount of 20 and freight of 15, the sub-total is 180, the
    // total 195 and the percentage 10. The test on the table value also keeps the division from
    // being made by zero.
    t.subTotal = t.tabela - t.desconto;
    t.total = t.subTotal + t.frete;
    if (t.desconto > Decimal(0) && t.tabela > Decimal(0)) t.percDesconto = t.desconto / t.tabela * Decimal(100);
    return t;
}

QString TextoValorBalcao(const Decimal &valor) { return FormatarNumero(QStringLiteral("#,##0.00"), valor); }

// Only the decimal mark is changed: unlike the money text, the weight keeps the decimals it has
// and gets no thousands separator.
QString TextoPesoBalcao(const Decimal &peso)
{
    QString t = peso.paraTexto();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::pair<QString, QString>> &TiposFretePedidoBalcao()
{
    static const std::vector<std::pair<QString, QString>> t{{QStringLiteral("0"), QStringLiteral("Emitente")},
                                                            {QStringLiteral("1"), QStringLiteral("Destinatário")},
                                                            {QStringLiteral("2"), QStringLiteral("Terceiros")},
                                                            {QStringLiteral("9"), QStringLiteral("Sem Frete")}};
    return t;
}

void GravarTipoFretePedidoBalcao(int pedido, int empresa, const QString &tipo)
{
    bool conhecido = false;
    // The code must match a listed one exactly; " 1" with a space is refused.
    for (const auto &[codigo, legenda] : TiposFretePedidoBalcao()) conhecido = conhecido || codigo == tipo;
    if (!conhecido) throw ErroPVBalcao(QStringLiteral("Tipo de frete inválido."));
    ExecutarComando(QStringLiteral("update pv set pvtipofrete = :0 where pvcod = :1 and pvempparcod = :2"), {tipo, pedido, empresa});
}

namespace {

// A freight or insurance value as typed: empty is 0; refused when not a value, negative or
// beyond numeric(15,2).
Decimal ValorFreteSeguroBalcao(const QString &texto, const QString &mensagem, const QString &campo)
{
    // Two decimals and a limit of ten to the 13th, because numeric(15,2) leaves 13 digits before
    // the decimal mark.
    Decimal v;
    if (!LerValorDigitado(texto, 2, 10000000000000LL, v)) throw ErroPVBalcao(mensagem, campo);
    return v;
}

} // namespace

void GravarFreteSeguroPedidoBalcao(int pedido, int empresa, const QString &freteDigitado, const QString &seguroDigitado)
{
    // Both texts are parsed before the transaction opens, so a bad insurance value is refused
    // before the freight is written. When both are wrong, the freight message is the one raised.
    const Decimal frete = ValorFreteSeguroBalcao(freteDigitado, QStringLiteral("Informe um valor de frete válido."), QStringLiteral("frete"));
    const Decimal seguro = ValorFreteSeguroBalcao(seguroDigitado, QStringLiteral("Informe um valor de seguro válido."), QStringLiteral("seguro"));
    TTransacaoAtomica transacao;
    ExecutarComando(QStringLiteral("update pv set pvvlfrete = :0, pvvlseguro = :1 where pvcod = :2 and pvempparcod = :3"),
                    {QVariant::fromValue(frete), QVariant::fromValue(seguro), pedido, empresa});
    // the totals every writer of the order's items keeps
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    // Confirmed only after the totals are recalculated, so the new freight and the totals that
    // depend on it are stored together.
    transacao.confirmar();
}

// Only the exact status "G" passes after trimming; "GC" does not.
bool IndicePermitidoBalcao(const QString &statusOperacao) { return statusOperacao.trimmed() == QLatin1String("G"); }

void GravarIndicePedidoBalcao(int pedido, int empresa, const QString &digitado)
{
    Decimal indice;
    if (!LerValorDigitado(digitado, 6, 1000000000LL, indice))
        throw ErroPVBalcao(QStringLiteral("Informe um índice válido."), QStringLiteral("indice"));
    // The left join still returns the order when it has no operation, with an empty status, which
    // then counts as not allowed.
    const QString status = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(o.opnfsta, '') from pv left join opnf o on o.opnfcod = pv.pvopnfcod "
                                                                     "where pv.pvcod = :0 and pv.pvempparcod = :1"),
                                                      {pedido, empresa}));
    // Only an index above 0 needs the right operation, so typing 0 or clearing the field removes
    // the index under any status.
    if (indice > Decimal(0) && !IndicePermitidoBalcao(status))
        throw ErroPVBalcao(QStringLiteral("Não é permitido aplicar índice para o tipo de operação informado."), QStringLiteral("indice"));
    ExecutarComando(QStringLiteral("update pv set pvindice = :0 where pvcod = :1 and pvempparcod = :2"), {QVariant::fromValue(indice), pedido, empresa});
}

void AjustarIndiceOperacaoBalcao(int pedido, int empresa)
{
    // The conditions sit in the update itself, so an order whose index is already 0 is not
    // rewritten. An order without an operation counts as other than "G" and loses its index too.
    ExecutarComando(QStringLiteral("update pv set pvindice = 0 where pvcod = :0 and pvempparcod = :1 and coalesce(pvindice, 0) <> 0 "
                                   "and coalesce((select o.opnfsta from opnf o where o.opnfcod = pvopnfcod), '') <> 'G'"),
                    {pedido, empresa});
}

void AplicarTotalAtendidoBalcao(int pedido, int empresa, const QString &digitado, const std::function<bool(const QString &)> &confirmar,
                                const std::function<void(const QString &)> &informar)
{
    Decimal total;
    // A negative total is refused together with unreadable text, under the same message.
    if (!Decimal::tentarLer(digitado, total) || total.negativo())
        throw ErroPVBalcao(QStringLiteral("Informe um valor atendido válido."), QStringLiteral("atendido"));
    // Table value and freight are read from the stored order, so a freight typed but not yet saved
    // does not count here.
    const TTotaisPVBalcao t = TotaisPedidoBalcao(pedido, empresa);
    // the served total carries the freight: the discount is what takes the table value plus
    // freight down to the total typed
    const Decimal desconto = (t.tabela + t.frete - total.arredondado(2)).arredondado(2);
    // With a table value of 200 and freight of 15, typing 180 gives a discount of 35, and 200 - 35
    // + 15 is 180 again. Typing 215 gives a discount of 0, which is accepted; 216 would give -1
    // and is refused.
    if (desconto.negativo()) throw ErroPVBalcao(QStringLiteral("O valor atendido não pode ser maior que o valor do pedido."), QStringLiteral("atendido"));
    AplicarValorDescontoCabecalho(pedido, empresa, desconto, confirmar, informar);
}
