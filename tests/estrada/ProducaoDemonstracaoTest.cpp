// A stock conversion's production order on the demo data: the demo's orders were typed with
// their codes, and the order a conversion writes takes the code after them.
#include "EstradaTeste.h"

#include "production/orders/OrdemProducao.h"

namespace {

class ProducaoDemonstracaoTest : public EstradaTeste {};

TEST_F(ProducaoDemonstracaoTest, OrdemDeConversaoDepoisDasOrdensDaDemonstracao)
{
    const int maior = Contar(QStringLiteral("select coalesce(max(opcod), 0) from op"));
    ASSERT_GT(maior, 0);
    const int produto = PrimeiroProduto();
    TOrdemConversao o;
    o.empresa = Empresa;
    o.produtoFinal = produto;
    o.total = Decimal(3);
    o.materias = {{produto, Decimal(3)}};
    const int codigo = GerarOrdemProducaoConversao(o);
    EXPECT_EQ(codigo, maior + 1);
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', opsta, opempparcod, opiqtde::int, opiqtdeate::int) from op "
                                   "join opi on opiopcod = opcod where opcod = :0"),
                    codigo),
              QStringLiteral("PD;1;3;3"));
}

} // namespace
