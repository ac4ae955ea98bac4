// "Informações sobre o Preço do Produto.": the explanation of an item's price names the book
// the order priced with and the step of the rule that chose it (the representative's, the
// customer's for the company, its own, its locality's), the plan's column or a missing one,
// and the final price; the dialog hides the empty groups and scrolls long texts.
#include "pricing/queries/ConsultasPrecoDados.h"
#include "support/BancoTeste.h"

#include "pricing/FormDuvida.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/RegrasPrecoPedido.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

// The three books added here share the same column percentages (4, -3 and 0) but price product
// 98811 at 20, 30 and 40, so a final price alone tells which book was used. The base SetUp runs
// first, then the shared price data, then the rows of this fixture.
class JustificativaPrecoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Must come before the inserts below: they refer to company 9881, product 98811, book
        // 98801 and columns 98801 to 98803, none of which they create.
        CriarDadosConsultaPreco();
        // Customers keep the lower steps of the rule filled, so that precedence is really tested:
        // 98860 has a book for the company (98801), one of its own (98802) and a locality with
        // 98803, while 98861 lacks the first and 98862 has only the locality's. Representative
        // 98863 has book 98804 and 98864 has none. Plan 98881 uses column 98802, except for
        // customer 98861, whose special column is 98803. Column 98899 is put in none of the three
        // new books.
        for (const char *c : {
                 "insert into par (parcod, pardes) values (98860, 'CLIENTE LIVRO EMPRESA'), (98861, 'CLIENTE LIVRO PROPRIO'), "
                 "(98862, 'CLIENTE DA LOCALIDADE'), (98863, 'RCA ESPECIAL'), (98864, 'RCA COMUM') on conflict do nothing",
                 "insert into lp (lpcod, lpdes, lpempparcod, lpsta) values (98802, 'LIVRO PROPRIO', 9881, 'A'), (98803, 'LIVRO LOCAL', 9881, 'A'), "
                 "(98804, 'LIVRO RCA', 9881, 'A') on conflict do nothing",
                 "insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) select l, c, p from (values (98802), (98803), (98804)) as x (l) "
                 "cross join (values (98801, 4), (98802, -3), (98803, 0)) as y (c, p) on conflict do nothing",
                 "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (98802, 98811, 20), (98803, 98811, 30), (98804, 98811, 40)",
                 "insert into loc (loccod, locdes, loclpcod) values (98870, 'LOCALIDADE C', 98803) on conflict do nothing",
                 "insert into cli (cliparcod, clilpcod, cliloccod) values (98860, 98802, 98870), (98861, 98802, 98870), (98862, null, 98870) "
                 "on conflict do nothing",
                 "insert into clilp (clilpcliparcod, clilpempparcod, clilplpcod) values (98860, 9881, 98801)",
                 "insert into rca (rcaparcod, rcalpcod) values (98863, 98804), (98864, null) on conflict do nothing",
                 "insert into clp (clpcod, clpdes, clpqtdedias) values (98899, 'FORA DO LIVRO', 90) on conflict do nothing",
                 "insert into pp (ppcod, ppdes, ppclpcod) values (98881, 'PLANO VISTA', 98802), (98882, 'PLANO SEM COLUNA', 98899) on conflict do nothing",
                 "insert into clipp (clippcliparcod, clippppcod, clippclpcod) values (98861, 98881, 98803)"})
            ExecutarComando(QString::fromLatin1(c));
    }
    // The company is global state, so it is cleared for the tests that follow.
    void TearDown() override { EmpresaAtual = 0; }
};

TEST_F(JustificativaPrecoTest, OrigemDoLivroColunaEPrecoFinal)
{
    // The finals can be checked by hand from the book price and the column percentage. Book 98803
    // with column 98802 gives 30 less 3 % = 29,10, and book 98804 gives 40 less 3 % = 38,80. Book
    // 98802 with the special column 98803 adds 0 % and stays at 20,00. The 24,25 of book 98801 is
    // 25 less 3 %.
    const struct {
        const char *nome;
        int rca, cliente, plano;
        const char *livro;       // the book group's first line
        const char *coluna;      // the column group's first line ("" none)
        const char *informacao;  // the notice ("" none)
        const char *final;
    } casos[] = {
        {"livro do cliente para a empresa", 98864, 98860, 98881, "Livro 98801 - LIVRO DAS CONSULTAS obtido através do Cliente 98860 - CLIENTE LIVRO EMPRESA",
         "Coluna 98802 - A VISTA C obtida através do Plano 98881 - PLANO VISTA", "", "Preço Final: 24,25"},
        {"livro proprio e plano especial", 98864, 98861, 98881, "Livro 98802 - LIVRO PROPRIO obtido através do Cliente 98861 - CLIENTE LIVRO PROPRIO",
         "Coluna 98803 - PRAZO 30 C obtida através do Plano especial 98881 - PLANO VISTA do Cliente 98861 - CLIENTE LIVRO PROPRIO", "",
         "Preço Final: 20,00"},
        {"livro da localidade", 98864, 98862, 98881, "Livro 98803 - LIVRO LOCAL obtido através da Localidade 98870 - LOCALIDADE C",
         "Coluna 98802 - A VISTA C obtida através do Plano 98881 - PLANO VISTA", "", "Preço Final: 29,10"},
        {"livro especial do rca", 98863, 98860, 98881, "Livro especial 98804 - LIVRO RCA obtido através do RCA 98863 - RCA ESPECIAL",
         "Coluna 98802 - A VISTA C obtida através do Plano 98881 - PLANO VISTA", "", "Preço Final: 38,80"},
        {"coluna fora do livro", 98864, 98860, 98882, "Livro 98801 - LIVRO DAS CONSULTAS obtido através do Cliente 98860 - CLIENTE LIVRO EMPRESA",
         "Coluna 98899 - FORA DO LIVRO obtida através do Plano 98882 - PLANO SEM COLUNA",
         "A coluna 98899 utilizada pelo plano não foi encontrada no livro: 98801\r\nOs preços podem aparecer zerados.", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TContextoItemPedido ctx;
        ctx.empresa = kEmpresaConsulta;
        ctx.rca = c.rca;
        ctx.cliente = c.cliente;
        ctx.plano = c.plano;
        ctx.canal = QStringLiteral("TL");
        // The book is resolved by the database function and not written in the table, so the text
        // is compared with what the rule really returns. With representative 98863 it must be
        // 98804 even though customer 98860 has a book for the company.
        ctx.livro = ValorInteiro(SelecionarValor(QStringLiteral("select f_retorna_livro(:0, :1, :2)"), {c.rca, c.cliente, kEmpresaConsulta}));
        // the customer's book agrees with the order's when no representative's book applies
        if (c.rca == 98864) {
            EXPECT_EQ(ctx.livro, ValorInteiro(SelecionarValor(QStringLiteral("select f_livro_do_cliente(:0, :1)"), {c.cliente, kEmpresaConsulta})));
        }
        // The last two arguments are the product and one of its packagings.
        const JustificativaPreco j = JustificarPrecoItem(ctx, 98811, 988111);
        // The group is a single text with CRLF between its lines: the origin of the book, the
        // channel and the price found in the book. The channel line ends in a space, which the
        // comparison includes. The code TL is shown as Telemarketing.
        const QStringList livro = j.livro.split(QStringLiteral("\r\n"));
        EXPECT_EQ(livro.value(0), QString::fromUtf8(c.livro));
        EXPECT_EQ(livro.value(1), QStringLiteral("Canal : Telemarketing. "));
        EXPECT_TRUE(livro.value(2).startsWith(QStringLiteral("Preço obtido no livro: ")));
        EXPECT_EQ(j.coluna.split(QStringLiteral("\r\n")).value(0), QString::fromUtf8(c.coluna));
        // The expected texts hold accents in UTF-8, so they go through fromUtf8; fromLatin1 would
        // turn each accented letter into two characters.
        EXPECT_EQ(j.informacao, QString::fromUtf8(c.informacao));
        EXPECT_TRUE(j.promocao.isEmpty());
        // The case of the column missing from the book leaves the final price empty in the table,
        // and its price is then not compared.
        if (*c.final) { EXPECT_EQ(j.preco, QString::fromUtf8(c.final)); }
        // the book named is the book the order prices with
        EXPECT_TRUE(j.livro.contains(QStringLiteral(" %1 - ").arg(ctx.livro)));
    }
}

// A promotion in force: its own group instead of the column's, and the price it charged.
TEST_F(JustificativaPrecoTest, PromocaoEmVigor)
{
    // Type P makes the item's value of 10 a percentage, as the results below show: 10 % off, not
    // 10 in money.
    ExecutarComando(QStringLiteral("insert into promocao (promcod, promdes, promempparcod, promtipovalor) values (98895, 'PROMO CONSULTA', 9881, 'P')"));
    ExecutarComando(QStringLiteral("insert into promocaoi (promipromcod, promiprocod, promivalor) values (98895, 98811, 10)"));
    TContextoItemPedido ctx;
    ctx.empresa = kEmpresaConsulta;
    ctx.rca = 98864;
    ctx.cliente = 98860;
    ctx.plano = 98881;
    ctx.canal = QStringLiteral("BL");
    ctx.livro = ValorInteiro(SelecionarValor(QStringLiteral("select f_retorna_livro(:0, :1, :2)"), {ctx.rca, ctx.cliente, kEmpresaConsulta}));
    const JustificativaPreco j = JustificarPrecoItem(ctx, 98811, 988116);
    // The price is asked of f_preco directly, apart from the explanation, and formatted in SQL:
    // 135 becomes 135.00 and translate turns the point into a comma, so it can be compared with
    // the dialog's text as it stands.
    const QString cobrado = ValorTexto(SelecionarValor(QStringLiteral("select translate(to_char(fprvlven, 'FM999990.00'), '.', ',') from "
                                                                      "f_preco(:0, :1, :2, :3, 0, '98811', null) where fprembcod = 988116"),
                                                       {ctx.livro, ctx.rca, ctx.cliente, ctx.plano}));
    EXPECT_EQ(cobrado, QStringLiteral("135,00"));   // 150 less 10 %
    // The packaging has multiplier 6, and its 150 is six times the 25 of book 98801. Only the
    // promotion's 10 % is taken off, giving 135,00; the 3 % of the plan's column does not enter.
    EXPECT_EQ(j.promocao, QStringLiteral("Promoção encontrada: 98895 - PROMO CONSULTA\r\nMultiplicador: 6\r\nPerc. Dif. Embalagem: 0,00\r\n"
                                         "Perc. Desc. Promoção: 10,00\r\nPreço obtido na Promoção: 135,00\r\n"));
    EXPECT_TRUE(j.coluna.isEmpty());
    EXPECT_TRUE(j.livro.contains(QStringLiteral("Canal : Balcão. ")));
    EXPECT_EQ(j.preco, QStringLiteral("Preço Final: ") + cobrado);
}

TEST_F(JustificativaPrecoTest, DialogoEscondeGruposVaziosERolaDeOitoLinhas)
{
    TFormDuvida d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Informações sobre o Preço do Produto."));
    d.definirLivro(QStringLiteral("Livro 1 - A\r\nCanal : Balcão. \r\nPreço obtido no livro: 1,00"));
    // Eight lines against the three of the book's text: the first must turn its scroll bar on, the
    // second must leave it off.
    d.definirColuna(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
    d.definirPreco(QStringLiteral("Preço Final: 1,00"));
    // The panels and scroll bars are checked after this call, so it has to follow the setters, and
    // again after each later change of text.
    d.ajustarGrupos();
    // The dialog is never shown, so isVisible would be false for every panel. isHidden tells only
    // whether a panel was hidden explicitly, which is what is being tested.
    EXPECT_FALSE(d.PanelLivro->isHidden());
    EXPECT_TRUE(d.PanelPromocao->isHidden());
    EXPECT_TRUE(d.PanelInfo->isHidden());
    EXPECT_FALSE(d.PanelColuna->isHidden());
    EXPECT_EQ(d.MemoLivro->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(d.MemoCol->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // With the column's text emptied and a notice set, both the notice and the column panel must
    // be showing.
    d.definirColuna(QString());
    d.definirInformacao(QStringLiteral("A coluna 5 utilizada pelo plano não foi encontrada no livro: 1"));
    d.ajustarGrupos();
    EXPECT_FALSE(d.PanelInfo->isHidden());
    EXPECT_FALSE(d.PanelColuna->isHidden());
}

} // namespace
