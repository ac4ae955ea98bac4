#include "pricing/updates/CustosReais.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "registers/products/records/ReservaEstoque.h"

std::vector<TCustoReal> LerCustosReais(int empresa)
{
    std::vector<TCustoReal> r;
    auto q = AbrirConsulta(QStringLiteral(
        "select estprocod, cast(trim(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(prodes, '')) as varchar(254)) "
        "as descricao, proref, estcre from est join pro on estprocod = procod and estempparcod = :0 "
        "left join seg on segcod = prosegcod left join marcas on marcascod = promarcascod "
        "order by 2, estprocod"),
                           empresa);
    for (; !q->eof(); q->proximo()) {
        TCustoReal c;
        c.produto = q->valor(0).toInt();
        c.descricao = q->valor(1).toString();
        c.referencia = q->valor(2).toString();
        c.custo = ValorDecimal(q->valor(3));
        r.push_back(c);
    }
    return r;
}

void GravarCustosReais(int empresa, const std::vector<TCustoReal> &custos)
{
    // an owner of its own: with none the controller would neither commit nor roll back
    const int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // the stock rows first, in one sweep in ascending product order (the lock order of every
        // writer of est); then each cost, in the list's order, on a held row
        QList<int> produtos;
        for (const TCustoReal &c : custos) produtos << c.produto;
        TravarEstoqueProdutos(empresa, produtos);
        for (const TCustoReal &c : custos)
            ExecutarComando(QStringLiteral("update est set estcre = :0 where estprocod = :1 and estempparcod = :2"),
                            {QVariant::fromValue(c.custo), c.produto, empresa});
    });
}
