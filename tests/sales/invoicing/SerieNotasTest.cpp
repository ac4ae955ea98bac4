#include "FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/invoicing/SerieNotas.h"

namespace {

class SerieNotasTest : public BaseFaturamento {};

TEST_F(SerieNotasTest, OperacoesRecusadasEAceitas)
{
    TSerieNotas s = LerSerieNotas(Empresa, 9001);
    struct Caso {
        const char *codigo, *cpf, *erro;
    } const casos[] = {
        {"", "S", "Informe o código da operação."},
        {"abc", "S", "Informe o código da operação."},
        {"9001", " ", "Informe se o cliente é CPF."},
        {"777", "S", "Operação fiscal não cadastrada."},
    };
    for (const Caso &c : casos) {
        try {
            AdicionarOperacaoSerie(s, QString::fromLatin1(c.codigo), QString::fromLatin1(c.cpf));
            ADD_FAILURE() << c.codigo << " aceito";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.erro)) << c.codigo;
        }
    }
    ASSERT_EQ(s.operacoes.size(), 1);
    // leading zeros dropped; a listed operation has its answer changed
    AdicionarOperacaoSerie(s, QStringLiteral("09001"), QStringLiteral("s"));
    ASSERT_EQ(s.operacoes.size(), 1);
    EXPECT_EQ(s.operacoes.first().vendeCpf, QStringLiteral("S"));
}

TEST_F(SerieNotasTest, SerieGravadaEhAQueANumeracaoUsa)
{
    ExecutarComando(QStringLiteral("insert into lay (laycod, laydes) values (9002, 'CUPOM')"));
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp) values (9002, 'VENDA BALCAO', 'S', 'A', 'NF')"));
    TSerieNotas s;
    s.empresa = Empresa;
    s.numero = 500;
    s.serie = QStringLiteral("2");
    AdicionarOperacaoSerie(s, QStringLiteral("9002"), QStringLiteral("S"));
    // the layout is chosen, never 0
    try {
        GravarSerieNotas(s);
        ADD_FAILURE() << "sem layout";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Informe o layout da série."));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from el where elempparcod = 900 and ellaycod = 0")), 0);

    s.layout = 9002;
    // the sale operation moves from layout 9001 to this series
    AdicionarOperacaoSerie(s, QStringLiteral("9001"), QStringLiteral("N"));
    GravarSerieNotas(s);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9002)"))), QStringLiteral("501;2"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9001)"))), QStringLiteral("502;2"));
    const TSerieNotas lida = LerSerieNotas(Empresa, 9002);
    EXPECT_EQ(lida.numero, 502);
    ASSERT_EQ(lida.operacoes.size(), 2);
    EXPECT_EQ(lida.operacoes[1].descricao, QStringLiteral("VENDA BALCAO"));
    EXPECT_EQ(lida.operacoes[1].vendeCpf, QStringLiteral("S"));

    // an operation left out of the list leaves the series
    s.operacoes.removeLast();
    GravarSerieNotas(s);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(900, 9001)"))), QString());
}

TEST_F(SerieNotasTest, PesquisaNaoEsperaUmFaturamentoComNumeroTomado)
{
    auto outra = BancoTeste::novaConexao(QStringLiteral("faturando"));
    outra->iniciarTransacao();
    TConsulta numero(QStringLiteral("select f_elseqserie(900, 9001)"), outra.get());
    numero.abrir();
    EXPECT_EQ(numero.valor(0).toString(), QStringLiteral("101;1"));
    const QList<TSerieEncontrada> achadas = PesquisarSeriesNotas(Empresa, QStringLiteral("10"));
    ASSERT_EQ(achadas.size(), 1);
    EXPECT_EQ(achadas.first().numero, 100);   // the run's number is not yet committed
    EXPECT_EQ(LerSerieNotas(Empresa, 9001).operacoes.size(), 1);
    outra->cancelarTransacao();
}

} // namespace
