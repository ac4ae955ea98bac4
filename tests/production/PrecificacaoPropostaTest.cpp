// The proposal's product search and pricing: the typed text as a pattern (blanks as "%", the
// column's kind, LIKE's own signs finding themselves), each sold packaging a row with its own
// price and stock, the price from f_preco under the five conditions, the row colours.
#include "PropostaTeste.h"

namespace {

// Searches products under one set of conditions and compares the prices and stocks found with the
// same figures asked of the database directly. The typed text goes through PadraoBuscaProposta
// first, and the pattern it gives is what BuscarProdutosProposta receives together with the index
// of the column. The row colour is checked apart, on rows filled by hand.
class PrecificacaoPropostaTest : public PropostaTeste {
protected:
    TCondicoesProposta condicoes() const
    {
        // Company 1 is also written out in the SQL of the tests below, so a change here has to be
        // made there too.
        TCondicoesProposta c;
        c.empresa = Empresa;
        c.livro = 1;
        c.vendedor = 3;
        c.cliente = Cliente();
        c.plano = Plano();
        c.cobranca = Cobranca();
        return c;
    }
};

TEST_F(PrecificacaoPropostaTest, PadraoDoTextoDigitado)
{
    // Text is upper-cased and found anywhere in the column, while a number is found by its
    // beginning and has its comma turned into a point. A typed "%" becomes "\%" before the closing
    // "%" is added, and empty text gives a single "%".
    const struct {
        const char *digitado;
        bool texto;
        const char *padrao;
    } casos[] = {
        {"ARROZ T", true, "%ARROZ%T%"},
        {"arroz", true, "%ARROZ%"},
        {"1,5", false, "1.5%"},
        {"", true, "%"},
        {"D'OURO 100%", true, "%D'OURO%100\\%%"},
        {"A_B", true, "%A\\_B%"},
    };
    for (const auto &c : casos) EXPECT_EQ(PadraoBuscaProposta(QString::fromLatin1(c.digitado), c.texto), QString::fromLatin1(c.padrao)) << c.digitado;
}

TEST_F(PrecificacaoPropostaTest, CaixaEUnidadeSaoDuasLinhasComPrecoEEstoqueProprios)
{
    // 90125 is sold by the unit and by the box of 12
    const int codigo = IndiceColunaBuscaProposta(QStringLiteral("procod"));
    const auto linhas = BuscarProdutosProposta(condicoes(), codigo, PadraoBuscaProposta(QStringLiteral("90125"), false));
    // Two rows for one product code, one for each packaging on sale; the loop then checks each
    // against its own uvecod.
    ASSERT_EQ(linhas.size(), 2u);
    const TCondicoesProposta c = condicoes();
    for (const TLinhaBuscaProposta &l : linhas) {
        EXPECT_EQ(l.procod, 90125);
        ASSERT_TRUE(l.temPreco);
        // f_preco answers for the product, and fprembcod picks the packaging of this row.
        const Decimal preco = ValorDecimal(SelecionarValor(
            QStringLiteral("select round(fprvlven, 2) from f_preco(1, :0, :1, :2, :3, '90125', null) where fprembcod = :4"),
            {c.vendedor, c.cliente, c.plano, c.cobranca, l.uvecod}));
        EXPECT_EQ(l.vlven, preco) << l.uvedes.toStdString();
        // Free stock is counted in whole packagings after taking off what is reserved, blocked,
        // pending or in divergence: 30 free units would be 2 boxes of 12.
        const Decimal estoque = ValorDecimal(SelecionarValor(
            QStringLiteral("select trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/uvemult) from est join uve on uveprocod = estprocod "
                           "where estempparcod = 1 and estprocod = 90125 and uvecod = :0"),
            l.uvecod));
        EXPECT_EQ(l.estdisp, estoque) << l.uvedes.toStdString();
    }
    // The two rows must also differ from each other, or one packaging's figures repeated could go
    // unnoticed.
    EXPECT_NE(linhas[0].vlven, linhas[1].vlven);
    EXPECT_NE(linhas[0].estdisp, linhas[1].estdisp);
}

TEST_F(PrecificacaoPropostaTest, TextoComAspasEPorcentoAchaASiMesmo)
{
    // 97302 is the near miss, with a blank for the apostrophe and 1000 for "100%"; it has to stay
    // out of the result. The doubled quote is SQL's way of writing one inside a literal.
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proembmaster) values (97301, 'BISCOITO D''OURO 100% INTEGRAL', 1), "
                                   "(97302, 'BISCOITO D OURO 1000 INTEGRAL', 1) on conflict do nothing"));
    for (int p : {97301, 97302}) {
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedispven) "
                                       "values (:0, nextval('uve_uvecod_seq'), 'UNIDADE', 'P', 'UN', 1, 'S')"),
                        p);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) values (1, :0, 10) on conflict do nothing"), p);
    }
    const int produto = IndiceColunaBuscaProposta(QStringLiteral("prodes"));
    const auto linhas = BuscarProdutosProposta(condicoes(), produto, PadraoBuscaProposta(QStringLiteral("D'OURO 100%"), true));
    ASSERT_EQ(linhas.size(), 1u);
    // The row found is the one with the literal apostrophe and percent sign.
    EXPECT_EQ(linhas[0].procod, 97301);
    EXPECT_FALSE(linhas[0].temPreco);   // not in the price book: no price
    // the dialog's first list (the description's first 30 characters, "%")
    EXPECT_EQ(BuscarProdutosProposta(condicoes(), -1, QStringLiteral("%")).size(), 50u);
    // a price column is searched on the priced rows
    const auto arroz = BuscarProdutosProposta(condicoes(), IndiceColunaBuscaProposta(QStringLiteral("procod")), QStringLiteral("90101%"));
    ASSERT_FALSE(arroz.empty());
    // The price is taken from a real row, so that the search by price has at least that one to
    // find. It is turned to a comma below, as a user would type it.
    const QString preco = arroz[0].vlven.paraTexto(2);
    const auto porPreco = BuscarProdutosProposta(condicoes(), IndiceColunaBuscaProposta(QStringLiteral("vlven")),
                                                 PadraoBuscaProposta(QString(preco).replace(u'.', u','), false));
    ASSERT_FALSE(porPreco.empty());
    // A number's pattern fixes the beginning of the column's text, hence the comparison by prefix.
    for (const auto &l : porPreco) EXPECT_TRUE(l.vlven.paraTexto(2).startsWith(preco)) << l.procod;
}

TEST_F(PrecificacaoPropostaTest, CorDaLinhaPelaPrimeiraRegra)
{
    // The rows go down the order of precedence: stock, promotion, campaign, gift, flexible
    // discount. The first row meets three rules at once and takes the first. Campaign 3 shows that
    // the value need not be 1, and a percdesc of 0.9 is too small to colour the row where 5.5
    // does.
    const struct {
        const char *estoque;
        int promocao, campanha, brinde;
        const char *flex;
        CorBuscaProposta esperada;
    } casos[] = {
        {"0", 1, 1, 0, "0", CorBuscaProposta::SemEstoque},   // no stock, a promotion and a campaign: maroon
        {"5", 1, 1, 0, "0", CorBuscaProposta::Promocao},
        {"5", 0, 3, 0, "0", CorBuscaProposta::Campanha},
        {"5", 0, 0, 1, "0", CorBuscaProposta::Brinde},
        {"5", 0, 0, 0, "5.5", CorBuscaProposta::Flexivel},
        {"5", 0, 0, 0, "0.9", CorBuscaProposta::Normal},
    };
    for (const auto &c : casos) {
        // A new row for each case, so that nothing set by the previous one stays behind.
        TLinhaBuscaProposta l;
        l.estdisp = Decimal::deTexto(QString::fromLatin1(c.estoque));
        l.promocao = c.promocao;
        l.campanha = c.campanha;
        l.brinde = c.brinde;
        l.percdesc = Decimal::deTexto(QString::fromLatin1(c.flex));
        EXPECT_EQ(CorLinhaBuscaProposta(l), c.esperada) << c.estoque << ' ' << c.promocao << ' ' << c.flex;
    }
}

} // namespace
