// The demo database has an open purchase order to try, with items, instalments adding to its
// value and its quantity on order in the stock rows.
#include "EstradaTeste.h"

namespace {

class PedidoCompraDemonstracaoTest : public EstradaTeste {};

TEST_F(PedidoCompraDemonstracaoTest, PedidoEmAbertoComItensEParcelas)
{
    const int pedido = Contar(QStringLiteral("select min(pccod) from pc where pcsta = 'AA' and pcobs = 'Pedido de demonstração.'"));
    ASSERT_GT(pedido, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pci where pcipccod = :0"), pedido), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pc where pccod = :0 and pcvltotal > 0 "
                                    "and pcvltotal = (select sum(pcpgvl) from pcpg where pcpgpccod = pccod)"),
                     pedido),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pci join est on estempparcod = pcipcempparcod and estprocod = pciprocod "
                                    "where pcipccod = :0 and estqtdecompra >= pciqtde * pcimultentr"),
                     pedido),
              2);
}

} // namespace
