// The drawn separation maps (layouts 5 to 10), drawn into PDF files instead of the preview.
#include "framework/output/LayoutTexto.h"
#include "framework/output/PaginaDesenhada.h"
#include "logistics/maps/MapaDesenhado.h"
#include "logistics/maps/MapaSeparacao.h"
#include "logistics/maps/MapaTeste.h"
#include "support/RespondedorDialogos.h"

#include <QTemporaryDir>

namespace {

// One run of the A4 executor: the page count DesenharPaginasPDF answers and the texts it hands
// back through its last argument.
struct TExecucaoMapa {
    int paginas = 0;
    QStringList textos;
    QString texto() const { return textos.join(u'\n'); }
};

class MapaDesenhadoTest : public MapaTeste {
protected:
    QTemporaryDir pasta;
    // One entry per call of the executor since the last clear(). Its size also numbers the PDF, so
    // the first run after a clear() is mapa0.pdf again.
    QList<TExecucaoMapa> execucoes;

    void SetUp() override
    {
        MapaTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        // The map code hands its drawing to this function. It captures this, so it must not
        // outlive the test object, which is why TearDown sets the executor back to nullptr.
        DefinirExecutorA4([this](const QString &, QPageLayout::Orientation o, const TDesenhoPaginas &desenhar) {
            TExecucaoMapa e;
            e.paginas = DesenharPaginasPDF(pasta.filePath(QStringLiteral("mapa%1.pdf").arg(execucoes.size())), o, desenhar, &e.textos);
            execucoes << e;
        });
        // a second product in address A-01 and a fractional quantity of corn
        ExecutarVarios(QStringLiteral("insert into pro (procod, prodes, prosegcod, promarcascod, proref, proqem) values (354, 'ARROZ AGULHINHA', 351, 351, 'A-4', 1);"
                                       "insert into sseg (ssegcod, ssegdes) values (354, 'PCT 5KG');"
                                       "insert into est (estempparcod, estprocod, estend) values (35001, 354, 'A-01');"
                                       "insert into uve (uvecod, uveprocod, uveestempparcod, uvessegcod, uvemult) values (354, 354, 35001, 354, 1)"));
        // Comes after the inserts because Pedido copies uvemult from the packaging row 354.
        // Address A-01 then holds rice, ordered twice, and product 354, which the maps are
        // expected to count as 2 items.
        Pedido(35209, QStringLiteral("MT"), QString(), {{354, 354, 1, 10}});
        // Order 35202 has corn only. pviqtde and pviqtdeate stay at 3, so a map showing 2,60 took
        // it from this column.
        ExecutarComando(QStringLiteral("update pvi set pviqtdeatecar = 2.6 where pvipvcod = 35202"));
    }
    void TearDown() override
    {
        DefinirExecutorA4(nullptr);
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        MapaTeste::TearDown();
    }
};

} // namespace

TEST_F(MapaDesenhadoTest, CadaLayoutDesenhaSeuMapa)
{
    // The flag is on for the whole loop, yet layouts 5 and 7 are expected to show 3 and the other
    // four 2,60.
    Configurar(QStringLiteral("conf_usa_qtde_frac = 'S'"));
    struct Caso {
        int layout;
        int execucoes;
        const char *titulo;
        const char *quantidadeMilho;   // 2.6 with or without the fractional flag
        // Null skips the check, as for layout 5. Layout 8 totals by order, and its text is looked
        // for without an item count.
        const char *rodape;
    };
    for (const Caso &c : {Caso{5, 1, "Mapa de separacao - Carregamento: ", "3", nullptr},
                          Caso{6, 1, "MAPA DE SEPARAÇÃO - CARREGAMENTO: ", "2,60", "2 iten(s) do endereço - "},
                          Caso{7, 1, "Mapa de separacao - Carregamento: ", "3", "2 iten(s) do endereço - "},
                          Caso{8, 1, "Mapa de separacao - Carregamento: ", "2,60", "iten(s) do pedido - "},
                          Caso{9, 2, "MAPA DE SEPARAÇÃO - CARREGAMENTO: ", "2,60", "2 iten(s) do endereço - "},
                          Caso{10, 1, "Mapa de separacao - Carregamento: ", "2,60", "2 iten(s) do endereço - "}}) {
        execucoes.clear();
        ExecutarMapaSeparacaoDesenhado(c.layout, {carregamento}, {});
        // An ASSERT, since first() on an empty list is invalid. Layout 9 alone is expected to call
        // the executor twice for one map.
        ASSERT_EQ(execucoes.size(), c.execucoes) << c.layout;
        const QString t = execucoes.first().texto();
        EXPECT_EQ(execucoes.first().paginas, 1) << c.layout;
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.titulo) + QString::number(carregamento))) << c.layout << t.toStdString();
        // Compares with whole drawn texts, so the quantity must have been drawn in this aligned
        // form and not as part of a longer text.
        EXPECT_TRUE(execucoes.first().textos.contains(AlinharTexto(QString::fromUtf8(c.quantidadeMilho), 12, QStringLiteral("e"), false)))
            << c.layout << t.toStdString();
        if (c.rodape) {
            EXPECT_TRUE(t.contains(QString::fromUtf8(c.rodape))) << c.layout << t.toStdString();
        }
    }
    // The list was cleared on each pass, so this is the run of layout 10. The time is the carsdhi
    // of the row MapaTeste::SetUp puts in cars.
    EXPECT_TRUE(execucoes.last().texto().contains(QStringLiteral("Data/hora Montagem:   10/12/2026 08:30:00")));
}

// A product saved through the product register is drawn with its own description and
// packaging in every layout.
TEST_F(MapaDesenhadoTest, ProdutoDoCadastroEmCadaLayout)
{
    const auto cafe = ProdutoDoCadastro(QStringLiteral("CAFE TORRADO MOIDO 500G"), QStringLiteral("PACOTE"), Decimal(1), QStringLiteral("A-01"));
    Pedido(35210, QStringLiteral("MT"), QString(), {{cafe.first, cafe.second, 7, 12}});
    for (int layout : {5, 6, 7, 8, 9, 10}) {
        execucoes.clear();
        ExecutarMapaSeparacaoDesenhado(layout, {carregamento}, {});
        ASSERT_FALSE(execucoes.isEmpty()) << layout;
        const QString t = execucoes.first().texto();
        // Layout 5 is not expected to join description and packaging in one text, so there the two
        // are looked for separately.
        EXPECT_TRUE(t.contains(layout == 5 ? QStringLiteral("CAFE TORRADO MOIDO 500G") : QStringLiteral("CAFE TORRADO MOIDO 500G PACOTE")))
            << layout << t.toStdString();
        if (layout == 5) { EXPECT_TRUE(t.contains(QStringLiteral("PACOTE"))) << t.toStdString(); }
    }
}

TEST_F(MapaDesenhadoTest, MapaLongoEmVariasPaginasEMapaVazio)
{
    // A hundred products, 36100 to 36199, join the corn in order 35202. The integer division g /
    // 10 spreads them over ten addresses, E-3610 to E-3619, with ten products in each.
    ExecutarVarios(QStringLiteral(
        "insert into pro (procod, prodes, prosegcod, promarcascod, proref, proqem) select g, 'P' || g, 351, 351, 'R' || g, 1 from generate_series(36100, 36199) g;"
        "insert into est (estempparcod, estprocod, estend) select 35001, g, 'E-' || (g / 10) from generate_series(36100, 36199) g;"
        "insert into uve (uvecod, uveprocod, uveestempparcod, uvessegcod, uvemult) select g, g, 35001, 351, 1 from generate_series(36100, 36199) g;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivvate, pviuvemult)"
        "  select 35202, 35001, g, 351, 1, 1, 1, 1, 1 from generate_series(36100, 36199) g"));
    ExecutarMapaSeparacaoDesenhado(7, {carregamento}, {});
    ASSERT_EQ(execucoes.size(), 1);
    EXPECT_GE(execucoes.first().paginas, 3);
    EXPECT_TRUE(execucoes.first().textos.contains(AlinharTexto(QStringLiteral("Pagina: 0003"), 15, QStringLiteral("e"), false)));

    // a loading without items still draws its header, one empty group and zero totals
    execucoes.clear();
    const int vazio = InserirCarregamento(Empresa1);
    ExecutarMapaSeparacaoDesenhado(8, {vazio}, {});
    ASSERT_EQ(execucoes.size(), 1);
    const QString t = execucoes.first().texto();
    EXPECT_TRUE(t.contains(QStringLiteral("0 iten(s) do pedido - 0 volume(s) "))) << t.toStdString();
    EXPECT_TRUE(t.contains(AlinharTexto(QStringLiteral("0,00"), 50, QStringLiteral("e"), true)));
}

TEST_F(MapaDesenhadoTest, DespachanteComDoisCarregamentosNoLayout6MarcaOsDois)
{
    const int outro = InserirCarregamento(Empresa1);
    Pedido(35210, QStringLiteral("AA"), QString(), {{351, 351, 1, 10}}, outro);
    Configurar(QStringLiteral("confmapcarlay = 6"));
    // A drawn layout takes the list of two loadings that the text layouts refuse; both go into one
    // run and one title, written as in the caller's list.
    ImprimirMapaSeparacao(QStringLiteral("%1,%2").arg(carregamento).arg(outro), QString());
    ASSERT_EQ(execucoes.size(), 1);
    EXPECT_TRUE(execucoes.first().texto().contains(QStringLiteral("MAPA DE SEPARAÇÃO - CARREGAMENTO: %1,%2").arg(carregamento).arg(outro)));
    EXPECT_EQ(LinhasMP(carregamento), 1);
    EXPECT_EQ(LinhasMP(outro), 1);
    // The order was at AA; the printed map moves it to MP as it would an order at MT.
    EXPECT_EQ(StatusPedido(35210), QStringLiteral("MP"));
}
