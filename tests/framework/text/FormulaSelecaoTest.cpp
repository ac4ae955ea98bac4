/*
 * Follows a selection formula from typed text to SQL filter. Validation normalises the text,
 * splits it at semicolons and judges the items; the items then become a condition with numbered
 * placeholders plus a list of values in the same order. A second builder writes the numbers
 * straight into the SQL and so has to refuse other text. The last tests run the parameter form
 * against a temporary table, to show that texts with quotes stay plain values.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/text/FormulaSelecao.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

namespace {

QStringList L(std::initializer_list<const char *> itens)
{
    QStringList r;
    for (const char *i : itens) r << QString::fromUtf8(i);
    return r;
}

// Values stay QString even when they look like numbers, because the filter hands the item text on
// unconverted.
QVariantList V(std::initializer_list<const char *> valores)
{
    QVariantList r;
    for (const char *v : valores) r << QString::fromUtf8(v);
    return r;
}

TEST(FormulaSelecaoTest, NormalizarEPadrao)
{
    EXPECT_EQ(NormalizarFormula(QStringLiteral("1 - 5 ; ; 8")), QStringLiteral("1-5;8"));
    EXPECT_EQ(NormalizarFormula(QStringLiteral("?" "?--5;;;")), QStringLiteral("?-5;"));
    EXPECT_EQ(NormalizarFormula(QStringLiteral("   ")), QString());

    // A run of digits becomes n, a dash t, a question mark c, a semicolon p and other characters a
    // blank, so 20-? gives ntc and A1 a blank and n.
    const std::pair<const char *, const char *> padroes[] = {
        {"8", "n"},     {"123", "n"},     {"1-5", "ntn"}, {"?-5", "ctn"}, {"20-?", "ntc"},
        {"1-2-3", "ntntn"}, {"A1", " n"}, {"1.5", "n n"}, {"?", "c"},     {"", ""},
        {"1;2", "npn"}, {"1'", "n "},
    };
    for (const auto &[item, padrao] : padroes) EXPECT_EQ(PadraoFormula(QString::fromUtf8(item)), QString::fromUtf8(padrao)) << item;
}

TEST(FormulaSelecaoTest, Validar)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    QStringList itens;
    EXPECT_TRUE(ValidarFormulaSelecao(QStringLiteral("1 - 5 ; ; 8"), itens));
    EXPECT_EQ(itens, L({"1-5", "8"}));
    EXPECT_TRUE(ValidarFormulaSelecao(QStringLiteral("?-4; 6; 12-20; 25-?;"), itens));
    EXPECT_EQ(itens, L({"?-4", "6", "12-20", "25-?"}));
    EXPECT_TRUE(r.textos().isEmpty());

    const char *sintaxe[] = {"1-2-3", "A1", "1.5", "?", "?-?", "-5", ";5", "5;1,2", "1';drop table par;--", "8 or 1=1"};
    for (const char *f : sintaxe) {
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(ValidarFormulaSelecao(QString::fromUtf8(f), itens)) << f;
        EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8("Sintaxe da fórmula incorreta."))) << f;
    }
    // the items are handed back also when one fails
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(ValidarFormulaSelecao(QStringLiteral("3;A1;5"), itens));
    EXPECT_EQ(itens, L({"3", "A1", "5"}));

    for (const char *f : {"", "   "}) {
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(ValidarFormulaSelecao(QString::fromUtf8(f), itens)) << f;
        EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8("Informe a fórmula corretamente."))) << f;
    }
    EXPECT_EQ(r.naoEsperados(), 0);
}

TEST(FormulaSelecaoTest, FiltroComParametros)
{
    struct Caso {
        QStringList itens;
        const char *sql;
        QVariantList valores;
    };
    // Single values come first in one in list, whatever their place; ranges and open ends follow
    // in item order. For 1-5;8;?-0;9 the values are thus 8, 9, 1, 5, 0 for :0 to :4. Open ends are
    // strict, so ?-10 leaves out 10 itself.
    const Caso casos[] = {
        {L({"1-5", "8"}), "((procod in (:0)) or (procod between :1 and :2)) ", V({"8", "1", "5"})},
        {L({"?-10"}), "(procod<:0) ", V({"10"})},
        {L({"10-?"}), "(procod>:0) ", V({"10"})},
        {L({"1-5", "10-20"}), "((procod between :0 and :1) or (procod between :2 and :3)) ", V({"1", "5", "10", "20"})},
        {L({"3", "7"}), "(procod in (:0,:1)) ", V({"3", "7"})},
        {L({"1-5", "8", "?-0", "9"}), "((procod in (:0,:1)) or (procod between :2 and :3) or (procod<:4)) ", V({"8", "9", "1", "5", "0"})},
        {L({"?-4", "6"}), "((procod in (:0)) or (procod<:1)) ", V({"6", "4"})},
        {QStringList(), "", QVariantList()},
    };
    for (const Caso &c : casos) {
        const TFiltroSQL f = MontarFiltroSelecao(QStringLiteral("procod"), c.itens);
        EXPECT_EQ(f.sql, QString::fromUtf8(c.sql)) << c.itens.join(u';').toStdString();
        EXPECT_EQ(f.valores, c.valores) << c.itens.join(u';').toStdString();
    }
    // The last argument is the first placeholder number, here :2, so the filter can follow SQL
    // that already uses :0 and :1.
    const TFiltroSQL depois = MontarFiltroSelecao(QStringLiteral("p.procod"), L({"8", "1-2"}), 2);
    EXPECT_EQ(depois.sql, QStringLiteral("((p.procod in (:2)) or (p.procod between :3 and :4)) "));

    // A column name cannot be bound as a parameter and lands in the SQL text, so it must be a
    // plain identifier with at most one qualifier: p.procod passes, a.b.c throws.
    for (const char *coluna : {"", "procod; drop table par", "1abc", "a b", "procod)", "a.b.c", "procod--"})
        EXPECT_THROW(MontarFiltroSelecao(QString::fromUtf8(coluna), L({"1"})), Excecao) << coluna;
}

TEST(FormulaSelecaoTest, ListaNua)
{
    EXPECT_EQ(MontarFiltroSelecaoLista(QString(), L({"3", "7"})), QStringLiteral(" 3,7 "));
    EXPECT_EQ(MontarFiltroSelecaoLista(QStringLiteral("carcod"), L({"6"})), QStringLiteral(" 6 "));
    EXPECT_EQ(MontarFiltroSelecaoLista(QStringLiteral("carcod"), L({"1-5", "8"})), QStringLiteral("( 8 or (carcod between 1 and 5)) "));
    EXPECT_EQ(MontarFiltroSelecaoLista(QStringLiteral("c"), L({"1-5", "10-?"})), QStringLiteral("(c between 1 and 5) or (c>10)"));
    EXPECT_EQ(MontarFiltroSelecaoLista(QString(), L({"?-4", "6", "12-20", "25-?"})),
              QStringLiteral("( 6 or (<4) or ( between 12 and 20) or (>25)) "));
    EXPECT_EQ(MontarFiltroSelecaoLista(QString(), L({"?-4"})), QStringLiteral("<4"));
    // These items go into the SQL unquoted, so quotes, letters and empty items are refused, even
    // after a valid item.
    for (const char *item : {"1'", "1);drop table par", "A", ""}) EXPECT_THROW(MontarFiltroSelecaoLista(QString(), L({"3", item})), Excecao) << item;
    EXPECT_THROW(MontarFiltroSelecaoLista(QStringLiteral("x y"), L({"3"})), Excecao);
}

class FormulaSelecaoBancoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // A temporary table lives as long as its database session, so it may already exist when
        // the next test starts; the delete below gives each test the same rows.
        ExecutarComando(QStringLiteral("create temp table if not exists t_selecao (procod integer, pardes text)"));
        ExecutarComando(QStringLiteral("delete from t_selecao"));
        ExecutarComando(QStringLiteral("insert into t_selecao select g, 'item ' || g from generate_series(1, 30) g"));
        // Bound as parameters, since both texts hold quotes that would end an SQL literal.
        ExecutarComando(QStringLiteral("insert into t_selecao values (100, :0), (101, :1)"),
                        {QStringLiteral("O'Brien"), QStringLiteral("x'); delete from t_selecao; select ('")});
    }

    QList<int> Codigos(const TFiltroSQL &f)
    {
        // The order by can be appended directly because the filter ends with a blank. An empty
        // item list gives an empty condition, so f must come from at least one item.
        auto q = AbrirConsulta(QStringLiteral("select procod from t_selecao where ") + f.sql + QStringLiteral("order by procod"), QVariant(f.valores));
        QList<int> r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("procod"));
        return r;
    }
};

TEST_F(FormulaSelecaoBancoTest, FormulaSelecionaNoBanco)
{
    QStringList itens;
    ASSERT_TRUE(ValidarFormulaSelecao(QStringLiteral("?-4; 6; 12-20; 25-?"), itens));
    // Strict ends show here: 4 and 25 are absent, while 100 and 101 match the open end 25-?.
    EXPECT_EQ(Codigos(MontarFiltroSelecao(QStringLiteral("procod"), itens)),
              QList<int>({1, 2, 3, 6, 12, 13, 14, 15, 16, 17, 18, 19, 20, 26, 27, 28, 29, 30, 100, 101}));
    ASSERT_TRUE(ValidarFormulaSelecao(QStringLiteral("5"), itens));
    EXPECT_EQ(Codigos(MontarFiltroSelecao(QStringLiteral("procod"), itens)), QList<int>({5}));
}

TEST_F(FormulaSelecaoBancoTest, ValorComAspasEhSoUmValor)
{
    // each value filters by its literal text and runs nothing else
    EXPECT_EQ(Codigos(MontarFiltroSelecao(QStringLiteral("pardes"), L({"O'Brien"}))), QList<int>({100}));
    EXPECT_EQ(Codigos(MontarFiltroSelecao(QStringLiteral("pardes"), L({"x'); delete from t_selecao; select ('"}))), QList<int>({101}));
    EXPECT_TRUE(Codigos(MontarFiltroSelecao(QStringLiteral("pardes"), L({"' or '1'='1"}))).isEmpty());
    EXPECT_TRUE(Codigos(MontarFiltroSelecao(QStringLiteral("pardes"), L({"'; drop table t_selecao; --"}))).isEmpty());
    // The dash makes this a text range: O'Brien lies between O' and O'C.
    EXPECT_EQ(Codigos(MontarFiltroSelecao(QStringLiteral("pardes"), L({"O'-O'C"}))), QList<int>({100}));
    // on a number column the server refuses the text; nothing runs
    EXPECT_THROW(Codigos(MontarFiltroSelecao(QStringLiteral("procod"), L({"1) or (1=1"}))), ErroBanco);
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from t_selecao"))), 32);
}

} // namespace
