// The channel prices derive from the book price in the writer's own statement: tabelas_preco
// and each channel table's column prices equal f_preco's table value for a plan of that column;
// a failing refresh keeps the book price as it was; a base book's change reaches its derived
// book; only what the tables read is refreshed; a new column gets its price column.
#include "framework/core/Excecao.h"
#include "support/BancoTeste.h"

namespace {

// Every test starts from base book 97661 and book 97662, linked to it at 10 percent, both without
// a price. Product 97601 has two packagings: 976011 in segment 10 (multiple 1, no difference) and
// 976016 in segment 60 (multiple 6, -3). Columns 97661 (-3) and 97662 (+4) belong to the base
// book, and each has a plan with its own code.
class TabelasPrecoTest : public TesteComBanco {
protected:
    // The order of the statements matters: the packagings are deleted first because their insert
    // has no conflict clause, the books must exist before the update links them, and the prices go
    // last so that each test writes the first one itself.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        for (const char *c :
             {"insert into pro (procod, prodes, proncm, proref) values (97601, 'ARROZ TABELA', '10063021', 'T1') on conflict do nothing",
              "delete from uve where uveprocod = 97601",
              "insert into uve (uvecod, uveprocod, uvessegcod, uvedispven, uvemult, uvepercdifpreco) values "
              "(976011, 97601, 10, 'S', 1, 0), (976016, 97601, 60, 'S', 6, -3)",
              "insert into lp (lpcod, lpdes) values (97661, 'LIVRO TABELA'), (97662, 'LIVRO DERIVADO') on conflict do nothing",
              "update lp set lplpcod = 97661, lplpperc = 10 where lpcod = 97662",
              "insert into clp (clpcod, clpdes, clpqtdedias) values (97661, 'VISTA T', 0), (97662, 'PRAZO T', 30) on conflict do nothing",
              "insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) values (97661, 97661, -3), (97661, 97662, 4) on conflict do nothing",
              "insert into pp (ppcod, ppdes, ppclpcod) values (97661, 'VISTA', 97661), (97662, 'PRAZO', 97662) on conflict do nothing",
              "delete from preco where precolpcod in (97661, 97662)"})
            ExecutarComando(QString::fromLatin1(c));
    }
};

TEST_F(TabelasPrecoTest, PrecoGravadoChegaAsTabelasDosCanais)
{
    // This is the only write before the checks, so whatever they find in the other tables and in
    // the derived book comes from this one statement.
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc) values (97661, 97601, 24.90, 5)"));
    // The discount of 5 travels in its own column and is not taken off the prices: all four stay
    // at 24.90.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tabelas_preco where tp_lp_codigo = 97661 and tp_pro_codigo = 97601 and tp_preco_venda = 24.90 "
                                    "and tp_preco_venda_balcao = 24.90 and tp_preco_venda_forca = 24.90 and tp_preco_venda_telem = 24.90 "
                                    "and tp_desconto_produto = 5")),
              1);
    // Each case pairs a plan with the column it points to, and a segment with the product's
    // packaging in that segment. Two plans by two segments give four cases, and over six tables 24
    // comparisons.
    const struct {
        int plano, coluna, sseg, uve;
    } casos[] = {{97661, 97661, 10, 976011}, {97662, 97662, 10, 976011}, {97661, 97661, 60, 976016}, {97662, 97662, 60, 976016}};
    for (const char *tabela : {"tp_tl", "tp_bl", "tp_av", "tp_tl_ncontr", "tp_bl_ncontr", "tp_av_ncontr"})
        for (const auto &c : casos) {
            // The query yields one boolean: the stored column price against what f_preco computes
            // now. If either side has no row, the comparison is null and not true, so a missing
            // row cannot pass as a match. Only the column and table names go in by arg, since
            // identifiers cannot be bound.
            const QString sql = QStringLiteral("select (select tp_cl_%1 from %2 where tp_cl_lpcod = 97661 and tp_cl_procod = 97601 and tp_cl_ssegcod = :0) "
                                               "= (select fprvltab from f_preco(97661, 0, 0, :1, 0, '97601', null) where fprembcod = :2)")
                                    .arg(c.coluna)
                                    .arg(QString::fromLatin1(tabela));
            // The list follows the markers: segment to :0, plan to :1, packaging to :2.
            EXPECT_EQ(Contar(sql, QVariantList{c.sseg, c.plano, c.uve}), 1) << tabela << " " << c.coluna << " " << c.sseg;
        }
    // the derived book took the price + 10 % in the same statement, with its own rows
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from preco where precolpcod = 97662 and precoprocod = 97601 and precovlvendaatual = 27.39")), 1);
    // 24.90 x 1.10 is exactly 27.39, so no rounding hides in the comparison.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tabelas_preco where tp_lp_codigo = 97662 and tp_preco_venda = 27.39")), 1);

    // a change and a removal follow too
    ExecutarComando(QStringLiteral("update preco set precovlvendaatual = 30 where precolpcod = 97661 and precoprocod = 97601"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tabelas_preco where tp_lp_codigo = 97661 and tp_preco_venda = 30")), 1);
    // Packaging 976011 adds no difference of its own, so only the column's 4 percent counts: 30 x
    // 1.04 = 31.20, compared as 3120 cents.
    EXPECT_EQ(Contar(QStringLiteral("select (tp_cl_97662 * 100)::integer from tp_tl where tp_cl_lpcod = 97661 and tp_cl_ssegcod = 10")), 3120);
    ExecutarComando(QStringLiteral("delete from preco where precolpcod = 97661"));
    // The filter has no product or price, so a row left behind for the book in any state would be
    // counted.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tabelas_preco where tp_lp_codigo = 97661")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tp_av where tp_cl_lpcod = 97661")), 0);
}

// A save of future prices alone leaves the derived rows as they were (not rewritten: the same
// row versions), while the derived book still takes the future price; a row moved to another
// product takes its rows along.
TEST_F(TabelasPrecoTest, SoOQueAsTabelasLeemAsRefaz)
{
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm, proref) values (97602, 'FEIJAO TABELA', '10063021', 'T2') on conflict do nothing"));
    ExecutarComando(QStringLiteral("delete from uve where uveprocod = 97602"));
    // This product gets one packaging where 97601 has two, so the number of channel rows must
    // change when the price row moves between them.
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvessegcod, uvedispven, uvemult, uvepercdifpreco) values (976021, 97602, 10, 'S', 1, 0)"));
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precovlvendafuturo) values (97661, 97601, 20, 20)"));
    // In PostgreSQL xmin is the transaction that wrote a row version, so a rewritten row shows up
    // even when its values are the same. The prefixes tell the three tables apart, and the
    // ordering keeps the text independent of scan order.
    const auto versoes = [] {
        return SelecionarValor(QStringLiteral("select string_agg(x, ',' order by x) from ("
                                              " select 'tp' || xmin::text as x from tabelas_preco where tp_lp_codigo = 97661"
                                              " union all select 'tl' || xmin::text from tp_tl where tp_cl_lpcod = 97661"
                                              " union all select 'av' || xmin::text from tp_av_ncontr where tp_cl_lpcod = 97661) v"))
            .toString();
    };
    const QString antes = versoes();
    // string_agg over no rows gives null, and two empty snapshots would compare equal below
    // without proving anything.
    ASSERT_FALSE(antes.isEmpty());
    ExecutarComando(QStringLiteral("update preco set precovlvendafuturo = 25, precoalthorario = now() where precolpcod = 97661 and precoprocod = 97601"));
    EXPECT_EQ(versoes(), antes);
    // The derived book's future price is 25 x 1.10 = 27.50, so the step from base to derived book
    // ran even though the tables were left alone.
    EXPECT_EQ(Contar(QStringLiteral("select (precovlvendafuturo * 100)::integer from preco where precolpcod = 97662 and precoprocod = 97601")), 2750);

    // The cases build on each other and must keep this order: the first sets 22, the second
    // changes only the discount, and the third moves that same row, so all three expect 2200.
    struct Caso {
        const char *nome, *sql;
        int produto, precoCentavos;
    } casos[] = {
        {"preço atual", "update preco set precovlvendaatual = 22 where precolpcod = 97661 and precoprocod = 97601", 97601, 2200},
        {"desconto", "update preco set precopercdesc = 3 where precolpcod = 97661 and precoprocod = 97601", 97601, 2200},
        {"outro produto", "update preco set precoprocod = 97602 where precolpcod = 97661 and precoprocod = 97601", 97602, 2200},
    };
    for (const Caso &c : casos) {
        // The snapshot is taken anew for each case, so a change made by the previous case cannot
        // satisfy this one.
        const QString v = versoes();
        ExecutarComando(QString::fromLatin1(c.sql));
        EXPECT_NE(versoes(), v) << c.nome;
        EXPECT_EQ(Contar(QStringLiteral("select (tp_preco_venda * 100)::integer from tabelas_preco where tp_lp_codigo = 97661 and tp_pro_codigo = :0"),
                         c.produto),
                  c.precoCentavos)
            << c.nome;
        // Counted without a product filter: after the move to 97602, a leftover row of 97601 would
        // make this 2.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tabelas_preco where tp_lp_codigo = 97661")), 1) << c.nome;
        // one row a selling packaging of the product, none left of another
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tp_tl where tp_cl_lpcod = 97661 and tp_cl_procod = :0"), c.produto),
                  Contar(QStringLiteral("select count(*) from uve where uveprocod = :0"), c.produto))
            << c.nome;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tp_tl where tp_cl_lpcod = 97661 and tp_cl_procod <> :0"), c.produto), 0) << c.nome;
    }
    // The discount of 3 set by the second case must survive the move to the other product.
    EXPECT_EQ(Contar(QStringLiteral("select (tp_desconto_produto * 100)::integer from tabelas_preco where tp_lp_codigo = 97661")), 300);
}

TEST_F(TabelasPrecoTest, FalhaNaAtualizacaoNaoGravaOPreco)
{
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (97661, 97601, 10)"));
    // With the table out of reach under this name, the refresh fails while the price update itself
    // is valid.
    ExecutarComando(QStringLiteral("alter table tp_av_ncontr rename to tp_av_ncontr_fora"));
    EXPECT_THROW(ExecutarComando(QStringLiteral("update preco set precovlvendaatual = 11 where precolpcod = 97661")), ErroBanco);
    // The name goes back before the checks, and since EXPECT_THROW does not end the test, this
    // runs even when that expectation fails. Other tests here look for the table by its proper
    // name.
    ExecutarComando(QStringLiteral("alter table tp_av_ncontr_fora rename to tp_av_ncontr"));
    // Both sides must still show 10.00: neither the book price nor the derived row may keep the
    // 11.
    EXPECT_EQ(Contar(QStringLiteral("select (precovlvendaatual * 100)::integer from preco where precolpcod = 97661 and precoprocod = 97601")), 1000);
    EXPECT_EQ(Contar(QStringLiteral("select (tp_preco_venda * 100)::integer from tabelas_preco where tp_lp_codigo = 97661 and tp_pro_codigo = 97601")), 1000);
}

TEST_F(TabelasPrecoTest, ColunaNovaGanhaSuaColunaDePreco)
{
    // No price is written here; inserting the column's row alone must add tp_cl_97669 to all six
    // tables.
    ExecutarComando(QStringLiteral("insert into clp (clpcod, clpdes, clpqtdedias) values (97669, 'NOVA', 120)"));
    for (const char *tabela : {"tp_tl", "tp_bl", "tp_av", "tp_tl_ncontr", "tp_bl_ncontr", "tp_av_ncontr"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from information_schema.columns where table_name = :0 and column_name = 'tp_cl_97669'"),
                         QString::fromLatin1(tabela)),
                  1)
            << tabela;
}

} // namespace
