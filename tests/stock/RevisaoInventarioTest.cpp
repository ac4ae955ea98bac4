// Corrections in the count control window: differences against the stock as listed, the
// committed-stock checks of items and lots, and a finished inventory left alone.
#include "InventarioTeste.h"

#include "stock/counts/AberturaInventario.h"
#include "stock/counts/RevisaoInventario.h"

namespace {

// Each test starts with an inventory just opened over the base fixture's stock, saves corrections
// to it through GravarItemRevisao or GravarLoteRevisao, and reads the columns back with SQL.
// Refusals are compared by message, and the tables are then checked for being untouched.
class RevisaoInventarioTest : public InventarioTeste {
protected:
    void SetUp() override
    {
        InventarioTeste::SetUp();
        // Has to follow the base SetUp, because the inventory is opened over the stock rows
        // prepared there.
        inventario = AbrirInventario(Empresa, Funcionario, false, {}, this);
    }
    // An empty result means the save went through. Only Excecao is turned into text; another
    // exception type escapes and fails the test.
    QString recusa(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    int inventario = 0;
};

TEST_F(RevisaoInventarioTest, ItemComDiferencasEChecagem)
{
    struct Caso {
        const char *nome;
        // An absent value means the field was left blank, which must be stored as null and not as
        // zero.
        std::optional<Decimal> c1, contabil;
        const char *esperado;   // "" refused
    };
    // The listed stock is 20, so a count of 22 gives 22 - 20 = 2 and an accounting figure of 18
    // gives -2. With 5 units committed, a count of 5 still passes and 4 does not.
    const QList<Caso> casos = {{"contagem e contabil", Decimal(22), Decimal(18), "22/18/2/-2"},
                               {"so contabil", std::nullopt, Decimal(20), "-/20/-/0"},
                               {"igual ao comprometido", Decimal(5), std::nullopt, "5/-/-15/-"},
                               {"abaixo do comprometido", Decimal(4), std::nullopt, ""}};
    for (const Caso &c : casos) {
        // Clears what the previous case saved; without it the refused case would read back the 5
        // of the case before instead of four nulls.
        ExecutarComando(QStringLiteral("update itens_inventario set i_qtde1 = null, i_qtdecont = null, i_dif_estoque = null, i_dif_estoque_cont = null"));
        const QString msg = recusa([&] { GravarItemRevisao(inventario, {72002, c.c1, std::nullopt, c.contabil, Decimal(20), Decimal(20)}, this); });
        // A dash stands for null, which keeps "no count, no difference" apart from a real
        // difference of 0, as in the second case.
        const QString gravado = ValorTexto(SelecionarValor(QStringLiteral(
            "select coalesce(i_qtde1::int::text, '-') || '/' || coalesce(i_qtdecont::int::text, '-') || '/' || coalesce(i_dif_estoque::int::text, '-') "
            "|| '/' || coalesce(i_dif_estoque_cont::int::text, '-') from itens_inventario where i_proid = 72002")));
        if (!*c.esperado) {
            EXPECT_TRUE(msg.contains(QStringLiteral("Soma: 5\r\nContagem: 4"))) << c.nome;
            EXPECT_EQ(gravado, QStringLiteral("-/-/-/-")) << c.nome;
        } else {
            EXPECT_EQ(msg, QString()) << c.nome;
            EXPECT_EQ(gravado, QString::fromLatin1(c.esperado)) << c.nome;
        }
    }
}

TEST_F(RevisaoInventarioTest, LoteEInventarioFinalizado)
{
    // Three units of the lot are committed, so a count of 2 is refused and the 12 saved next is
    // accepted, with a difference of 12 - 10 = 2.
    ExecutarComando(QStringLiteral("update estlote set estloteqtdepend = 3 where estlotelotecod = 7201"));
    EXPECT_TRUE(recusa([&] { GravarLoteRevisao(inventario, {72003, 7201, Decimal(2), std::nullopt, std::nullopt, Decimal(10)}, this); })
                    .contains(QStringLiteral("pendentes para esse Lote.\r\nSoma: 3\r\nContagem: 2")));
    GravarLoteRevisao(inventario, {72003, 7201, Decimal(12), std::nullopt, std::nullopt, Decimal(10)}, this);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ilotes_inventario where illotecod = 7201 and ilqtde1 = 12 and ildifestoque = 2")), 1);
    ExecutarComando(QStringLiteral("update inventario set inv_sta = 'FA'"));
    EXPECT_EQ(recusa([&] { GravarItemRevisao(inventario, {72001, Decimal(1), std::nullopt, std::nullopt, Decimal(10), Decimal(10)}, this); }),
              QStringLiteral("Este processo de contagem já foi finalizado."));
    // The earlier lot save left the item counts null too, so a single filled i_qtde1 would show
    // that the finished inventory was written to.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from itens_inventario where i_qtde1 is not null")), 0);
}

} // namespace
