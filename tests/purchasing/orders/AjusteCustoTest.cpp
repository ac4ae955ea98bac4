// The cost adjustment's apply without its window: the changed rows written in one
// transaction, unchanged and empty costs never written, and a cost changed meanwhile by
// another connection refusing the whole apply.
#include "purchasing/orders/AjusteCusto.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "support/BancoTeste.h"
#include "ValoresPedidoCompra.h"

namespace {

// Gives the tests three products in company 9400 and the first of them again in 9401, so a row is
// known only by company and product together.
class AjusteCustoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Old stock rows go before their products, and the new ones come last because they name
        // both a company and a product. Companies are not deleted, hence the on conflict clauses.
        for (const char *sql : {
                 "delete from est where estempparcod in (9400, 9401)", "delete from pro where procod between 94001 and 94003",
                 "insert into par (parcod, pardes) values (9400, 'EMPRESA AJUSTE CUSTO'), (9401, 'FILIAL AJUSTE CUSTO') on conflict do nothing",
                 "insert into emp (empparcod) values (9400), (9401) on conflict do nothing",
                 "insert into pro (procod, prodes) values (94001, 'UM'), (94002, 'DOIS'), (94003, 'TRES')",
                 "insert into est (estempparcod, estprocod, estcustoreal, estcustocompra) values "
                 "(9400, 94001, 1, 2), (9400, 94002, 3, 4), (9400, 94003, 5, 6), (9401, 94001, 7, 8)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // Each line holds product, company, the real and purchase costs read at selection, then the
    // two typed costs, where nullopt is a box left empty. The costs read must equal those SetUp
    // stores, or the apply refuses the lines.
    static QList<TLinhaAjusteCusto> Linhas()
    {
        return {{94001, 9400, D("1"), D("2"), D("1.5"), std::nullopt},
                {94002, 9400, D("3"), D("4"), std::nullopt, D("4.25")},
                {94003, 9400, D("5"), D("6"), D("5"), D("6")},          // typed as they are: unchanged
                {94001, 9401, D("7"), D("8"), D("7.1"), D("8.2")}};
    }
    // Puts the stock rows in one string in a fixed order, with two decimals, so a single
    // comparison also shows rows that should not have moved.
    static QString Custos()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(estempparcod || ':' || estprocod || '=' || estcustoreal::numeric(15,2) || '/' || estcustocompra::numeric(15,2), ' ' "
            "order by estempparcod, estprocod) from est where estempparcod in (9400, 9401)")));
    }
};

TEST_F(AjusteCustoTest, AplicaAsLinhasAlteradasNumaTransacao)
{
    const QList<TLinhaAjusteCusto> l = Linhas();
    // One typed cost that differs is enough to mark a line as changed. The third line has both
    // costs typed but equal to the old ones, so having a value is not the test.
    EXPECT_EQ(QList<bool>({l[0].alterado(), l[1].alterado(), l[2].alterado(), l[3].alterado()}), QList<bool>({true, true, false, true}));
    EXPECT_EQ(AplicarAjusteCusto(l, this), 3);
    // An empty cost keeps what is stored: 94001 in 9400 goes from 1/2 to 1.50/2.00.
    EXPECT_EQ(Custos(), QStringLiteral("9400:94001=1.50/2.00 9400:94002=3.00/4.25 9400:94003=5.00/6.00 9401:94001=7.10/8.20"));
}

TEST_F(AjusteCustoTest, CustoMudadoPorOutraConexaoRecusaTudo)
{
    auto outra = BancoTeste::novaConexao(QStringLiteral("outro_usuario"));
    {
        // The lines still say 8 for this purchase cost, so from here they are out of date for
        // company 9401 only.
        TConsulta q(QStringLiteral("update est set estcustocompra = 9 where estempparcod = 9401 and estprocod = 94001"), outra.get());
        q.executar();
    }
    try {
        AplicarAjusteCusto(Linhas(), this);
        // ADD_FAILURE records the failure without throwing, so the catch below cannot swallow it.
        // Without it, an apply that went through would skip the message check.
        ADD_FAILURE() << "aplicou";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Ajuste Cancelado! Os custos destes produtos foram alterados por outro usuário depois da "
                                               "seleção: 94001.\r\nSelecione os produtos novamente."));
    }
    // The 9400 lines had no conflict and still keep their old costs. The 9.00 is the other
    // connection's value, and the real cost stays 7.00, not the typed 7.10.
    EXPECT_EQ(Custos(), QStringLiteral("9400:94001=1.00/2.00 9400:94002=3.00/4.00 9400:94003=5.00/6.00 9401:94001=7.00/9.00"));
}

} // namespace
