// The cashier's invoice takes its stock rows through the company's stock gate, one invoice at a
// time, and lets it go once it holds them all. An invoice that fails while it waits for a row
// (another station holds it past the lock timeout) leaves the gate free for the next cashier and
// nothing written; the same order is invoiced on the next try.
#include "FaturamentoCaixaFixture.h"
#include "framework/db/Consulta.h"

namespace {

using PortaoEstoqueCaixaTest = FaturamentoCaixaFixture;

bool PortaoLivreParaOutraEstacao()
{
    auto outra = BancoTeste::novaConexao(QStringLiteral("terceira_estacao"));
    TConsulta tenta(QStringLiteral("select pg_try_advisory_lock(hashtext('est.portao'), 7850)"), outra.get());
    tenta.abrir();
    return tenta.valor(0).toBool();
}

TEST_F(PortaoEstoqueCaixaTest, NotaQueFalhaEsperandoSuaLinhaSoltaOPortao)
{
    const int balcao = Pedido("MP", 7950, 2);
    TPedidoCaixa p;
    p.pedido = balcao;
    p.empresa = 7850;
    {
        auto estacao = BancoTeste::novaConexao(QStringLiteral("outra_estacao"));
        estacao->iniciarTransacao();
        TConsulta prende(QStringLiteral("select 1 from est where estempparcod = 7850 and estprocod = 7950 for update"), estacao.get());
        prende.abrir();
        ExecutarComando(QStringLiteral("set lock_timeout = '150ms'"));
        EXPECT_THROW(FaturarPedidoNoServidor(p), Excecao);
        ExecutarComando(QStringLiteral("reset lock_timeout"));
        // nothing of the invoice stands, and the gate is free while the other station still
        // holds the row
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = :0"), balcao), 0);
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), balcao)), QStringLiteral("MP"));
        EXPECT_TRUE(PortaoLivreParaOutraEstacao());
        estacao->cancelarTransacao();
    }
    const ResultadoFaturamentoCaixa r = FaturarPedidoNoServidor(p);
    EXPECT_GT(r.notaFiscal, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = :0"), balcao), 1);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), balcao)), QStringLiteral("FT"));
    EXPECT_TRUE(PortaoLivreParaOutraEstacao());
    // the stock and the reservation moved once, in the invoice's one write of the row
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estqtde from est where estempparcod = 7850 and estprocod = 7950"))), Decimal(98));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvdoccod = :0 and estmvrotina = 'FATURAMENTO'"), r.notaFiscal), 1);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estmvestqtde from estmv where estmvdoccod = :0 and estmvrotina = 'FATURAMENTO'"),
                                           r.notaFiscal)),
              Decimal(100));
}

// While an invoice of a product is in course (it holds that product's mark of an invoice,
// before and after its gate), the company's recompute after a commit leaves the product and its
// marks to a later call and recomputes the others; once the invoice ends, the next call does it.
TEST_F(PortaoEstoqueCaixaTest, RecalculoDaEmpresaDeixaOsProdutosDeUmaNotaEmCurso)
{
    ExecutarComando(QStringLiteral("select f_corrige_res(7850)"));
    ExecutarComando(QStringLiteral("update est set estqtderes = 0 where estempparcod = 7850"));
    ExecutarComando(QStringLiteral("insert into est_reserva_pendente (erpempparcod, erpprocod) values (7850, 7950), (7850, 7951)"));
    const int reservando = Pedido("AA", 7950, 4);
    const int outro = Pedido("AA", 7951, 3);
    auto nota = BancoTeste::novaConexao(QStringLiteral("estacao_nota"));
    nota->iniciarTransacao();
    TConsulta emCurso(QStringLiteral("select pg_advisory_xact_lock_shared((7850::bigint << 32) | 7950)"), nota.get());
    emCurso.abrir();
    ExecutarComando(QStringLiteral("select f_tratar_reserva(7850)"));
    EXPECT_EQ(Reservado(7951), Decimal(3));
    EXPECT_EQ(Reservado(7950), Decimal(0));
    EXPECT_GT(Contar(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = 7850 and erpprocod = 7950")), 0);
    nota->cancelarTransacao();
    ExecutarComando(QStringLiteral("select f_tratar_reserva(7850)"));
    EXPECT_EQ(Reservado(7950), Decimal(4));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = 7850")), 0);
    ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvcod in (:0, :1)"), {reservando, outro});
}

} // namespace
