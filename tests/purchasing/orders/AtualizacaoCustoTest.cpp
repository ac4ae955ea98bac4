// The cost update without its window: what is refused before any call, and what the server
// function rewrites (the stock row's real cost and the period's entry items) and answers.
#include "purchasing/orders/AtualizacaoCusto.h"

#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "ValoresPedidoCompra.h"

namespace {

// Sets up one company with a stocked product at cost 8 and a product without a stock row. Four
// invoices hold one item each of the stocked product, and three of them differ from the first in
// one respect: date, operation or status.
class AtualizacaoCustoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Items are deleted before their invoices and stock before products. The atualizacao_custo
        // rows of the company are cleared too, since a test below counts them exactly. The
        // operations may already exist, so their nature is overwritten instead of being left as
        // found.
        for (const char *sql : {
                 "delete from nfi where nfinfcod between 992001 and 992009", "delete from nf where nfcod between 992001 and 992009",
                 "delete from atualizacao_custo where acempparcod = 9200", "delete from est where estempparcod = 9200",
                 "delete from pro where procod in (92001, 92002)",
                 "insert into par (parcod, pardes) values (9200, 'EMPRESA CUSTO'), (9220, 'CUSTOS') on conflict do nothing",
                 "insert into emp (empparcod) values (9200) on conflict do nothing",
                 "insert into opnf (opnfcod, opnfnat, opnftopnfcod) values (9201, 'E', 'CO'), (9202, 'S', 'VE') "
                 "on conflict (opnfcod) do update set opnfnat = excluded.opnfnat",
                 "insert into pro (procod, prodes) values (92001, 'PRODUTO CUSTO'), (92002, 'SEM ESTOQUE')",
                 "insert into est (estempparcod, estprocod, estcustoreal) values (9200, 92001, 8)",
                 "insert into nf (nfcod, nfempparcod, nfopnfcod, nfsta, nfdtemi) values "
                 "(992001, 9200, 9201, 'SA', date '2026-03-10'), (992002, 9200, 9201, 'SA', date '2026-04-10'), "
                 "(992003, 9200, 9202, 'FT', date '2026-03-10'), (992004, 9200, 9201, 'EX', date '2026-03-10')",
                 "insert into nfi (nfinfcod, nfiprocod, nfiqtde, nficustoreal) select n, 92001, 1, 8 from generate_series(992001, 992004) n"})
            ExecutarComando(QString::fromUtf8(sql));
        // The update's parameters carry neither company nor user. The row checked later under 9200
        // and 9220 depends on these two globals, so they must be set before the call.
        EmpresaAtual = 9200;
        ParceiroUsuarioLogado = 9220;
    }
    // Both globals outlive the fixture, so they go back to 0 to keep this company and user from
    // reaching the next test.
    void TearDown() override
    {
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
};

TEST_F(AtualizacaoCustoTest, RecusasAntesDaChamada)
{
    // The first case has a good cost, so only the product can be refused. Zero and negative costs
    // are refused alike, while 0.0001, one unit in the fourth decimal, is accepted and answers
    // Nenhum.
    const struct {
        int produto;
        const char *custo;
        TCampoAtualizacaoCusto campo;
        const char *mensagem;
    } casos[] = {
        {0, "10", TCampoAtualizacaoCusto::Produto, "Informe o produto que será atualizado."},
        {92001, "0", TCampoAtualizacaoCusto::Custo, "Informe um custo válido."},
        {92001, "-1", TCampoAtualizacaoCusto::Custo, "Informe um custo válido."},
        {92001, "0.0001", TCampoAtualizacaoCusto::Nenhum, ""},
    };
    for (const auto &c : casos) {
        // Both dates are left null, and the last case still passes: the check does not ask for a
        // period.
        const TRecusaAtualizacaoCusto r = ConferirAtualizacaoCusto({c.produto, D(c.custo), {}, {}});
        EXPECT_EQ(r.campo, c.campo) << c.custo;
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
    }
}

TEST_F(AtualizacaoCustoTest, ReescreveCustoEItensDeEntradaDoPeriodo)
{
    // The cost has five decimals and is kept with four: 9.87654 becomes 9.8765. The fifth digit is
    // 4, so rounding and cutting give the same result here.
    const TRetornoAtualizacaoCusto r = ExecutarAtualizacaoCusto({92001, D("9.87654"), QDate(2026, 3, 1), QDate(2026, 3, 31)});
    EXPECT_GT(r.codigo, 0);
    // The text gives the cost before and after. The later call in this test starts from 9.8765,
    // which shows that the old cost is read from what the previous update stored.
    EXPECT_EQ(r.texto(), QStringLiteral("Custo real do produto 92001 alterado de 8.0000 para 9.8765. Itens de entrada atualizados no período: 1."));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select estcustoreal::numeric(15,4) from est where estempparcod = 9200 and estprocod = 92001"))),
              QStringLiteral("9.8765"));
    // the entry of March only: not April's, not the sale, not the excluded entry
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfinfcod || '=' || nficustoreal::numeric(15,4), ' ' order by nfinfcod) "
                                                        "from nfi where nfinfcod between 992001 and 992004"))),
              QStringLiteral("992001=9.8765 992002=8.0000 992003=8.0000 992004=8.0000"));
    // Each condition ties the record to this call: company and user from the session, one item
    // rewritten, and the start date asked for. It is read before the next update, which uses
    // another start date.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from atualizacao_custo where acempparcod = 9200 and acprocod = 92001 and acfunparcod = 9220 "
                                    "and acitens = 1 and acdtinicial = date '2026-03-01'")),
              1);
    // a start after the end goes as it is: nothing in the period
    EXPECT_EQ(ExecutarAtualizacaoCusto({92001, D("5"), QDate(2026, 4, 30), QDate(2026, 4, 1)}).texto(),
              QStringLiteral("Custo real do produto 92001 alterado de 9.8765 para 5.0000. Itens de entrada atualizados no período: 0."));
    // Product 92002 exists but has no stock row in the company. The call does not throw; it
    // answers code 0, and texto() then gives a fixed error text, so a caller has to look at the
    // code to know that nothing was updated.
    const TRetornoAtualizacaoCusto semEstoque = ExecutarAtualizacaoCusto({92002, D("5"), QDate(2026, 3, 1), QDate(2026, 3, 31)});
    EXPECT_EQ(semEstoque.codigo, 0);
    EXPECT_EQ(semEstoque.texto(), QStringLiteral("Erro - Sem mensagem de retorno"));
}

} // namespace
