#include "FaturamentoTeste.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <atomic>
#include <thread>

namespace {

class ConcorrenciaFaturamentoTest : public BaseFaturamento {
protected:
    // Station A runs the statement inside an open transaction; station B (a thread) runs
    // the same and must wait for A; A then commits. B's first column is returned.
    QString corrida(const QString &sql)
    {
        auto a = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        a->iniciarTransacao();
        TConsulta qa(sql, a.get());
        qa.abrir();
        resultadoA = qa.valor(0).toString();
        std::atomic<int> pidB{0};
        QString resultadoB;
        std::thread b([&] {
            auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
            TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
            pid.abrir();
            pidB = pid.valor(0).toInt();
            TConsulta qb(sql, conexao.get());
            qb.abrir();
            resultadoB = qb.valor(0).toString() + QLatin1Char('|') + qb.valor(qb.quantidadeColunas() - 1).toString();
        });
        const bool bloqueado = BancoTeste::aguardarBloqueio(pidB);
        a->confirmarTransacao();
        b.join();
        EXPECT_TRUE(bloqueado) << "B never met A's locks";
        return resultadoB;
    }
    QString resultadoA;
};

TEST_F(ConcorrenciaFaturamentoTest, OMesmoPedidoEmDuasEstacoesViraUmaNota)
{
    CriarPedido(91001, 901);
    const QString b = corrida(QStringLiteral("select * from f_realizar_faturamento(903, 900, 91001, 0, localtimestamp, localtimestamp, 0, 0, 0)"));
    EXPECT_EQ(resultadoA.toInt() > 0, true);
    EXPECT_EQ(b, QStringLiteral("0|Pedido 91001 já faturado."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 2);
}

TEST_F(ConcorrenciaFaturamentoTest, UmaSerieDaNumerosSeguidosEDistintos)
{
    const QString b = corrida(QStringLiteral("select f_elseqserie(900, 9001)"));
    EXPECT_EQ(resultadoA, QStringLiteral("101;1"));
    EXPECT_EQ(b, QStringLiteral("102;1|102;1"));
    // a rolled-back number is handed out again
    auto c = BancoTeste::novaConexao(QStringLiteral("estacao_c"));
    c->iniciarTransacao();
    TConsulta q(QStringLiteral("select f_elseqserie(900, 9001)"), c.get());
    q.abrir();
    EXPECT_EQ(q.valor(0).toString(), QStringLiteral("103;1"));
    c->cancelarTransacao();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9001)"))), QStringLiteral("103;1"));
    // an operation without a series in the company has no number
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(901, 9001)"))), QString());
}

TEST_F(ConcorrenciaFaturamentoTest, DoisCarregamentosDoFaturamentoNaoRepetemNumero)
{
    // the loading insert of the order invoicing, from two stations at once
    const QString b = corrida(QStringLiteral("insert into car (carempparcod, carnum, carsta) select 900, f_proximo_carnum(900), 'MT' returning carnum"));
    EXPECT_EQ(resultadoA, QStringLiteral("1"));
    EXPECT_EQ(b, QStringLiteral("2|2"));
}

} // namespace
