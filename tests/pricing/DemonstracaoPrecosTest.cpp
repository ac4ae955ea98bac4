// The demo products load with their packagings, stock, suppliers, rules and prices, and the
// price functions answer for them.
#include "shell/Migrador.h"
#include "support/BancoTeste.h"

namespace {

class DemonstracaoPrecosTest : public TesteComBanco {};

TEST_F(DemonstracaoPrecosTest, ProdutosDaDemonstracaoTemPrecoRegraEPromocao)
{
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from emp")), 0);
    TMigrador m(BancoTeste::principal());
    ASSERT_TRUE(m.carregarDemonstracao());
    const struct {
        const char *sql;
        int esperado;
    } casos[] = {
        {"select count(*) from pro where procod between 90101 and 90140", 40},
        {"select count(*) from uve where uveprocod between 90101 and 90140", 80},
        {"select count(distinct uvecodbar) from uve where uveprocod between 90101 and 90140 and length(uvecodbar) = 13", 80},
        {"select count(*) from est where estprocod between 90101 and 90140 and estempparcod in (1, 2701)", 80},
        {"select count(*) from fpe where fpeprocod between 90101 and 90140 and fpetipo = 'P'", 80},
        {"select count(*) from lote where loteprocod between 90101 and 90140", 10},
        {"select f_gt_produto(1, 90107, 'SP')", 3},
        {"select f_gt_produto(1, 90101, 'RJ')", 2},
        {"select f_livro_do_cliente(0, 1)", 0},
        // box of 6 with -3 %: 24,90 x 6 x 0,97; on the 60-day plan +4 %
        {"select (fprvltab * 100)::integer from f_preco(1, 0, 0, 0, 0, '90101', null) where fprembcod = "
         "(select uvecod from uve where uveprocod = 90101 and uvemult = 6)", 14492},
        {"select (fprvltab * 100)::integer from f_preco(1, 0, 0, 5, 0, '90101', null) where fprembcod = "
         "(select uvecod from uve where uveprocod = 90101 and uvemult = 1)", 2590},
        // the promotion in force: 12,90 less 10 %
        {"select (fprvlven * 100)::integer from f_preco(1, 0, 0, 0, 0, '90115', null) where fprembcod = "
         "(select uvecod from uve where uveprocod = 90115 and uvemult = 1)", 1161},
        {"select count(*) from f_preco(2, 0, 0, 0, 0, 'REFRIGERANTE%', null)", 10},
        // the five-argument form: the whole book, as the seven-argument one without filter
        {"select count(*) >= 80 from f_preco(1, 0, 0, 0, 0)", 1},
        {"select (select count(*) from f_preco(1, 0, 0, 0, 0)) - (select count(*) from f_preco(1, 0, 0, 0, 0, null, null))", 0},
        {"select count(*) from f_preco(1, 0, 0, 0, 0) a full join f_preco(1, 0, 0, 0, 0, null, null) b "
         "on a.fprembcod = b.fprembcod where a.fprvlven is distinct from b.fprvlven", 0},
        // one product's own statement gives the rows of the whole book's, column for column
        {"select count(*) from (select * from f_preco(1, 0, 0, 5, 0, '90115', null) except "
         "select * from f_preco(1, 0, 0, 5, 0, null, null) where fprprocod = 90115) d", 0},
        {"select count(*) from f_preco(1, 0, 0, 5, 0, '90115', null)", 2},
        // the base price of the box of 6 with -3 %, before any column
        {"select (fprbasevl1 * 10000)::bigint from f_preco_base() where fprbaselpcod = 1 and fprbaseembcod = "
         "(select uvecod from uve where uveprocod = 90101 and uvemult = 6)", 1449180},
        // the wholesale book: the standard book's prices + 5 %, in every column of its own
        {"select (select count(*) from preco where precolpcod = 5) - (select count(*) from preco where precolpcod = 1)", 0},
        {"select (precovlvendaatual * 10000)::integer from preco where precolpcod = 5 and precoprocod = 90101", 261450},
        {"select count(*) from lpclp where lpclplpcod = 5", 4},
        {"select count(*) from clp where clpqtdedias = 90", 1},
    };
    for (const auto &c : casos) EXPECT_EQ(Contar(QString::fromUtf8(c.sql)), c.esperado) << c.sql;
}

} // namespace
