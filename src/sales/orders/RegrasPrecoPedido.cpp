#include "sales/orders/RegrasPrecoPedido.h"

#include "framework/db/ConsultasSQL.h"

int ColunaPrecoPlano(int cliente, int plano)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select coalesce((select nullif(clippclpcod, 0) from clipp where clippppcod = :0 "
                                                       "and clippcliparcod = :1), (select ppclpcod from pp where ppcod = :2), 0)"),
                                        {plano, cliente, plano}));
}

ColunaProrrogacao ColunaProrrogacaoPlano(int cliente, int plano, int livro)
{
    const QVariantList r = SelecionarValor(QStringLiteral("select coalesce(nullif(c.clippclpcod, 0), l.lpclpclpcod, pp.ppclpcod, 0), "
                                                          "coalesce(nullif(c.clippprorrog, 0), l.lpclpprorrog, 0) from pp "
                                                          "left join clipp c on c.clippppcod = pp.ppcod and c.clippcliparcod = :0 "
                                                          "left join lpclp l on l.lpclpclpcod = pp.ppclpcod and l.lpclplpcod = :1 "
                                                          "where pp.ppcod = :2"),
                                           {cliente, livro, plano})
                               .toList();
    ColunaProrrogacao c;
    c.coluna = ValorInteiro(r.value(0));
    c.prorrogacao = ValorInteiro(r.value(1));
    return c;
}

void GravarColunasPrecoPedido(int empresa, int pedido)
{
    const QVariantList pv = SelecionarValor(QStringLiteral("select coalesce(pvcliparcod, 0), coalesce(pvplpgcod, 0), "
                                                           "coalesce(f_livro_do_cliente(pvcliparcod, pvempparcod), 0), "
                                                           "coalesce((select ppclpcod from pp where ppcod = pvplpgcod), 0) "
                                                           "from pv where pvcod = :0 and pvempparcod = :1"),
                                            {pedido, empresa})
                                .toList();
    if (pv.isEmpty()) return;
    const int colunaPlano = ValorInteiro(pv.value(3));
    const ColunaProrrogacao c = ColunaProrrogacaoPlano(ValorInteiro(pv.value(0)), ValorInteiro(pv.value(1)), ValorInteiro(pv.value(2)));
    if (c.coluna != 0)
        ExecutarComando(QStringLiteral("update pv set pvclpcod = :0, pvclpcodate = :1, pvclippprorrog = :2 where pvcod = :3 and pvempparcod = :4"),
                        {colunaPlano, c.coluna, c.prorrogacao, pedido, empresa});
    else
        ExecutarComando(QStringLiteral("update pv set pvclpcod = :0, pvclpcodate = :1 where pvcod = :2 and pvempparcod = :3"),
                        {colunaPlano, colunaPlano, pedido, empresa});
}
