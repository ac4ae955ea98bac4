// Typing the counts: the hold of a count by one user and run, the committed-stock check and
// the save of the typed list, all or nothing.
#include "InventarioTeste.h"

#include "framework/db/BancoDados.h"
#include "stock/counts/AberturaInventario.h"
#include "stock/counts/ContagemInventario.h"

namespace {

// Every test begins with an inventory just opened for the company, its number kept in the field
// below. The usual path is TomarContagem to put the user's mark on a count, then GravarContagem to
// write the list and drop the mark, or LiberarContagem to drop it without saving; marcas and itens
// turn the resulting rows into text to compare.
class ContagemInventarioTest : public InventarioTeste {
protected:
    void SetUp() override
    {
        InventarioTeste::SetUp();
        inventario = AbrirInventario(Empresa, Funcionario, false, {}, this);
    }
    // Returns the message of the refusal, or an empty string when f went through, so isEmpty()
    // means accepted. Exceptions outside the Excecao family are not caught and fail the test.
    static QString recusa(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    // Holders of count 1 and count 2 of the open inventory, 0 meaning free: "7211/0" would be
    // count 1 held by 7211. Once the status leaves 'AB' the row is no longer found.
    static QString marcas()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select inv_funparcod_contando_1 || '/' || inv_funparcod_contando_2 from inventario where inv_sta = 'AB'")));
    }
    // One entry per product: count 1/count 2/difference/user 1/user 2, with "-" for null. The
    // coalesce calls matter, since a single null would turn the whole concatenation null and
    // string_agg would skip the product.
    static QString itens()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(i_proid || '=' || coalesce(i_qtde1::int::text, '-') || '/' || coalesce(i_qtde2::int::text, '-') || '/' || "
            "coalesce(i_dif_estoque::int::text, '-') || '/' || coalesce(i_usr1::text, '-') || '/' || coalesce(i_usr2::text, '-'), ',' "
            "order by i_proid) from itens_inventario")));
    }
    int inventario = 0;
};

TEST_F(ContagemInventarioTest, UmUsuarioPorContagem)
{
    // A mark is a user plus the database session of that user's run. This connection has to stay
    // open until the end of the test, because the mark placed with its session number only counts
    // while that session lives.
    auto outraEstacao = BancoTeste::novaConexao(QStringLiteral("estacao_contagem"));
    const int sessaoViva = outraEstacao->sessao();
    ASSERT_GT(sessaoViva, 0);
    // the other user holds count 1 from a live run
    ExecutarComando(QStringLiteral("update inventario set inv_funparcod_contando_1 = 7211, inv_sessao_contando_1 = :0"), sessaoViva);
    EXPECT_EQ(recusa([&] { TomarContagem(inventario, 1, Funcionario); }),
              QStringLiteral("A contagem 1 já está sendo realizada pelo usuário: 7211 - CONTADOR DOIS"));
    EXPECT_TRUE(recusa([&] { TomarContagem(inventario, 2, Funcionario); }).isEmpty());   // count 2 at the same time
    EXPECT_EQ(marcas(), QStringLiteral("7211/7210"));
    TomarContagem(inventario, 2, Funcionario);   // already mine
    // the refused user's closing keeps the holder's mark
    LiberarContagem(inventario, 1, Funcionario);
    EXPECT_EQ(marcas(), QStringLiteral("7211/7210"));
    // a holder whose run is gone holds nothing
    ExecutarComando(QStringLiteral("update inventario set inv_sessao_contando_1 = 999999"));
    // No run is expected to have session 999999, so the mark of 7211 is treated as abandoned and
    // replaced. The result also shows that one user may hold both counts.
    EXPECT_TRUE(recusa([&] { TomarContagem(inventario, 1, Funcionario); }).isEmpty());
    EXPECT_EQ(marcas(), QStringLiteral("7210/7210"));
    LiberarContagem(inventario, 1, Funcionario);
    LiberarContagem(inventario, 2, Funcionario);
    EXPECT_EQ(marcas(), QStringLiteral("0/0"));
    EXPECT_TRUE(recusa([&] { TomarContagem(inventario, 3, Funcionario); }).startsWith(QStringLiteral("Contagem inválida")));
}

TEST_F(ContagemInventarioTest, QuantidadeAbaixoDoComprometido)
{
    // An empty qtde is a product not counted, which is accepted even with 5 committed; a typed 0
    // is a real count and passes here only because nothing is committed.
    struct Caso {
        int comprometido;
        std::optional<Decimal> qtde;
        const char *mensagem;
    };
    const QString base = QStringLiteral("As quantidades das contagens não podem ser menores do que a soma das quantidades reservadas, "
                                        "bloqueadas e pendentes para esse produto.\r\n");
    // 4.5 against 5 is refused and printed with a decimal comma, while a count equal to the
    // committed sum is accepted. An empty message in a case means that no refusal is expected.
    for (const Caso &c : {Caso{5, Decimal::deTexto(u"4.5"), "Soma: 5\r\nContagem: 4,5"}, Caso{5, Decimal(5), ""},
                          Caso{5, std::nullopt, ""}, Caso{0, Decimal(0), ""}}) {
        const QString msg = recusa([&] { VerificarQuantidadeContagem(Decimal(c.comprometido), c.qtde); });
        EXPECT_EQ(msg, *c.mensagem ? base + QString::fromLatin1(c.mensagem) : QString());
    }
}

TEST_F(ContagemInventarioTest, GravaContagensEmUmaTransacao)
{
    TomarContagem(inventario, 1, Funcionario);
    // Each line is product, counted quantity and the stock it is compared with: 12 − 10 gives the
    // difference 2. For 72002 nothing was counted, so only the user is recorded; 72003 is not in
    // the list and its row is untouched.
    GravarContagem(Empresa, 1, Funcionario, {{72001, Decimal(12), Decimal(10)}, {72002, std::nullopt, Decimal(20)}}, this);
    EXPECT_EQ(itens(), QStringLiteral("72001=12/-/2/7210/-,72002=-/-/-/7210/-,72003=-/-/-/-/-"));
    // Saving releases the count, so no LiberarContagem follows.
    EXPECT_EQ(marcas(), QStringLiteral("0/0"));
    EXPECT_EQ(Contar(QStringLiteral("select inv_ultcont from inventario where inv_id = :0"), inventario), 1);
    // count 2 leaves the difference of count 1 alone; products left out of the list keep theirs
    ParceiroUsuarioLogado = Outro;
    TomarContagem(inventario, 2, Outro);
    // The stock of 99 is deliberately far off: had count 2 recalculated the difference, it would
    // be 11 − 99 = −88 instead of the 2 left by count 1.
    GravarContagem(Empresa, 2, Outro, {{72001, Decimal(11), Decimal(99)}}, this);
    EXPECT_EQ(itens(), QStringLiteral("72001=12/11/2/7210/7211,72002=-/-/-/7210/-,72003=-/-/-/-/-"));
    EXPECT_EQ(Contar(QStringLiteral("select inv_ultcont from inventario where inv_id = :0"), inventario), 2);
}

TEST_F(ContagemInventarioTest, FalhaNaTerceiraLinhaNaoMudaNada)
{
    // Makes the database refuse only the third line, after two good ones have been sent. The
    // function lives in the session's temporary schema, so it goes away with the connection.
    ExecutarComando(QStringLiteral(
        "create or replace function pg_temp.recusar_72003() returns trigger language plpgsql as $$ "
        "begin if new.i_proid = 72003 and new.i_qtde1 is not null then raise exception 'linha recusada'; end if; return new; end $$"));
    // The pg_temp prefix is required here, since PostgreSQL never searches the temporary schema
    // for functions by itself.
    ExecutarComando(QStringLiteral("create trigger recusar_72003 before update on itens_inventario for each row execute function pg_temp.recusar_72003()"));
    TomarContagem(inventario, 1, Funcionario);
    const QString msg = recusa([&] {
        GravarContagem(Empresa, 1, Funcionario, {{72001, Decimal(12), Decimal(10)}, {72002, Decimal(20), Decimal(20)}, {72003, Decimal(1), Decimal(30)}},
                       this);
    });
    // Removed before the checks, because the table outlives this test and the trigger would go on
    // refusing count 1 of 72003.
    ExecutarComando(QStringLiteral("drop trigger recusar_72003 on itens_inventario"));
    EXPECT_TRUE(msg.contains(QStringLiteral("linha recusada"))) << msg.toStdString();
    // The two accepted lines are undone together with the third. The mark and inv_ultcont also
    // stay as before the save, so the user still holds the count and can save again.
    EXPECT_EQ(itens(), QStringLiteral("72001=-/-/-/-/-,72002=-/-/-/-/-,72003=-/-/-/-/-"));
    EXPECT_EQ(marcas(), QStringLiteral("7210/0"));
    EXPECT_EQ(Contar(QStringLiteral("select inv_ultcont from inventario where inv_id = :0"), inventario), 0);
}

TEST_F(ContagemInventarioTest, SemInventarioAbertoOuContagemDeOutro)
{
    auto outraEstacao = BancoTeste::novaConexao(QStringLiteral("estacao_gravacao"));
    ExecutarComando(QStringLiteral("update inventario set inv_funparcod_contando_1 = 7211, inv_sessao_contando_1 = :0"), outraEstacao->sessao());
    // This user never took the count, so the refusal comes from the save itself, which checks the
    // holder again.
    EXPECT_EQ(recusa([&] { GravarContagem(Empresa, 1, Funcionario, {{72001, Decimal(12), Decimal(10)}}, this); }),
              QStringLiteral("A contagem 1 já está sendo realizada pelo usuário: 7211 - CONTADOR DOIS"));
    // With the status changed there is no open inventory left, and that refusal comes before the
    // one about the holder, whose mark is still on the row.
    ExecutarComando(QStringLiteral("update inventario set inv_sta = 'FN'"));
    EXPECT_EQ(recusa([&] { GravarContagem(Empresa, 1, Funcionario, {{72001, Decimal(12), Decimal(10)}}, this); }),
              QStringLiteral("Primeiramente deve se iniciar o processo de contagem na tela Controle de Estoque."));
    EXPECT_EQ(itens(), QStringLiteral("72001=-/-/-/-/-,72002=-/-/-/-/-,72003=-/-/-/-/-"));
}

} // namespace
