// The stock expressions the queries embed: free for sale in packagings, in base units, and
// without the pending quantity, over the real est and uve rows.
#include "framework/business/ExpressoesEstoque.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "support/BancoTeste.h"

namespace {

class ExpressoesEstoqueTest : public TesteComBanco {};

TEST_F(ExpressoesEstoqueTest, LivreParaVendaDisponivelESemPendente)
{
    // These rows give the expected numbers: 100 - 10 - 5 - 20 - 1 = 64 base units free, or 84
    // without subtracting the pending 20. On conflict the quantities are set again, so a stock row
    // already there cannot change the results.
    for (const QString &sql : {QStringLiteral("insert into pro (procod, prodes) values (99401, 'PRODUTO EXPRESSOES') on conflict do nothing"),
                   QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uvemult) values (99401, 1, 'CX', 6), (99401, 2, 'ZERO', 0) on conflict do nothing"),
                   QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes, estqtdebloq, estqtdepend, estqtdediverg) "
                                  "values (1, 99401, 100, 10, 5, 20, 1) on conflict (estempparcod, estprocod) do update set estqtde = 100, "
                                  "estqtderes = 10, estqtdebloq = 5, estqtdepend = 20, estqtdediverg = 1")})
        ExecutarComando(sql);
    // Puts the expression into a real select in which e is the stock row and u the packaging, the
    // aliases the expressions are built with. The packaging code is bound as :0.
    const auto valor = [](const QString &expressao, int embalagem) {
        return ValorDecimal(SelecionarValor(QStringLiteral("select ") + expressao
                                                + QStringLiteral(" from est e join uve u on u.uveprocod = e.estprocod where e.estprocod = 99401 "
                                                                 "and e.estempparcod = 1 and u.uvecod = :0"),
                                            embalagem));
    };
    // Packaging 1 holds 6 units: 64 / 6 = 10.667, truncated to 10. Packaging 2 has a multiplier of
    // 0: the plain expression gives null, seen here as -1, while the one without nulls gives 64,
    // as if the multiplier were 1.
    const struct {
        QString expressao;
        int embalagem;
        const char *esperado;
    } casos[] = {{QStringLiteral("trunc(") + ExpressaoEstoqueVenda(QStringLiteral("e"), QStringLiteral("u")) + u')', 1, "10"},
                 {ExpressaoEstoqueDisponivel(QStringLiteral("e")), 1, "64"},
                 {ExpressaoEstoqueSemPendente(QStringLiteral("e")), 1, "84"},
                 {QStringLiteral("coalesce(") + ExpressaoEstoqueVenda(QStringLiteral("e"), QStringLiteral("u")) + QStringLiteral(", -1)"), 2, "-1"},
                 {ExpressaoEstoqueVendaSemNulos(QStringLiteral("e"), QStringLiteral("u")), 2, "64"},
                 {QStringLiteral("round(") + ExpressaoEstoqueVendaSemNulos(QStringLiteral("e"), QStringLiteral("u")) + QStringLiteral(", 3)"), 1, "10.667"}};
    for (const auto &c : casos) EXPECT_EQ(valor(c.expressao, c.embalagem), Decimal::deTexto(QString::fromLatin1(c.esperado))) << c.expressao.toStdString();
    // a product with no stock row (an outer join) counts 0, never null
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select ") + ExpressaoEstoqueVendaSemNulos(QStringLiteral("e"), QStringLiteral("u"))
                                           + QStringLiteral(" from uve u left join est e on false where u.uveprocod = 99401 and u.uvecod = 1"))),
              Decimal(0));
    // Called without an alias, the expression uses bare column names, for queries where est needs
    // no prefix.
    EXPECT_TRUE(ExpressaoEstoqueDisponivel().startsWith(QStringLiteral("((estqtde - estqtderes")));
    // The alias becomes part of the SQL text, so one that is not a plain name makes the function
    // throw before any query is built.
    EXPECT_THROW(ExpressaoEstoqueVenda(QStringLiteral("e; drop table est"), QStringLiteral("u")), Excecao);
}

} // namespace
