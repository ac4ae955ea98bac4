// The save of a stock adjustment without its window: header, items and one movement per item
// in one transaction, the class of the header on every movement, the refusals that leave
// nothing written and the rows typed kept after a failure.
#include "AjusteEstTeste.h"

#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "registers/products/records/MovimentoEstoque.h"
#include "stock/adjustments/AjusteEstoque.h"
#include "stock/adjustments/GravacaoAjusteEst.h"

namespace {

// The tests share the balances of the base fixture, 100/50 for product 71001 and 20/20 for 71002.
// Saldos() writes them as product=estqtde/estqtdecont, so one string comparison covers both stocks
// of both products.
class GravacaoAjusteEstTest : public AjusteEstTeste {};

// The header's class moves its stock on every item: "G" estqtde, "C" estqtdecont, "GC" both.
TEST_F(GravacaoAjusteEstTest, EspecieDoAjusteMoveOEstoqueDeCadaItem)
{
    // Each case types 5 boxes of 12 in for 71001 and 2 units out for 71002. With "G", estqtde goes
    // from 100 to 160 and from 20 to 18, while estqtdecont stays at 50 and 20. "C" does the
    // reverse, giving 110 and 18.
    const struct {
        const char *especie;
        const char *saldos;
    } casos[] = {
        {"G", "71001=160/50,71002=18/20"},
        {"C", "71001=100/110,71002=20/18"},
        {"GC", "71001=160/110,71002=18/18"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.especie);
        // The cases run inside one test, so the balances are put back by hand; otherwise the
        // second case would start from 160 and 18.
        ExecutarComando(QStringLiteral("update est set estqtde = case estprocod when 71001 then 100 else 20 end, "
                                       "estqtdecont = case estprocod when 71001 then 50 else 20 end where estempparcod = 7100"));
        // The movement query below reads the whole table without a filter, so rows of the previous
        // case would join its text. Headers and items may pile up, because their queries filter by
        // the new code.
        ExecutarComando(QStringLiteral("delete from estmv"));
        TDMAjusteEst dm(nullptr);
        DigitarAjuste(dm, QStringLiteral("QUEBRA"), QString::fromLatin1(c.especie), {{Leite, LeiteCx, "E", 5}, {Cafe, CafeUn, "S", 2}});
        GravarAjusteEstoque(dm, this);
        EXPECT_EQ(Saldos(), QString::fromLatin1(c.saldos));
        // The code is read from the data module after the save. The assertion stops here on
        // failure because the queries below need it as their key.
        const int codigo = dm.Q.campo(QStringLiteral("ajusteestcod")).inteiro();
        ASSERT_GT(codigo, 0);
        // A completed save leaves the header in browse state and no item change waiting, so the
        // same rows would not be sent twice.
        EXPECT_EQ(dm.Q.estado(), EstadoDataSet::Consulta);
        EXPECT_FALSE(dm.QAjusteEstI.atualizacoesPendentes());
        // All expected values sit in the where clause, so a count of 1 says that a single header
        // carries them all at once.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from ajusteest where ajusteestcod = :0 and ajusteestempparcod = 7100 "
                                        "and ajusteestcadusuparcod = 7110 and ajusteestcadhorario is not null and ajusteestmotivo = 'QUEBRA' "
                                        "and ajusteestacao = 'INSERCAO - inserindo ajuste de estoque' and ajusteestesp = :1"),
                         QVariantList{codigo, QString::fromLatin1(c.especie)}),
                  1);
        // The items come back as one string in product order, and the casts to int drop the
        // decimal places. concat_ws skips nulls, so a column left empty would shorten the text and
        // fail the comparison.
        EXPECT_EQ(ValorTexto(SelecionarValor(
                      QStringLiteral("select string_agg(concat_ws(';', ajusteestiprocod, ajusteestiuvecod, ajusteestiuvedes, ajusteestiuveun, "
                                     "ajusteestiuvemult::int, ajusteestinatureza, ajusteestiqtde::int), '|' order by ajusteestiprocod) "
                                     "from ajusteesti where ajusteestiajusteestcod = :0"),
                      codigo)),
                  QStringLiteral("71001;71012;CAIXA 12;CX;12;E;5|71002;71021;UNIDADE;UN;1;S;2"));
        // The movement keeps the quantity as typed, 5 with multiplier 12, and not the 60 units it
        // adds to the stock. Subtracting the adjustment code from estmvdoccod gives 0 when the
        // movement points to its own header. arg() fills both %1 marks with the class.
        EXPECT_EQ(ValorTexto(SelecionarValor(
                      QStringLiteral("select string_agg(concat_ws(';', estmvprocod, estmvnatcod, estmvqtde::int, estmvuvemult::int, estmvesp, "
                                     "estmvhistorico, estmvrotina, estmvdoccod - :0, estmvcadusuparcod, estmvuvecod), '|' order by estmvcod) "
                                     "from estmv"),
                      codigo)),
                  QStringLiteral("71001;E;5;12;%1;AJUSTE DE ESTOQUE;AJUSTE DE ESTOQUE [v24.01.17.01];0;7110;71012|"
                                 "71002;S;2;1;%1;AJUSTE DE ESTOQUE;AJUSTE DE ESTOQUE [v24.01.17.01];0;7110;71021")
                      .arg(QString::fromLatin1(c.especie)));
    }
}

// Refusals: nothing is written and the checks speak in the system's words, in base units.
TEST_F(GravacaoAjusteEstTest, RecusasNaoGravamNada)
{
    const QString disponibilidade = kMensagemDisponibilidadeAjuste + u'\n';
    // The quantity cases compare the expected stock with what is already committed. 20 - 16 = 4 is
    // below 5; 5 boxes are 60 units, and 100 - 60 = 40 is below 50. An entry can be refused too: 2
    // + 3 = 5 is below 10, which is 5 reserved, 3 blocked and 2 pending.
    const struct {
        const char *nome;
        const char *preparo;
        QList<Item> itens;
        QString mensagem;
    } casos[] = {
        {"sem itens", "", {}, kMensagemAjusteSemItens},
        {"quantidade zero", "", {{Cafe, CafeUn, "E", 0}}, kMensagemQuantidadeAjuste},
        {"saida abaixo do comprometido", "", {{Cafe, CafeUn, "S", 16}},
         disponibilidade + QStringLiteral("Mult: 1\nQtde. Atual: 20\nQTde. Utilizada: 5\nQtde. Informada: 16\nQtde. Prevista: 4\n")},
        {"saida em caixas, em unidades", "update est set estqtderes = 50 where estprocod = 71001", {{Leite, LeiteCx, "S", 5}},
         disponibilidade + QStringLiteral("Mult: 12\nQtde. Atual: 100\nQTde. Utilizada: 50\nQtde. Informada: 60\nQtde. Prevista: 40\n")},
        {"entrada que nao alcanca o comprometido", "update est set estqtde = 2, estqtdebloq = 3, estqtdepend = 2 where estprocod = 71002",
         {{Cafe, CafeUn, "E", 3}},
         disponibilidade + QStringLiteral("Mult: 1\nQtde. Atual: 2\nQTde. Utilizada: 10\nQtde. Informada: 3\nQtde. Prevista: 5\n")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // GoogleTest calls SetUp once per test, not per case. Calling it here brings back the
        // starting rows, so the update of one case does not reach the next.
        SetUp();
        // An empty text means the case needs no change to the fixture rows.
        if (*c.preparo) ExecutarComando(QString::fromLatin1(c.preparo));
        // The balances are read after the preparation, so the later comparison sees only what
        // typing and saving did.
        const QString antes = Saldos();
        TDMAjusteEst dm(nullptr);
        QString mensagem;
        try {
            // Typing is inside the try as well, since a refusal may come while an item is entered,
            // before the save is reached.
            DigitarAjuste(dm, QStringLiteral("CONTAGEM"), QStringLiteral("G"), c.itens);
            GravarAjusteEstoque(dm, this);
        } catch (const TExcecaoDataSet &e) {
            mensagem = e.mensagem();
            // The fields are compared by address: the error has to name the quantity field of this
            // very data module, which is what lets a window go to it.
            EXPECT_EQ(e.campo(), &dm.QAjusteEstI.campo(QStringLiteral("ajusteestiqtde")));
        } catch (const Excecao &e) {
            mensagem = QString::fromUtf8(e.what());
        }
        // With no exception the text stays empty and this comparison fails, so a save that goes
        // through by mistake is noticed.
        EXPECT_EQ(mensagem, c.mensagem);
        EXPECT_EQ(Gravados(), 0);
        EXPECT_EQ(Saldos(), antes);
        // The header is still being edited, so the user can correct the item and save again.
        EXPECT_TRUE(dm.Q.editando());
    }
}

// The check runs again in the save, under the stock row's lock: stock taken after the item
// was typed refuses the save, with nothing written.
TEST_F(GravacaoAjusteEstTest, DisponibilidadeVerificadaDeNovoAoGravar)
{
    TDMAjusteEst dm(nullptr);
    // The exit of 15 passes while typing because 20 - 15 = 5 equals the 5 committed: the limit
    // itself is allowed. The milk entry comes first and is valid, so its balance also shows
    // whether a refused save leaves part of itself behind.
    DigitarAjuste(dm, QStringLiteral("AVARIA"), QStringLiteral("G"), {{Leite, LeiteUn, "E", 1}, {Cafe, CafeUn, "S", 15}});
    // One more unit reserved between typing and saving is enough, since 5 is now below 6.
    ExecutarComando(QStringLiteral("update est set estqtderes = 6 where estprocod = 71002"));
    try {
        GravarAjusteEstoque(dm, this);
        // ADD_FAILURE does not leave the test, so the checks on rows and balances still run.
        ADD_FAILURE() << "saved";
    } catch (const TExcecaoDataSet &e) {
        EXPECT_TRUE(e.mensagem().startsWith(kMensagemDisponibilidadeAjuste)) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("QTde. Utilizada: 6\n")));
    }
    EXPECT_EQ(Gravados(), 0);
    EXPECT_EQ(Saldos(), QStringLiteral("71001=100/50,71002=20/20"));
}

// A movement that fails on the second item leaves no header, item or movement; the data
// module keeps the header being inserted and both item rows, so a second save goes through.
TEST_F(GravacaoAjusteEstTest, FalhaNoSegundoItemDesfazTudoEGuardaOQueFoiDigitado)
{
    TDMAjusteEst dm(nullptr);
    DigitarAjuste(dm, QStringLiteral("QUEBRA"), QStringLiteral("GC"), {{Leite, LeiteCx, "E", 5}, {Cafe, CafeUn, "S", 2}});
    int chamadas = 0;
    // The first call goes on to the real routine, so one movement has been written when the second
    // throws. Without that there would be nothing to undo.
    auto falhaNoSegundo = [&](const TMovimentoEstoque &m) {
        if (++chamadas == 2) throw Excecao(QStringLiteral("falha forçada"));
        LancarMovimentoEstoque(m);
    };
    EXPECT_THROW(GravarAjusteEstoque(dm, this, falhaNoSegundo), Excecao);
    EXPECT_EQ(chamadas, 2);
    EXPECT_EQ(Gravados(), 0);
    EXPECT_EQ(Saldos(), QStringLiteral("71001=100/50,71002=20/20"));
    EXPECT_EQ(dm.Q.estado(), EstadoDataSet::Insercao);
    EXPECT_EQ(dm.Q.campo(QStringLiteral("ajusteestmotivo")).texto(), QStringLiteral("QUEBRA"));
    EXPECT_EQ(dm.QAjusteEstI.quantidadeRegistros(), 2);
    // The same data module is saved again, now with the default movement routine. The counts of 1,
    // 2 and 2 below show that the failed attempt left no duplicates.
    GravarAjusteEstoque(dm, this);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ajusteest")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ajusteesti")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 2);
    EXPECT_EQ(Saldos(), QStringLiteral("71001=160/110,71002=18/18"));
}

// The preview of the panel: what is available before and after the item, in base units.
TEST_F(GravacaoAjusteEstTest, PrevisaoEmUnidadesBase)
{
    // 100 in stock with 30 committed leaves 70 available, the starting point of each case.
    const TSaldoAjuste s{Decimal(100), Decimal(30)};
    const struct {
        const char *natureza;
        // The quantity is multiplied by the packaging before it is added or taken: 70 + 12 * 5 =
        // 130 and 70 - 60 = 10. A multiplier of 0 counts as 1, so 70 - 5 = 65. A quantity of 0
        // leaves the 70 unchanged.
        int mult, qtde, disponivel, previsto;
    } casos[] = {{"E", 12, 5, 70, 130}, {"S", 12, 5, 70, 10}, {"S", 0, 5, 70, 65}, {"E", 1, 0, 70, 70}};
    for (const auto &c : casos) {
        const TPrevisaoAjuste p = PreverAjuste(s, Decimal(c.mult), QString::fromLatin1(c.natureza), Decimal(c.qtde));
        EXPECT_EQ(p.disponivel, Decimal(c.disponivel)) << c.natureza << c.mult;
        EXPECT_EQ(p.previsto, Decimal(c.previsto)) << c.natureza << c.mult;
    }
}

} // namespace
