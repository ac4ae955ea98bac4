#include "production/orders/OrdemProposta.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "production/baskets/ServicoProposta.h"

#include <QMap>

namespace {
QVariant DecOrdem(const Decimal &d) { return QVariant::fromValue(d); }
}

namespace OrdemProposta {

Decimal QuantidadeInteira(const Decimal &q, bool arredondarPar)
{
    return arredondarPar ? q.arredondadoPar(0) : Decimal(q.parteInteira());
}

QList<ItemOrdemProposta> Itens(int cbpropcod, bool arredondarPar)
{
    auto q = AbrirConsulta(QStringLiteral("select cbpropiprocod, cbpropiqtde, cbpropivl, cbpropipercdesc, cbpropivlven "
                                          "from cbpropi left join pro on procod = cbpropiprocod "
                                          "where cbpropicbpropcod = :0 order by prodes, cbpropiprocod"),
                           cbpropcod);
    QList<ItemOrdemProposta> itens;
    for (; !q->eof(); q->proximo()) {
        ItemOrdemProposta i;
        i.procod = q->inteiro(QStringLiteral("cbpropiprocod"));
        i.qtde = QuantidadeInteira(q->decimal(QStringLiteral("cbpropiqtde")), arredondarPar);
        i.vl = q->decimal(QStringLiteral("cbpropivl"));
        i.percdesc = q->decimal(QStringLiteral("cbpropipercdesc"));
        i.vlven = q->decimal(QStringLiteral("cbpropivlven"));
        itens << i;
    }
    return itens;
}

int Gerar(int cbpropcod, int cesta, const QList<ItemOrdemProposta> &itens, int cestas)
{
    if (cesta <= 0 || itens.isEmpty() || cestas <= 0) throw Excecao(QStringLiteral("Uma Ordem de Produção deve ter ao menos um Item lançado."));
    const int ordem = ValorInteiro(SelecionarValor(QStringLiteral("Select nextval('op_opcod_seq')")));
    ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opcadusuparcod, opcadhorario, opacao, opsta, opobs, opcbpropcod) "
                                   "values (:0, :1, :2, localtimestamp(0), :3, 'AA', 'LANCADO AUTOMATICAMENTE', :4)"),
                    {ordem, EmpresaAtual, CodigoOuNulo(FuncionarioUsuarioLogado()), kAcaoOrdemProposta, cbpropcod});
    ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde) values (:0, :1, :2)"), {ordem, cesta, cestas});
    for (const ItemOrdemProposta &i : itens)
        ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimppercdesc, opimpvlven) "
                                       "values (:0, :1, :2, :3, :4, :5, :6)"),
                        {ordem, cesta, i.procod, DecOrdem(i.qtde), DecOrdem(i.vl), DecOrdem(i.percdesc), DecOrdem(i.vlven)});
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, null, :1)"), {EmpresaAtual, ordem});
    return ordem;
}

QString CriticaEstoque(const QList<ItemOrdemProposta> &itens, int cestas)
{
    // the stock rows are locked in product order (no two senders lock them crosswise) and read
    // as the last commit left them
    QList<int> produtos;
    for (const ItemOrdemProposta &i : itens) produtos << i.procod;
    auto q = AbrirConsulta(QStringLiteral(
        "select procod, prodes, trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/nullif(uvemult,0)) as estqtdedisp "
        "from pro join est on procod = estprocod and estempparcod = :0 "
        "join uve on procod = uveprocod and uvedispven = 'S' and uvetipo = 'P' "
        "where procod = any(cast(:1 as integer[])) order by procod for update of est"),
        {EmpresaAtual, ArrayInteirosSQL(produtos)});
    QMap<int, Decimal> disponivel;
    for (; !q->eof(); q->proximo())
        if (!disponivel.contains(q->inteiro(QStringLiteral("procod"))))
            disponivel.insert(q->inteiro(QStringLiteral("procod")), q->decimal(QStringLiteral("estqtdedisp")));
    QString lista;
    for (const ItemOrdemProposta &i : itens) {
        const Decimal necessario = i.qtde * Decimal(cestas);
        const Decimal disp = disponivel.value(i.procod, Decimal(0));
        if (necessario > disp) {
            const QString des = ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), i.procod));
            lista += QStringLiteral("** Produto (%1) %2 com estoque insuficiente.\r\n").arg(i.procod).arg(des);
            lista += QStringLiteral("[Qt.Ven: %1, Qt.Estoque: %2]\r\n").arg(necessario.arredondadoPar(0).paraTexto(0), disp.arredondadoPar(0).paraTexto(0));
        }
    }
    return lista;
}

int Produzir(int cbpropcod, int cestas)
{
    int ordem = 0;
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        auto s = AbrirConsulta(QStringLiteral("select cbpropsta, cbpropcbprocod from cbprop where cbpropcod = :0 for update"), cbpropcod);
        if (s->eof()) throw Excecao(QStringLiteral("Proposta não encontrada. Ela foi excluída por outro usuário."));
        if (s->texto(QStringLiteral("cbpropsta")).trimmed() != QLatin1String("A")) throw Excecao(kPropostaNaoAprovada);
        if (ServicoProposta::EnviadaProducao(cbpropcod)) throw Excecao(kPropostaJaProduzida);
        const QList<ItemOrdemProposta> itens = Itens(cbpropcod, false);
        const QString critica = CriticaEstoque(itens, cestas);
        if (!critica.isEmpty())
            throw Excecao(QStringLiteral("Crítica: \r\n") + critica + QStringLiteral("\r\nÉ necessário substituir o item para prosseguir."));
        ordem = Gerar(cbpropcod, s->inteiro(QStringLiteral("cbpropcbprocod")), itens, cestas);
    });
    return ordem;
}

} // namespace OrdemProposta
