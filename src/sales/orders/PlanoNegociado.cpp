/*
 * Builds, adjusts, checks and stores the instalment list of a negotiated plan. Generation,
 * redistribution and deletion work on the vector in memory and take their amounts from
 * DividirValorParcelas. Validation throws ErroPlanoNegociado at the first rule broken, so the user
 * sees one problem at a time. Loading and saving exchange the list with table pvplpg, where saving
 * replaces all the rows of the order.
 */
#include "sales/orders/PlanoNegociado.h"

#include "framework/calendar/PrazosParcelas.h"
#include "framework/db/ConsultasSQL.h"

std::vector<ParcelaNegociada> GerarParcelasNegociadas(int quantidade, int cobranca, const QDate &primeiroVencimento, int intervalo,
                                                      const Decimal &total)
{
    std::vector<ParcelaNegociada> parcelas;
    const QList<Decimal> valores = DividirValorParcelas(quantidade, total);
    // The offset is i x interval, so the first instalment falls on the given date itself. An
    // invalid first date stays invalid for all of them, since addDays does not repair it.
    for (int i = 0; i < valores.size(); ++i)
        parcelas.push_back({i + 1, cobranca, primeiroVencimento.addDays(qint64(i) * intervalo), valores[i]});
    return parcelas;
}

Decimal TotalLancado(const std::vector<ParcelaNegociada> &parcelas)
{
    Decimal soma;
    for (const ParcelaNegociada &p : parcelas) soma += p.valor;
    return soma;
}

void RedistribuirParcelasNegociadas(std::vector<ParcelaNegociada> &parcelas, int indice, const Decimal &total)
{
    if (indice < 0 || indice >= int(parcelas.size())) return;
    Decimal ate;
    for (int i = 0; i <= indice; ++i) ate += parcelas[size_t(i)].valor;
    const int depois = int(parcelas.size()) - indice - 1;
    // Nothing is spread after the last instalment, or once the sum up to this one reaches the
    // total. The later values then stay as they were, and a sum that differs from the order is
    // left for ValidarParcelasNegociadas to report.
    if (depois <= 0 || total <= ate) return;
    const QList<Decimal> valores = DividirValorParcelas(depois, total - ate);
    for (int i = 0; i < depois; ++i) parcelas[size_t(indice + 1 + i)].valor = valores[i];
}

// Deleting one of three instalments of a 300.00 total leaves two of 150.00, numbered 1 and 2.
// Their due dates and charge types are kept.
void ExcluirParcelaNegociada(std::vector<ParcelaNegociada> &parcelas, int indice, const Decimal &total)
{
    if (indice < 0 || indice >= int(parcelas.size())) return;
    parcelas.erase(parcelas.begin() + indice);
    const QList<Decimal> valores = DividirValorParcelas(int(parcelas.size()), total);
    for (int i = 0; i < int(parcelas.size()); ++i) {
        parcelas[size_t(i)].numero = i + 1;
        parcelas[size_t(i)].valor = valores[i];
    }
}

void ValidarParcelasNegociadas(int plano, const std::vector<ParcelaNegociada> &parcelas, const Decimal &totalPedido)
{
    // The subselect returns a row even when the plan does not exist, so the server's date is still
    // read.
    const QVariantList v = SelecionarValor(QStringLiteral("select (select plpgnegociado from plpg where plpgcod = :0), current_date"), plano).toList();
    ValidarParcelasNegociadas(ValorTexto(v.value(0)).trimmed() == QLatin1String("S"), v.value(1).toDate(), parcelas, totalPedido);
}

void ValidarParcelasNegociadas(bool negociado, const QDate &hoje, const std::vector<ParcelaNegociada> &parcelas, const Decimal &totalPedido)
{
    const Decimal lancado = TotalLancado(parcelas);
    if (!negociado) {
        // Only a sum above zero is refused, so instalments without a value do not block a plan
        // that is not negotiated.
        if (lancado > Decimal(0))
            throw ErroPlanoNegociado(QStringLiteral("Este pedido não tem um plano negociado mas há valores lançados na aba de plano negociado."));
        return;
    }
    if (parcelas.empty())
        throw ErroPlanoNegociado(QStringLiteral("Este pedido possui um plano negociado mas nao há valores lançados nas parcelas do plano."));
    // Both sides are rounded to the two decimals shown to the user, so 100.004 against 100.00
    // passes.
    if (lancado.arredondado(2) != totalPedido.arredondado(2))
        throw ErroPlanoNegociado(QStringLiteral("Este pedido tem um plano negociado mas o valor lançado difere do valor do pedido.\r\nValor Lançado: ")
                                 + lancado.paraTextoBR(2) + QStringLiteral("\r\nValor Pedido : ") + totalPedido.paraTextoBR(2));
    for (const ParcelaNegociada &p : parcelas) {
        if (p.cobranca <= 0) throw ErroPlanoNegociado(QStringLiteral("Informe a Cobrança."));
        // Has to come before the comparison with today: an invalid date sorts before any valid one
        // and would be reported as past due.
        if (!p.vencimento.isValid()) throw ErroPlanoNegociado(QStringLiteral("Informe a Data de Vencimento."));
        if (p.vencimento < hoje) throw ErroPlanoNegociado(QStringLiteral("O vencimento não pode ser anterior à data de hoje."));
        const QString documento = ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tccod = :0"), p.cobranca)).trimmed();
        // 'DH' must fall exactly on today, and 'BO' below must fall later. Other document types
        // accept today or any later date.
        if (documento == QLatin1String("DH") && p.vencimento != hoje)
            throw ErroPlanoNegociado(QStringLiteral("Pagamentos em Dinheiro(DH) têm que ser à vista."));
        if (documento == QLatin1String("BO") && p.vencimento == hoje)
            throw ErroPlanoNegociado(QStringLiteral("Pagamentos em Boleto(BO) têm que ser à prazo."));
        if (p.valor <= Decimal(0)) throw ErroPlanoNegociado(QStringLiteral("Informe o Valor da Parcela."));
    }
}

std::vector<ParcelaNegociada> CarregarParcelasNegociadas(int pedido)
{
    std::vector<ParcelaNegociada> parcelas;
    // A null charge type is read as 0, the value that means none in ParcelaNegociada and that
    // validation refuses.
    auto q = AbrirConsulta(QStringLiteral("select pvplpgparc, coalesce(pvplpgtccod, 0) as tc, pvplpgdtvenc, pvplpgv from pvplpg "
                                          "where pvplpgpvcod = :0 order by pvplpgparc"),
                           pedido);
    for (q->primeiro(); !q->eof(); q->proximo())
        parcelas.push_back({q->inteiro(QStringLiteral("pvplpgparc")), q->inteiro(QStringLiteral("tc")), q->data(QStringLiteral("pvplpgdtvenc")),
                            q->decimal(QStringLiteral("pvplpgv"))});
    return parcelas;
}

void GravarParcelasNegociadas(int pedido, const std::vector<ParcelaNegociada> &parcelas)
{
    // The old rows go first, so without a surrounding transaction a failed insert would leave the
    // order with only part of its instalments.
    ExecutarComando(QStringLiteral("delete from pvplpg where pvplpgpvcod = :0"), pedido);
    // Numbers are given again from the position in the list, and the numero held in each
    // instalment is not used.
    int numero = 0;
    for (const ParcelaNegociada &p : parcelas)
        ExecutarComando(QStringLiteral("insert into pvplpg (pvplpgpvcod, pvplpgparc, pvplpgtccod, pvplpgdtvenc, pvplpgv) "
                                       "values (:0, :1, :2, :3, cast(:4 as numeric))"),
                        {pedido, ++numero, p.cobranca, p.vencimento, QVariant::fromValue(p.valor)});
}

QString SQLDescricaoCobrancaParcela() { return QStringLiteral("Select tcdes from tc where tccod = :0 "); }

QString SQLListaCobrancaParcela()
{
    return QStringLiteral("select tccod as Código, tcdes as Descrição from tc where tcdes like :0 order by tcdes");
}

// The new instalment has no charge type, no valid due date and a value of zero, so a negotiated
// plan is refused until the user fills all three.
ParcelaNegociada NovaParcelaNegociada(const std::vector<ParcelaNegociada> &parcelas)
{
    ParcelaNegociada p;
    p.numero = int(parcelas.size()) + 1;
    return p;
}
