// The loading divergences saved: batches that do not add up stop the save; orders left with
// nothing go back to "AP" out of the loading; an invoiced order stays.
#include "logistics/CarregamentoTeste.h"

#include "logistics/conference/DivergenciaCarregamento.h"

namespace {

// One loading in "MP" with two orders. Order 35801, also "MP", has 6 of milk at 4.00, split in
// lots of 3 and 3, and 2 of coffee at 15.00. Order 35802 is already "FT" and has 4 of milk without
// lots.
class DivergenciaCarregamentoTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (35800, 'LEITE INTEGRAL 1L'), (35810, 'CAFE 500G') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod) values (35800, 35801), (35810, 35811) on conflict do nothing"));
        // The loading comes before the orders because its generated number goes into their
        // pvcarcod.
        carregamento = InserirCarregamento(Empresa1, QStringLiteral("MP"));
        // The note 'OBS ' ends in a space on purpose for the removal test, which expects the
        // automatic text to follow it directly.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvsta, pvobsmapa) values (35801, :0, :1, 'MP', 'OBS '), "
                                       "(35802, :2, :3, 'FT', null)"),
                        QVariantList{Empresa1, carregamento, Empresa1, carregamento});
        ExecutarComando(QStringLiteral(
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven) values "
            "(35801, :0, 35800, 35801, 6, 6, 6, 4), (35801, :1, 35810, 35811, 2, 2, 2, 15), (35802, :2, 35800, 35801, 4, 4, 4, 4)"),
            QVariantList{Empresa1, Empresa1, Empresa1});
        ExecutarComando(QStringLiteral("insert into pvilote (pvilotepvipvcod, pvilotepvempparcod, pviloteprocod, pviloteuvecod, pvilotelotecod, "
                                       "pviloteqtde, pviloteqtdeatecar) values (35801, :0, 35800, 35801, 1, 3, 3), (35801, :1, 35800, 35801, 2, 3, 3)"),
                        QVariantList{Empresa1, Empresa1});
    }
    // Builds one line as the window would hand it over. The unit is the product number plus one,
    // matching the uve rows above (35800 with 35801, 35810 with 35811), and any product other than
    // 35800 gets the coffee's name, so a third product needs a change here.
    TItemDivergencia item(int pedido, int produto, const char *qtde, std::vector<TLoteDivergencia> lotes = {}) const
    {
        return TItemDivergencia{pedido, produto, produto + 1, produto == 35800 ? QStringLiteral("LEITE INTEGRAL 1L") : QStringLiteral("CAFE 500G"),
                                Decimal::deTexto(QString::fromLatin1(qtde)), std::move(lotes)};
    }
    int carregamento = 0;
};

TEST_F(DivergenciaCarregamentoTest, LotesQueNaoSomamParamTudo)
{
    // The lots give 3 + 2 = 5 against an item quantity of 6.
    const std::vector<TItemDivergencia> itens{item(35801, 35800, "6", {{1, Decimal(3)}, {2, Decimal(2)}}), item(35802, 35800, "4"),
                                              item(35801, 35810, "1")};
    // The save reports by its return value: a text is a refusal, an empty string is success.
    EXPECT_EQ(GravarDivergenciaCarregamento(Empresa1, carregamento, itens),
              QStringLiteral("\r\nProduto :LEITE INTEGRAL 1L\r\nQtde    :6,00\r\nLotes   :5,00"));
    // Still 6 + 2 = 8: the coffee line, valid by itself with 1, was not written either, so one bad
    // item holds back the whole list.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select sum(pviqtdeatecar)::int from pvi where pvipvcod = 35801"))), 8);
    // the lots adding up, the save passes and stamps only the batch that moved
    const std::vector<TItemDivergencia> certos{item(35801, 35800, "5", {{1, Decimal(3)}, {2, Decimal(2)}}), item(35802, 35800, "4"),
                                               item(35801, 35810, "1")};
    ASSERT_EQ(GravarDivergenciaCarregamento(Empresa1, carregamento, certos), QString());
    // Lot 1 stays at 3 and gets no user stamp; lot 2 goes from 3 to 2 and does. The query has no
    // order filter, so it relies on pvilote holding just this fixture's lots.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(pvilotelotecod || ':' || pviloteqtdeatecar::int || ':' || (pvilotealtusuparcod is not null), ' ' "
                  "order by pvilotelotecod) from pvilote"))),
              QStringLiteral("1:3:false 2:2:true"));
    // Milk 5 x 4 plus coffee 1 x 15 makes 35.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotalatecar from pv where pvcod = 35801"))), Decimal(35));
}

TEST_F(DivergenciaCarregamentoTest, PedidoSemNadaSaiDoCarregamentoFaturadoFica)
{
    // The lots are zeroed along with their item, since 0 + 0 must equal the item's 0 for the save
    // to pass.
    const std::vector<TItemDivergencia> zerados{item(35801, 35800, "0", {{1, Decimal(0)}, {2, Decimal(0)}}), item(35802, 35800, "0"),
                                                item(35801, 35810, "0")};
    ASSERT_EQ(GravarDivergenciaCarregamento(Empresa1, carregamento, zerados), QString());
    // A select of several columns comes back as one list, in the order of the columns.
    const QVariantList pv = SelecionarValor(QStringLiteral("select pvsta, pvcarcod, pvcarcodorig, pvobsmapa from pv where pvcod = 35801")).toList();
    EXPECT_EQ(pv[0].toString(), QStringLiteral("AP"));
    EXPECT_EQ(pv[1].toInt(), 0);
    // The loading the order left is kept in pvcarcodorig, so it can still be traced.
    EXPECT_EQ(pv[2].toInt(), carregamento);
    EXPECT_EQ(pv[3].toString(),
              QStringLiteral("OBS - Pedido removido automaticamente do carregamento  pela rotina de lançamento de divergência."));
    // The invoiced order had its item zeroed as well, yet keeps both status and loading.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta || ':' || (pvcarcod = :0) from pv where pvcod = 35802"), carregamento)),
              QStringLiteral("FT:true"));
    // above what the order serves: nothing written
    EXPECT_EQ(GravarDivergenciaCarregamento(Empresa1, carregamento, {item(35802, 35800, "5")}),
              QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde. atendida no pedido."));
    // The item was zeroed by the save above, so an untouched row reads 0 here, not the original 4;
    // the refused 5 exceeds the 4 served.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select pviqtdeatecar::int from pvi where pvipvcod = 35802"))), 0);
}

} // namespace
