/*
 * Finds orders that can go back to 'AP', turns one back, and counts the orders of an operation.
 * The search and the return build their company condition from the same helper, and the return
 * checks status and history again, since both may have changed after the search was shown.
 */
#include "sales/orders/RetornoOrcamento.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"

namespace {
// the companies the user may act on: every one for the built-in login
// (bound: whether every company counts at parametro, the user's code at parametro + 1; the
// column is the program's own)
QString FiltroEmpresasUsuario(const QString &coluna, int parametro)
{
    // With parametro 2 the text uses :2 and :3, as in the return, where :0 and :1 are already the
    // order and the company.
    return QStringLiteral("(cast(:%1 as boolean) or %2 in (select usuempempparcod from usuemp where usuempfunparcod = cast(:%3 as integer)))")
        .arg(parametro)
        .arg(coluna)
        .arg(parametro + 1);
}
} // namespace

QString SQLPesquisaRetornoOrcamento()
{
    return QStringLiteral("select pvcod as \"Código\", pardes as \"Cliente\", pvvt as \"Valor\", pvempparcod as \"Empresa\" from pv "
                          "join par on pvcliparcod = parcod where (pardes like :0) and (pvsta not in ('FT','AP','NC')) "
                          "and not exists (select 1 from pvs where pvspvcod = pvcod and pvspvsta = 'FT') and ")
           + FiltroEmpresasUsuario(QStringLiteral("pvempparcod"), 1) + QStringLiteral(" order by pardes");
}

void RetornarPedidoOrcamento(int empresa, int pedido, int usuario, bool todasEmpresas)
{
    TTransacaoAtomica transacao;
    // The row lock keeps the status read here valid until the update below.
    const QString status = ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0 and pvempparcod = :1 and ")
                                                          + FiltroEmpresasUsuario(QStringLiteral("pvempparcod"), 2)
                                                          + QStringLiteral(" for update"),
                                                      {pedido, empresa, todasEmpresas, usuario}));
    // An order of a company outside the user's reach gets the same message as one that does not
    // exist.
    if (status.isEmpty()) throw ErroRetornoOrcamento(QStringLiteral("Pedido não encontrado."));
    // The history counts as well as the status, so an order invoiced once is refused even if its
    // status has since changed.
    if (status == QLatin1String("FT")
        || ExisteRegistro(QStringLiteral("select 1 from pvs where pvspvcod = :0 and pvspvsta = 'FT'"), pedido))
        throw ErroRetornoOrcamento(QStringLiteral("Pedido já foi Faturado."));
    ExecutarComando(QStringLiteral("delete from pvs where pvspvempparcod = :0 and pvspvcod = :1 and pvspvsta not in ('AP','NC','FT')"), {empresa, pedido});
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AP' where pvempparcod = :0 and pvcod = :1"), {empresa, pedido});
    // a quotation holds no stock
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, :1)"), {empresa, pedido});
    transacao.confirmar();
}

int OperacaoPedidoEspecial(int empresa)
{
    // A configured value of 0 or below also falls back to 213.
    const int operacao = ValorInteiro(SelecionarValor(QStringLiteral("select conf_opnf_pedido_especial from conf where confempparcod = :0"), empresa));
    return operacao > 0 ? operacao : 213;
}

int TotalPedidosOperacao(int operacao)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pv where pvopnfcod = :0 and pvsta not in ('EX','RJ','NC')"), operacao));
}

QString SQLQuantidadePedidosMes()
{
    // Leaves out the same statuses as TotalPedidosOperacao, so the months add up to that total.
    return QStringLiteral("select extract(month from pvdlanc)::int as mes, extract(year from pvdlanc)::int as ano, count(pvcod) as qtde from pv "
                          "where pvopnfcod = :0 and pvsta not in ('EX','RJ','NC') group by 1, 2 order by ano desc, mes desc");
}
