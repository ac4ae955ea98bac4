/*
 * Checks the typed product and cost, runs f_atualizar_custo and turns its answer into a text.
 */
#include "purchasing/orders/AtualizacaoCusto.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

TRecusaAtualizacaoCusto ConferirAtualizacaoCusto(const TAtualizacaoCusto &a)
{
    // The product is checked first, so when both are invalid the focus goes to the product.
    if (a.produto <= 0) return {TCampoAtualizacaoCusto::Produto, QStringLiteral("Informe o produto que será atualizado.")};
    if (a.custo <= Decimal(0)) return {TCampoAtualizacaoCusto::Custo, QStringLiteral("Informe um custo válido.")};
    return {};
}

QString TRetornoAtualizacaoCusto::texto() const
{
    return codigo > 0 ? mens : QStringLiteral("Erro - Sem mensagem de retorno");
}

TRetornoAtualizacaoCusto ExecutarAtualizacaoCusto(const TAtualizacaoCusto &a)
{
    // Rounded to the four places of the numeric(15,4) cast.
    const QVariantList r = SelecionarValor(
        QStringLiteral("select codigo, mens from f_atualizar_custo(:0, :1, :2, cast(:3 as numeric(15,4)), cast(:4 as date), cast(:5 as date))"),
        {ParceiroUsuarioLogado, EmpresaAtual, a.produto, QVariant::fromValue(a.custo.arredondado(4)), a.inicio, a.fim}).toList();
    // An empty answer gives codigo 0, for which texto() shows the error text.
    return {r.value(0).toInt(), r.value(1).toString()};
}
