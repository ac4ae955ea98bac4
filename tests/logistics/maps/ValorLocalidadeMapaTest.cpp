// The locality summary of the text separation maps: its value is the sale price of the items
// times the quantity served for the loading, for the map of a loading and for the map of a
// list of orders alike.
#include "logistics/maps/DadosMapaTexto.h"
#include "logistics/maps/MapaTeste.h"

namespace {

class ValorLocalidadeMapaTest : public MapaTeste {};

TEST_F(ValorLocalidadeMapaTest, ValorDaLocalidadeEPrecoDeVendaVezesQuantidadeAtendida)
{
    // a counter order as the counter leaves it: sale price written, served value still 0, one
    // item short of what was ordered
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvopnfcod, pvcarcod, pvdlanc, pvcadhorario)"
                                   " values (35210, 35001, 'MT', 35020, 35021, 35100, :0, localtimestamp, localtimestamp)"),
                    carregamento);
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar,"
                                   " pvivvate, pvivlven, pviuvemult, pviuveun) values"
                                   " (35210, 35001, 351, 351, 3, 2, 2, 0, 113.40, 1, 'UN'),"
                                   " (35210, 35001, 353, 353, 1, 0, 0, 0, 50, 12, 'UN')"));
    // the fixture's orders 35201 to 35203: 4 × 10 + 2 × 55, 3 × 40, 6 × 10
    struct Caso {
        const char *mapa;
        int carregamento;   // -1: the fixture's loading
        QList<int> pedidos;
        const char *valor;
    } casos[] = {
        {"carregamento", -1, {}, "556.80"},             // 150 + 120 + 60 + 2 × 113,40
        {"pedido do balcao", 0, {35210}, "226.80"},
        {"lista de pedidos", 0, {35201, 35210}, "376.80"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mapa);
        for (int layout : {0, 1}) {
            SCOPED_TRACE(layout);
            const TDadosMapaTexto d = LerDadosMapaTexto(layout, Empresa1, c.carregamento < 0 ? carregamento : c.carregamento, c.pedidos);
            ASSERT_EQ(d.localidades.size(), 1);
            EXPECT_EQ(d.localidades.front().loccod, 35070);
            EXPECT_EQ(d.localidades.front().valor.paraTexto(2).toStdString(), std::string(c.valor));
        }
    }
}

} // namespace
