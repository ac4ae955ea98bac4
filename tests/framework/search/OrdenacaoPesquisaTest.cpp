/*
 * Covers how a search SELECT is rewritten and rerun when a column title is clicked, and how Enter
 * moves through an editing grid. The rewrite replaces the expression compared with :0 and the
 * leading order term, and the column click then reopens the query with the new text and updates
 * the status bar. UltimaColunaPesquisa is global state that links one click to the next: it
 * decides the direction and which column is sorted again later. Tests that read it set it first.
 * The database tests insert their own rows, while the others work on SQL text or in-memory models.
 */
#include "framework/crud/BarraStatus.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ParametrosSQL.h"
#include "framework/db/PlanoPorValores.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "framework/input/TratamentoTeclas.h"
#include "support/BancoTeste.h"

#include <QLabel>
#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The code range confines results to the rows inserted by these tests. The condition and the order
// use different spellings of pardes, and fantasia is an alias for an expression, so one statement
// covers several rewrite paths.
const QString SqlPesquisaOrdenacao = QStringLiteral(
    "select parcod, pardes, upper(parfan) as fantasia from par where parcod between 911 and 919 and UPPER(cast(PARDES as varchar(254))) like :0 order by pardes");

TEST(OrdenacaoPesquisaTest, ReescreveBuscaEOrdem)
{
    // Two places change, the expression before like :0 and the order term. The range condition on
    // parcod is left as it was.
    EXPECT_EQ(SQLOrdenadoPorCampo(SqlPesquisaOrdenacao, QStringLiteral("parcod"), false),
              QStringLiteral("select parcod, pardes, upper(parfan) as fantasia from par where parcod between 911 and 919 and "
                             "UPPER(cast(parcod as varchar(254))) like :0 order by parcod"));
    EXPECT_EQ(SQLOrdenadoPorCampo(SqlPesquisaOrdenacao, QStringLiteral("parcod"), true).right(20), QStringLiteral("order by parcod DESC"));
    // an alias is searched and ordered by its expression
    EXPECT_EQ(ExpressaoCampoPesquisa(SqlPesquisaOrdenacao, QStringLiteral("fantasia")), QStringLiteral("upper(parfan)"));
    // The alias itself would not be valid inside the where clause, so its expression upper(parfan)
    // goes into both places.
    EXPECT_TRUE(SQLOrdenadoPorCampo(SqlPesquisaOrdenacao, QStringLiteral("fantasia"), false)
                    .contains(QStringLiteral("UPPER(cast(upper(parfan) as varchar(254))) like :0 order by upper(parfan)")));
    // a quoted alias (a caption with capitals or accents) too
    const QString citado = QStringLiteral("select carcod as \"Código\", carobs as \"Observação\" from car where cast(carcod as varchar(20)) like :0 "
                                          "order by carcod desc");
    // The alias is passed without its quotes, although the SELECT has them.
    EXPECT_EQ(ExpressaoCampoPesquisa(citado, QStringLiteral("Código")), QStringLiteral("carcod"));
    EXPECT_EQ(ExpressaoCampoPesquisa(citado, QStringLiteral("Observação")), QStringLiteral("carobs"));
    // The whole comparison is replaced: the former varchar(20) cast becomes UPPER with
    // varchar(254), and the old desc is gone because ascending was asked for.
    EXPECT_TRUE(SQLOrdenadoPorCampo(citado, QStringLiteral("Observação"), false)
                    .contains(QStringLiteral("where UPPER(cast(carobs as varchar(254))) like :0 order by carobs")));
    // The order names carcod and the question names Código, so the match depends on resolving the
    // alias first.
    EXPECT_TRUE(OrdenadoDescendentePor(citado, QStringLiteral("Código")));
    // other order terms stay; a SELECT without order gets one
    EXPECT_TRUE(SQLOrdenadoPorCampo(QStringLiteral("select a, b from t where b like :0 order by b desc, a"), QStringLiteral("a"), false)
                    .endsWith(QStringLiteral("order by a, a")));
    // The limit has to stay behind the order. The field b is not in the select list, so it is used
    // as it stands.
    EXPECT_EQ(SQLOrdenadoPorCampo(QStringLiteral("select a from t where a like :0 order by a desc limit 10"), QStringLiteral("b"), false),
              QStringLiteral("select a from t where UPPER(cast(b as varchar(254))) like :0 order by b limit 10"));
    // The closing parenthesis belongs to the condition, and the added order must come after it.
    EXPECT_EQ(SQLOrdenadoPorCampo(QStringLiteral("select a from t where (a like :0)"), QStringLiteral("a"), false),
              QStringLiteral("select a from t where (UPPER(cast(a as varchar(254))) like :0) ORDER BY a"));
}

// The dialog's rewritten statement is the same text, planned with its values at every run.
TEST(OrdenacaoPesquisaTest, BuscaNaColunaPlanejadaComValores)
{
    // The range 921 to 929 makes this text different from the other statements here, so it cannot
    // have been marked by another test.
    const QString sql = QStringLiteral("select parcod, pardes from par where parcod between 921 and 929 and UPPER(cast(pardes as varchar(254))) like :0 "
                                       "order by pardes");
    // The mark is looked up by the statement after parameter conversion, as UTF-8 bytes, not by
    // the text with :0.
    const QByteArray servidor = ConverterParametros(SQLOrdenadoPorCampo(sql, QStringLiteral("parcod"), true)).sql.toUtf8();
    EXPECT_FALSE(PlanejadoComValores(servidor));
    // This call has the side effect being tested: it returns the same text as the plain rewrite
    // but also marks it. The check before it must see false and the one after it true.
    EXPECT_EQ(SQLBuscaNaColuna(sql, QStringLiteral("parcod"), true), SQLOrdenadoPorCampo(sql, QStringLiteral("parcod"), true));
    EXPECT_TRUE(PlanejadoComValores(servidor));
    // The mark belongs to one exact text, so the ascending variant stays unmarked.
    EXPECT_FALSE(PlanejadoComValores(ConverterParametros(SQLOrdenadoPorCampo(sql, QStringLiteral("parcod"), false)).sql.toUtf8()));
}

TEST(OrdenacaoPesquisaTest, DirecaoAlterna)
{
    QString sql = SqlPesquisaOrdenacao;
    QStringList direcoes;
    for (int clique = 0; clique < 3; ++clique) {
        // The first pass finds the order on pardes and gives ascending, the second finds parcod
        // ascending and gives descending, and the third finds it descending and goes back.
        const bool desc = OrdenadoPor(sql, QStringLiteral("parcod")) && !OrdenadoDescendentePor(sql, QStringLiteral("parcod"));
        sql = SQLOrdenadoPorCampo(sql, QStringLiteral("parcod"), desc);
        direcoes << (desc ? QStringLiteral("desc") : QStringLiteral("asc"));
    }
    EXPECT_EQ(direcoes, (QStringList{"asc", "desc", "asc"}));
}

// A suite name of its own is required, since GoogleTest does not allow TEST and TEST_F to share
// one.
class OrdenacaoPesquisaBancoTest : public TesteComBanco {};

TEST_F(OrdenacaoPesquisaBancoTest, ReabreAConsultaOrdenada)
{
    // The values give pardes and parcod different orders: by name ALFA, BETA, GAMA is 912, 911,
    // 913. Rows already present under these codes are left untouched.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (911, 'BETA', 'z'), (912, 'ALFA', 'y'), "
                                   "(913, 'GAMA', 'x') on conflict do nothing"));
    TConsulta q(SqlPesquisaOrdenacao);
    q.definirParametro(0, QStringLiteral("%"));
    q.abrir();
    TBarraStatus barra(nullptr, {300, 100, 50});
    // Starts from the first row at each call and holds q by reference, so it reads the current
    // result after every reopening.
    auto codigos = [&q] {
        QList<int> l;
        for (q.primeiro(); !q.eof(); q.proximo()) l << q.inteiro(QStringLiteral("parcod"));
        return l;
    };
    EXPECT_EQ(codigos(), (QList<int>{912, 911, 913}));
    UltimaColunaPesquisa = 1;   // the last search was on another column
    OrdenarPesquisaPorColuna(q, 0, QStringLiteral("parcod"), QStringLiteral("Código"), 6, &barra);
    EXPECT_EQ(codigos(), (QList<int>{911, 912, 913}));
    EXPECT_EQ(barra.textoPainel(0), QStringLiteral("Busca por CÓDIGO:"));
    EXPECT_EQ(barra.larguraPainel(1), 84);
    EXPECT_EQ(UltimaColunaPesquisa, 0);
    // Column 0 is now the last one searched, so the same call turns the order to descending.
    OrdenarPesquisaPorColuna(q, 0, QStringLiteral("parcod"), QStringLiteral("Código"), 6, &barra);
    EXPECT_EQ(codigos(), (QList<int>{913, 912, 911}));
    // Moving from column 0 to column 2 starts ascending again.
    OrdenarPesquisaPorColuna(q, 2, QStringLiteral("fantasia"), QStringLiteral("Fantasia"), 0, &barra);
    EXPECT_EQ(codigos(), (QList<int>{913, 912, 911}));   // X, Y, Z
    EXPECT_EQ(UltimaColunaPesquisa, 2);
    // a long title widens the footer's first panel to show it whole
    EXPECT_EQ(barra.larguraPainel(0), 300);
    OrdenarPesquisaPorColuna(q, 2, QStringLiteral("fantasia"), QStringLiteral("Fantasia do Parceiro Situação e Cadastro Completo"), 0, &barra);
    QLabel *rodape = barra.painel(0);
    EXPECT_GT(barra.larguraPainel(0), 300);
    // Compared with the contents rectangle, not the panel width, because the frame and margins
    // take part of the space.
    EXPECT_LE(rodape->fontMetrics().horizontalAdvance(rodape->text()), rodape->contentsRect().width());
}

// The direction follows the column of the last search, not the order the SELECT happens
// to have: a SELECT ordered by the column clicked first still opens ascending, and the
// column of the last search opens descending (as a dialog shows again sorted as last time).
TEST_F(OrdenacaoPesquisaBancoTest, DescendenteSoNaColunaDaUltimaPesquisa)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (911, 'BETA', 'z'), (912, 'ALFA', 'y'), "
                                   "(913, 'GAMA', 'x') on conflict do nothing"));
    const QString ordenadoPorCodigo = QStringLiteral("select parcod, pardes from par where parcod between 911 and 913 and pardes like :0 "
                                                     "order by parcod");
    auto codigos = [](TConsulta &q) {
        QList<int> l;
        for (q.primeiro(); !q.eof(); q.proximo()) l << q.inteiro(QStringLiteral("parcod"));
        return l;
    };
    // Neither opened nor given a value for :0 here; the ordering call alone has to produce the
    // rows.
    TConsulta q(ordenadoPorCodigo);
    UltimaColunaPesquisa = 1;
    // Column 0 differs from the last search's 1, so the result is ascending even though the SELECT
    // is already ordered by parcod. The status bar may be null.
    OrdenarPesquisaPorColuna(q, 0, QStringLiteral("parcod"), QStringLiteral("Código"), 6, nullptr);
    EXPECT_EQ(codigos(q), (QList<int>{911, 912, 913}));

    TConsulta outra(ordenadoPorCodigo);
    // Now the column matches the last search, so a query that was never clicked opens descending.
    UltimaColunaPesquisa = 0;
    OrdenarPesquisaPorColuna(outra, 0, QStringLiteral("parcod"), QStringLiteral("Código"), 6, nullptr);
    EXPECT_EQ(codigos(outra), (QList<int>{913, 912, 911}));
}

TEST(OrdenacaoPesquisaTest, ReaplicarComColunaForaDaGrade)
{
    QStandardItemModel m(1, 2);
    QTableView grade;
    grade.setModel(&m);
    QList<int> cliques;
    QObject::connect(grade.horizontalHeader(), &QHeaderView::sectionClicked, [&cliques](int c) { cliques << c; });
    // The model has columns 0 and 1, so 5 is out of range and the click falls back to column 0.
    // The later value 1 is valid and is used directly.
    UltimaColunaPesquisa = 5;
    ReaplicarOrdenacaoPesquisa(&grade);
    UltimaColunaPesquisa = 1;
    ReaplicarOrdenacaoPesquisa(&grade);
    EXPECT_EQ(cliques, (QList<int>{0, 1}));
}

// An editing grid: code, a read-only description, quantity, price.
struct GradeItens {
    QStandardItemModel modelo{3, 4};
    QTableView grade;
    GradeItens()
    {
        // The header text is the column's field name, and the Enter handling looks at it: an empty
        // one means there is no field.
        const char *campos[] = {"procod", "prodes", "qtd", "preco"};
        for (int c = 0; c < 4; ++c) modelo.setHeaderData(c, Qt::Horizontal, QLatin1String(campos[c]));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                auto *item = new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c));
                // Makes column 1 read-only in all three rows, so Enter has to jump over it.
                if (c == 1) item->setEditable(false);
                modelo.setItem(r, c, item);
            }
        grade.setModel(&modelo);
    }
    // Without a current cell this gives "-1,-1", as an invalid index reports -1 for both.
    QString posicao() const { return QStringLiteral("%1,%2").arg(grade.currentIndex().row()).arg(grade.currentIndex().column()); }
    void enter(bool simples = false)
    {
        QChar t(Tecla::Enter);
        simples ? AvancarColunaGradeSimples(&grade, t) : AvancarColunaGrade(&grade, t);
    }
};

TEST(GradeEdicaoTest, EnterAvancaPelasColunasEditaveis)
{
    GradeItens g;
    g.grade.setCurrentIndex(g.modelo.index(0, 0));
    QStringList caminho;
    // From 0,0 the read-only column is skipped to 0,2, then 0,3. The row ends there, so the next
    // step is the first column of row 1.
    for (int i = 0; i < 5; ++i) {
        g.enter();
        caminho << g.posicao();
    }
    EXPECT_EQ(caminho, (QStringList{"0,2", "0,3", "1,0", "1,2", "1,3"}));
    // on the last row the move wraps to its own first column
    g.grade.setCurrentIndex(g.modelo.index(2, 3));
    g.enter();
    EXPECT_EQ(g.posicao(), QStringLiteral("2,0"));
}

TEST(GradeEdicaoTest, ColunaSemCampoParaERegraDeParada)
{
    GradeItens g;
    // Column 3 is the next stop from 0,2, and without a field name it halts the move instead of
    // being skipped.
    g.modelo.setHeaderData(3, Qt::Horizontal, QString());
    g.grade.setCurrentIndex(g.modelo.index(0, 2));
    g.enter();
    EXPECT_EQ(g.posicao(), QStringLiteral("0,2"));   // stops: the selection stays
    g.enter(true);                                   // the simple form does not look at fields
    EXPECT_EQ(g.posicao(), QStringLiteral("0,3"));

    // a grid with nothing editable does not loop
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) g.modelo.item(r, c)->setEditable(false);
    g.grade.setCurrentIndex(g.modelo.index(0, 0));
    // Returning at all is the point: with every cell read-only, a search for the next editable
    // column must give up by itself.
    g.enter(true);
    QChar outra = u'a';
    AvancarColunaGrade(&g.grade, outra);
    EXPECT_EQ(outra, QChar(u'a'));   // only Enter is handled
}

} // namespace
