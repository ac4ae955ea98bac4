#include "production/orders/OrdemProducao.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "production/orders/ImpressoesProducao.h"

int GerarOrdemProducaoConversao(const TOrdemConversao &o)
{
    if (o.produtoFinal <= 0 || o.total <= Decimal(0)) throw Excecao(kMensagemOrdemSemItem);
    const int codigo = ValorInteiro(SelecionarValor(QStringLiteral("Select nextval('op_opcod_seq')")));
    ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opsta, opcadusuparcod, opcadhorario, opacao) "
                                   "values (:0, :1, 'PD', :2, localtimestamp(0), :3)"),
                    {codigo, o.empresa, ParceiroUsuarioLogado, QStringLiteral("TELA DE ORDEM DE PRODUÇÃO - INSERÇÃO DE ORDEM")});
    ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) values (:0, :1, :2, :3)"),
                    {codigo, o.produtoFinal, QVariant::fromValue(o.total), QVariant::fromValue(o.total)});
    for (const TMateriaPrimaConversao &m : o.materias)
        ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod,opimpopiprocod,opimpprocod,opimpqtde) values (:0,:1,:2,:3) "),
                        {codigo, o.produtoFinal, m.produto, QVariant::fromValue(m.qtde)});
    return codigo;
}

void RegistrarRotinasProducao()
{
    GeradorOrdemConversao() = GerarOrdemProducaoConversao;
    RegistrarImpressoesProducao();
}
