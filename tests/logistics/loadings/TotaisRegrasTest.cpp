// The totals of a loading (one SELECT, and on screen through the loading's data module) and
// the order statuses the loading operations set.
#include "logistics/CarregamentoTeste.h"

#include "logistics/loadings/DMCarregamento.h"
#include "logistics/loadings/RegrasStatusPedido.h"
#include "logistics/loadings/TotaisCarregamento.h"

namespace {

// Values are built from text, so 2.5001 or 80.10 is exact and does not pass through a binary
// fraction.
Decimal D(const char *texto) { return Decimal::deTexto(QString::fromLatin1(texto)); }

class TotaisCarregamentoTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        // Two operations are enough for the delivery count: an order under 35101 counts as a
        // delivery, one under 35102 does not.
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnftopnfcod) values (35101, 'VE'), (35102, 'BV') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pro (procod) values (35100) on conflict do nothing"));
        // One unit weighs 2.5 and takes 0.25 of volume; every expected weight and volume of the
        // database totals comes from these two figures.
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvepesobruto, uvevolume) values (35100, 35101, 2.5, 0.25) "
                                       "on conflict do nothing"));
    }
    // An order of the loading with one item of the product (packaging 1).
    static void pedido(int pvcod, int carcod, int opnf, const char *valorCarregado, const char *qtdeCarregada)
    {
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvopnfcod, pvsta, pvvltotalatecar) "
                                       "values (:0, :1, :2, :3, 'MT', :4)"),
                        QVariantList{pvcod, Empresa1, carcod, opnf, QString::fromLatin1(valorCarregado)});
        // The ordered quantity is fixed at 10 and only the loaded one varies. With 14 loaded, a
        // total taken from the order would give 25 of weight instead of 35.
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeatecar, pvivlven) "
                                       "values (:0, :1, 35100, 35101, 10, :2, 10)"),
                        QVariantList{pvcod, Empresa1, QString::fromLatin1(qtdeCarregada)});
    }
};

TEST_F(TotaisCarregamentoTest, PedidosPesoVolumeEEntregas)
{
    struct Caso {
        const char *nome;
        int opnf;
        const char *qtde;   // loaded quantity of the order's item
        int volume;
        int entregas;
    };
    // 10 x 0.25 = 2.5 and 14 x 0.25 = 3.5 both lie halfway, so they show rounding to the even
    // neighbour, once down to 2 and once up to 4.
    const Caso casos[] = {
        {"venda, 2,5 de volume vai ao par (2)", 35101, "10", 2, 1},
        {"bonificação não é entrega; 3,5 vai ao par (4)", 35102, "14", 4, 0},
    };
    int pv = 935100;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const int car = InserirCarregamento(Empresa1);
        // Three orders are made per case and one of them should count. The empty one is a sale, so
        // in the second case it would raise Entregas to 1 if it were not left out.
        pedido(++pv, car, c.opnf, "100.00", c.qtde);
        pedido(++pv, car, 35101, "0", "0");   // in the loading, nothing loaded
        pedido(++pv, InserirCarregamento(Empresa1), 35101, "50.00", "4");   // another loading
        const TTotaisCarregamento t = LerTotaisCarregamento(car, Empresa1);
        EXPECT_EQ(t.Qtde, 1) << "an order with nothing loaded is not counted";
        EXPECT_EQ(t.Valor, D("100.00"));
        EXPECT_EQ(t.Peso, D("2.5") * D(c.qtde));
        EXPECT_EQ(t.Volume, Decimal(c.volume));
        EXPECT_EQ(t.Entregas, c.entregas);
    }
    // A loading without orders must give zeros and not nulls, for the sums as well as for the
    // count.
    const TTotaisCarregamento vazio = LerTotaisCarregamento(InserirCarregamento(Empresa1), Empresa1);
    EXPECT_EQ(vazio.Qtde, 0);
    EXPECT_EQ(vazio.Peso, Decimal(0));
    EXPECT_EQ(LerTotaisCarregamento(-1, Empresa1).Qtde, 0) << "no loading, no totals";
}

TEST_F(TotaisCarregamentoTest, TotaisNaTelaDoCarregamento)
{
    const int car = InserirCarregamento(Empresa1);
    pedido(935201, car, 35101, "100.00", "10");
    TDMCarregamento dm(nullptr);
    dm.AbrirCarregamento(car, Empresa1);
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Qtde")).inteiro(), 1);
    // The text shown has two decimals and a comma; the later checks read the decimal itself, free
    // of formatting.
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Peso")).textoExibicao(), QStringLiteral("25,00"));
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Volume")).inteiro(), 2);
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Entregas")).inteiro(), 1);

    // an order put in on screen, then taken off again
    dm.IncluirPedidoTotais(1, D("1.5"), D("12.25"), D("80.10"));
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Qtde")).inteiro(), 2);
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Valor")).decimal(), D("180.10"));
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Peso")).decimal(), D("37.25"));
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Volume")).inteiro(), 4) << "2,5 + 1,5";
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Entregas")).inteiro(), 2);
    // Taking off needs the same figures that were put in; only then do the totals return to 100.00
    // and one order.
    dm.RetirarPedidoTotais(1, D("1.5"), D("12.25"), D("80.10"));
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Valor")).decimal(), D("100.00"));
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Qtde")).inteiro(), 1);

    // a new loading starts at zero and keeps what the window adds while it is typed
    dm.Incluir();
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Qtde")).inteiro(), 0);
    // Zero deliveries with a weight and a value is an order that counts in Qtde but not in
    // Entregas.
    dm.IncluirPedidoTotais(0, D("3"), D("30"), D("10"));
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Peso")).decimal(), D("30"));
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("Entregas")).inteiro(), 0);
    dm.QCar.cancelar();
}

TEST(ArredondamentoVolumeTest, MetadeVaiAoPar)
{
    // Exact halves go to the even neighbour, on the negative side too. 2.4999 and 2.5001 show that
    // the smallest step off the half rounds the usual way, to 2 and to 3.
    const std::pair<const char *, int> casos[] = {{"2.5", 2}, {"3.5", 4}, {"0.5", 0}, {"2.4999", 2}, {"2.5001", 3}, {"7", 7}, {"-2.5", -2}};
    for (const auto &[valor, esperado] : casos) EXPECT_EQ(ArredondarMetadePar(D(valor)), Decimal(esperado)) << valor;
}

TEST(RegrasStatusPedidoTest, EntradaSaidaEExclusao)
{
    struct Caso {
        const char *configuracao;
        const char *entra;       // "" = no order enters
        const char *fica;
        bool faturado;
        const char *excluidoSemBloqueio;
        const char *excluidoComBloqueio;
    };
    // With "A", "M" and "F" an order returns to the status it entered with, so blocking makes no
    // difference. With "X" or an empty setting there is no such status, and blocking chooses
    // between "AB" and "AA".
    const Caso casos[] = {
        {"A", "AA", "MT", false, "AA", "AA"},
        {"M", "MP", "MT", false, "MP", "MP"},
        {"F", "FT", "FT", true, "FT", "FT"},
        {"X", "", "", false, "AA", "AB"},
        {"", "", "", false, "AA", "AB"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.configuracao);
        const TRegraPedidoCarregamento *r = RegraPedidoCarregamento(QString::fromLatin1(c.configuracao));
        // An empty text starts with its terminating zero, so this is false for the settings
        // without a rule. The function then returns a null pointer, which callers must test before
        // reading the rule.
        if (*c.entra) {
            ASSERT_TRUE(r);
            EXPECT_EQ(r->statusParaEntrar, QString::fromLatin1(c.entra));
            EXPECT_EQ(r->statusAoEntrar, QString::fromLatin1(c.fica));
            EXPECT_EQ(r->carregamentoFaturado, c.faturado);
        } else {
            EXPECT_FALSE(r) << "any other value admits no order";
        }
        EXPECT_EQ(StatusPedidoCarregamentoExcluido(QString::fromLatin1(c.configuracao), false), QString::fromLatin1(c.excluidoSemBloqueio));
        EXPECT_EQ(StatusPedidoCarregamentoExcluido(QString::fromLatin1(c.configuracao), true), QString::fromLatin1(c.excluidoComBloqueio));
    }
    EXPECT_EQ(StatusPedidoRetirado(true), QStringLiteral("AB")) << "whatever the status before the loading";
    EXPECT_EQ(StatusPedidoRetirado(false), QStringLiteral("AA"));
}

TEST_F(TotaisCarregamentoTest, ConfiguracaoDaEmpresaLogadaEDeOutra)
{
    // The two companies get opposite values in both columns, so reading the wrong row cannot pass.
    // These are updates: both companies must already have a conf row.
    ExecutarComando(QStringLiteral("update conf set confcarregpvsta = 'M', conf_usa_bloq_pv = 'S' where confempparcod = :0"), Empresa1);
    ExecutarComando(QStringLiteral("update conf set confcarregpvsta = 'F', conf_usa_bloq_pv = 'N' where confempparcod = :0"), Empresa2);
    const TConfigPedidoCarregamento logada = LerConfigPedidoCarregamento(Empresa1);
    EXPECT_EQ(logada.statusCarregamento, QStringLiteral("M"));
    EXPECT_TRUE(logada.usaBloqueioPedido);
    const TConfigPedidoCarregamento outra = LerConfigPedidoCarregamento(Empresa2);
    EXPECT_EQ(outra.statusCarregamento, QStringLiteral("F"));
    EXPECT_FALSE(outra.usaBloqueioPedido);
}

} // namespace
