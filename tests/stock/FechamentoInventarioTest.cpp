// Finishing an inventory: applied counts become movements of their differences, zeroing,
// lots that must add up, the status, and a closing that fails or comes second changes nothing.
#include "InventarioTeste.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "stock/counts/AberturaInventario.h"
#include "stock/counts/ContagemInventario.h"
#include "stock/counts/FechamentoInventario.h"

#include <atomic>
#include <thread>

namespace {

// Fixture that drives an inventory through its steps: abrir, then contar, then fechar. The helpers
// share the inventory number, and movimentos and estoques turn the resulting rows into short texts
// that a test can compare whole.
class FechamentoInventarioTest : public InventarioTeste {
protected:
    // Keeps the new number in inventario, which contar and fechar use, so it has to be called
    // before them.
    int abrir(bool rotativo = false) { return inventario = AbrirInventario(Empresa, Funcionario, rotativo, {}, this); }
    // Records count 1 of a product; the count must be taken by the employee before it can be
    // written. estoque is the stock passed along with the count, so 12 against 10 leads to an
    // entry of 2. It can be called again for another product of the same inventory.
    void contar(int produto, int qtde, int estoque)
    {
        TomarContagem(inventario, 1, Funcionario);
        GravarContagem(Empresa, 1, Funcionario, {{produto, Decimal(qtde), Decimal(estoque)}}, this);
    }
    // Returns the refusal message, or an empty text when the closing succeeded. The date is fixed
    // so that a test can look for the exact inv_dt. Exceptions other than Excecao are not caught
    // and fail the test.
    QString fechar(bool aplicar, bool zerar)
    {
        try {
            FecharInventario(Empresa, inventario, Funcionario, aplicar, zerar, QDateTime(QDate(2026, 12, 15), QTime(10, 0)), this);
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    // One entry per movement in posting order, such as "72001:E2G:history:inventory". It reads the
    // whole table, not one inventory. A movement with a null in one of these columns would drop
    // out of the text, since in SQL the joined value becomes null and string_agg skips it.
    static QString movimentos()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(estmvprocod || ':' || estmvnatcod || estmvqtde::int || estmvesp || ':' || estmvhistorico || ':' || estmvdoccod, ',' "
            "order by estmvcod) from estmv")));
    }
    // Shows "product=stock/accounting stock", so 72001=12/10 means the stock moved to 12 and the
    // accounting figure stayed at 10.
    static QString estoques()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(estprocod || '=' || estqtde::int || '/' || estqtdecont::int, ',' order by estprocod) from est "
            "where estempparcod = 7200 and estprocod <= 72003")));
    }
    // 0 until abrir is called.
    int inventario = 0;
};

// Runs the same closing over a table of cases: a count above, equal to or below the stock, and an
// accounting count alone.
TEST_F(FechamentoInventarioTest, AplicaDiferencasDasContagens)
{
    // movimentos ends at the last colon, because the inventory number is known only once the case
    // has opened its inventory.
    struct Caso {
        const char *nome;
        bool rotativo;
        int contagem;        // count 1 of 72001 (stock 10), -1 none
        int contabil;        // accounting count of 72001 (accounting 10), -1 none
        const char *movimentos;
        const char *estoques;
    };
    // Each movement is count minus stock: 12 - 10 gives E2 and 8 - 10 gives S2, both with type G,
    // which changes the first figure. The accounting count 7 - 10 gives S3 with type C, which
    // changes the second. 10 - 10 posts nothing, yet the inventory still closes.
    const QList<Caso> casos = {
        {"contagem maior", false, 12, -1, "72001:E2G:LANCAMENTO DE CONTAGEM DE ESTOQUE:", "72001=12/10,72002=20/20,72003=30/30"},
        {"igual ao estoque", false, 10, -1, "", "72001=10/10,72002=20/20,72003=30/30"},
        {"so contabil", false, -1, 7, "72001:S3C:LANCAMENTO DE CONTAGEM DE ESTOQUE:", "72001=10/7,72002=20/20,72003=30/30"},
        {"rotativo", true, 8, -1, "72001:S2G:LANCAMENTO DE CONTAGEM DE ESTOQUE ROTATIVO:", "72001=8/10,72002=20/20,72003=30/30"},
    };
    for (const Caso &c : casos) {
        // Every case needs untouched stock, so the fixture is rebuilt by hand around each one.
        SetUp();
        abrir(c.rotativo);
        if (c.contagem >= 0) contar(72001, c.contagem, 10);
        // contar writes just the stock count, so the accounting count goes in by SQL. Its
        // difference has to be set with it: 7 - 10 = -3.
        if (c.contabil >= 0)
            ExecutarComando(QStringLiteral("update itens_inventario set i_qtdecont = :0, i_dif_estoque_cont = :0 - 10 where i_proid = 72001"), c.contabil);
        // On failure this leaves the test before the manual TearDown, so the framework's own
        // TearDown still finds the fixture set up.
        ASSERT_TRUE(HaContagemAplicar(inventario, false)) << c.nome;
        EXPECT_EQ(fechar(true, false), QString()) << c.nome;
        QString esperado = QString::fromUtf8(c.movimentos);
        // A case without movements keeps its empty text; adding the number there would make it
        // fail.
        if (!esperado.isEmpty()) esperado += QString::number(inventario);
        EXPECT_EQ(movimentos(), esperado) << c.nome;
        EXPECT_EQ(estoques(), QString::fromLatin1(c.estoques)) << c.nome;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario where inv_sta = 'FA' and inv_usrfinid = 7210 "
                                        "and inv_dt = '2026-12-15 10:00'")), 1) << c.nome;
        TearDown();
    }
    // The last case ended with a TearDown, and the framework runs one more after the test body, so
    // the fixture is set up again for it.
    SetUp();
}

// Checks the columns that the movimentos text leaves out: routine title, packaging and user.
TEST_F(FechamentoInventarioTest, MovimentoLevaTituloDocumentoEEmbalagem)
{
    abrir();
    contar(72001, 12, 10);
    ASSERT_EQ(fechar(true, false), QString());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvrotina = 'CONTROLE DA CONTAGEM DE ESTOQUE [v24.08.19.01]' "
                                    "and estmvuvecod = 720011 and estmvdoccod = :0 and estmvcadusuparcod = 7210"), inventario), 1);
    // The item keeps the stock as it was before the movement, 10, although est already holds 12 by
    // now.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from itens_inventario where i_proid = 72001 and i_estqtde = 10 and i_estqtderes = 0")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from itens_inventario where i_estqtde is not null")), 1);   // only items with a difference
}

// With zeroing, products without a count go to 0 in both figures, while the counted 72001 follows
// its count and keeps its accounting 10.
TEST_F(FechamentoInventarioTest, ZerarEstoqueZeraOsNaoContados)
{
    abrir();
    contar(72001, 12, 10);
    // 72002 starts with 5 reserved, and zeroing it in that state refuses the closing, as the next
    // test shows.
    ExecutarComando(QStringLiteral("update est set estqtderes = 0 where estempparcod = 7200"));
    ExecutarComando(QStringLiteral("update estlote set estloteqtde = 0 where estloteempparcod = 7200"));
    EXPECT_EQ(fechar(true, true), QString());
    EXPECT_EQ(estoques(), QStringLiteral("72001=12/10,72002=0/0,72003=0/0"));
}

// With zeroing, an uncounted product with committed stock (72002: 5 reserved) rolls the
// whole closing back.
TEST_F(FechamentoInventarioTest, ZerarComEstoqueComprometidoDesfazTudo)
{
    abrir();
    contar(72001, 12, 10);
    EXPECT_TRUE(fechar(true, true).startsWith(QStringLiteral("As quantidades das contagens não podem ser menores")));
    // The valid entry of 2 for 72001 must not survive either: the inventory stays open and estmv
    // stays empty.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario where inv_sta = 'AB'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 0);
}

// The lots of a product under lot control must add up to its count before closing. Once they do,
// differences between lots are posted even when the product itself has none.
TEST_F(FechamentoInventarioTest, LotesQueNaoSomamOProdutoBloqueiam)
{
    ExecutarComando(QStringLiteral("update est set estusacontrolelote = 'S' where estempparcod = 7200 and estprocod = 72003"));
    abrir();
    contar(72003, 30, 30);
    // Just one lot is counted, so 10 stands against the product's 30 and the check returns its
    // message.
    ExecutarComando(QStringLiteral("update ilotes_inventario set ilqtde1 = 10 where illotecod = 7201"));
    EXPECT_EQ(VerificarLotesInventario(inventario).value_or(QString()),
              QStringLiteral("A Quatidade informada no produto é diferente das quantidades informadas no(s) lote(s).\r\n"
                             "Produto: 72003 - VACINA\r\nQtde. Produto: 30,00\r\nQtde. Lote   : 10,00"));
    // 11 + 19 now matches the 30. The differences +1 and -1 cancel out for the product but remain
    // in each lot, which gives the entry of 1 and the exit of 1 expected below.
    ExecutarComando(QStringLiteral("update ilotes_inventario set ilqtde1 = 11, ildifestoque = 1 where illotecod = 7201"));
    ExecutarComando(QStringLiteral("update ilotes_inventario set ilqtde1 = 19, ildifestoque = -1 where illotecod = 7202"));
    EXPECT_EQ(VerificarLotesInventario(inventario), std::nullopt);
    EXPECT_TRUE(ContagensProdutosDivergentes(inventario));
    EXPECT_TRUE(ContagensLotesDivergentes(inventario));
    ASSERT_EQ(fechar(true, false), QString());
    // Comparing the document inside the query prints "true", so the expected text doesn't depend
    // on the inventory number.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(estlotemvlotecod || estlotemvnatcod || estlotemvqtde::int || ':' || estlotemvhistorico "
                  "|| ':' || (estlotemvdoccod = :0), ',' order by estlotemvlotecod) from estlotemv"), inventario)),
              QStringLiteral("7201E1:LANCAMENTO DE CONTAGEM DE ESTOQUE:true,7202S1:LANCAMENTO DE CONTAGEM DE ESTOQUE:true"));
}

// Closing without applying ends in status 'FN' instead of 'FA' and posts nothing. It is still
// final: a later closing that asks to apply the counts is refused.
TEST_F(FechamentoInventarioTest, NaoAplicarOuSegundoFechamento)
{
    abrir();
    contar(72001, 12, 10);
    EXPECT_EQ(fechar(false, false), QString());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario where inv_sta = 'FN' and inv_usrfinid = 7210")), 1);
    EXPECT_EQ(fechar(true, false), QStringLiteral("Este processo de contagem já foi finalizado."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 0);
}

// A database error in the middle of the closing must undo all of it, including what was written
// for the other product.
TEST_F(FechamentoInventarioTest, MovimentoQueFalhaDeixaAberto)
{
    abrir();
    contar(72001, 12, 10);
    contar(72002, 25, 20);
    // The trigger rejects 72002 alone and lets 72001 through, so the closing fails with valid work
    // beside the failing row.
    ExecutarComando(QStringLiteral(
        "create or replace function pg_temp.recusar_estmv() returns trigger language plpgsql as $$ "
        "begin if new.estmvprocod = 72002 then raise exception 'movimento recusado'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger recusar_estmv before insert on estmv for each row execute function pg_temp.recusar_estmv()"));
    const QString msg = fechar(true, false);
    // Dropped before the checks, so that a failed expectation can't leave it behind on estmv.
    ExecutarComando(QStringLiteral("drop trigger recusar_estmv on estmv"));
    EXPECT_TRUE(msg.contains(QStringLiteral("movimento recusado"))) << msg.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario where inv_sta = 'AB' and inv_usrfinid is null")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 0);
    // The stock figures saved in the items are undone as well, not just the movements and the
    // status.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from itens_inventario where i_estqtde is not null")), 0);
}

// Station X closes the inventory and holds its transaction; this station's closing waits on
// the inventory row, then finds it closed and writes nothing: one closing.
TEST_F(FechamentoInventarioTest, DuasEstacoesFecham)
{
    abrir();
    contar(72001, 12, 10);
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> travado{false};
    std::atomic<bool> bloqueou{false};
    std::thread x([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_fecha"));
        conexao->iniciarTransacao();
        // Takes the row lock on the inventory that this station's closing will have to wait for.
        TConsulta trava(QStringLiteral("select inv_sta from inventario where inv_id = :0 for update"), conexao.get());
        trava.definirParametro(0, inventario);
        trava.abrir();
        // The other station closes by plain SQL, with user 7211 and no movements. The checks can
        // then tell the two apart: 7211 must remain as the finisher, and a row in estmv could come
        // only from this station.
        TConsulta fecha(QStringLiteral("update inventario set inv_sta = 'FA', inv_usrfinid = 7211 where inv_id = :0"), conexao.get());
        fecha.definirParametro(0, inventario);
        fecha.executar();
        // Signalled after lock and update are both in place, so the main thread can't get to the
        // row first.
        travado = true;
        const std::atomic<int> pid{pidPrincipal};
        // Commits only after this station was seen waiting or the wait gave up; bloqueou tells
        // which of the two happened.
        bloqueou = BancoTeste::aguardarBloqueio(pid);
        conexao->confirmarTransacao();
    });
    while (!travado) std::this_thread::yield();
    // Blocks until the other station commits, and must then judge the status by the new 'FA', not
    // by the 'AB' from before the wait.
    const QString msg = fechar(true, false);
    x.join();
    EXPECT_TRUE(bloqueou);
    EXPECT_EQ(msg, QStringLiteral("Este processo de contagem já foi finalizado."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario where inv_sta = 'FA' and inv_usrfinid = 7211")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from itens_inventario where i_estqtde is not null")), 0);
}

} // namespace
