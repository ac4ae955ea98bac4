// Each company's own number series for purchase orders, titles and sales orders: created with
// the company row in its transaction, starting at 1, never mixing two companies' numbers.
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "registers/parties/people/SequenciasEmpresa.h"
#include "support/BancoTeste.h"

namespace {

class SequenciasEmpresaTest : public TesteComBanco {
protected:
    // A company row made as any program would: the series come with it.
    static void criarEmpresa(int codigo)
    {
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (:0, 'EMPRESA DE TESTE') on conflict do nothing"), codigo);
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (:0)"), codigo);
    }
    static bool existe(const QString &sequencia)
    {
        return ExisteRegistro(QStringLiteral("select 1 where to_regclass(:0) is not null"), sequencia);
    }
};

TEST(NomeSequenciaEmpresaTest, SoDoCodigoNumerico)
{
    EXPECT_EQ(NomeSequenciaEmpresa(TSerieEmpresa::PedidoCompra, 123439), QStringLiteral("seq_pc123439"));
    EXPECT_EQ(NomeSequenciaEmpresa(TSerieEmpresa::Titulo, 123439), QStringLiteral("seq_cpr123439"));
    EXPECT_EQ(NomeSequenciaEmpresa(TSerieEmpresa::PedidoVenda, 7), QStringLiteral("seq_pv7"));
    EXPECT_EQ(NomesSequenciasEmpresa(5), (QStringList{QStringLiteral("seq_pc5"), QStringLiteral("seq_cpr5"), QStringLiteral("seq_pv5")}));
    for (int invalido : {0, -1, -123439}) {
        SCOPED_TRACE(invalido);
        EXPECT_THROW(NomeSequenciaEmpresa(TSerieEmpresa::PedidoVenda, invalido), Excecao);
    }
}

TEST_F(SequenciasEmpresaTest, NovaEmpresaComecaEmUmESemMisturar)
{
    criarEmpresa(123439);
    criarEmpresa(123447);
    EXPECT_TRUE(SequenciasEmpresaExistem(123439));
    EXPECT_TRUE(SequenciasEmpresaExistem(123447));
    for (TSerieEmpresa serie : {TSerieEmpresa::PedidoCompra, TSerieEmpresa::Titulo, TSerieEmpresa::PedidoVenda}) {
        EXPECT_EQ(ProximoNumeroEmpresa(serie, 123439), 1);
        EXPECT_EQ(ProximoNumeroEmpresa(serie, 123439), 2);
        // the other company's series is untouched by the first one's numbers
        EXPECT_EQ(ProximoNumeroEmpresa(serie, 123447), 1);
        EXPECT_EQ(ProximoNumeroEmpresa(serie, 123439), 3);
    }
    // creating again changes nothing: the numbers go on
    CriarSequenciasEmpresa(123439);
    EXPECT_EQ(ProximoNumeroEmpresa(TSerieEmpresa::PedidoVenda, 123439), 4);
}

TEST_F(SequenciasEmpresaTest, SeriesNaMesmaTransacaoDaEmpresa)
{
    const int dono = 1;
    TControleTransacao::IniciarTransacao(&dono);
    criarEmpresa(9017);
    EXPECT_TRUE(SequenciasEmpresaExistem(9017));
    TControleTransacao::CancelarTransacao(&dono);
    // the company is gone and so are its series
    EXPECT_FALSE(ExisteRegistro(QStringLiteral("select empparcod from emp where empparcod = 9017")));
    for (const QString &s : NomesSequenciasEmpresa(9017)) EXPECT_FALSE(existe(s)) << s.toStdString();
    EXPECT_THROW(ProximoNumeroEmpresa(TSerieEmpresa::Titulo, 9017), Excecao);
    try {
        ProximoNumeroEmpresa(TSerieEmpresa::Titulo, 9017);
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A empresa 9017 não possui a sequência de numeração \"seq_cpr9017\"."));
    }
}

TEST_F(SequenciasEmpresaTest, SerieRecriadaContinuaAposOsNumerosDaEmpresa)
{
    criarEmpresa(9025);
    // orders of this company and of another one exist, but the series was lost
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod) values (904101, 9025), (904157, 9025), (904900, 1)"));
    ExecutarComando(QStringLiteral("drop sequence seq_pv9025"));
    CriarSequenciasEmpresa(9025);
    EXPECT_EQ(ProximoNumeroEmpresa(TSerieEmpresa::PedidoVenda, 9025), 904158) << "never a number the company already used";
    EXPECT_EQ(ProximoNumeroEmpresa(TSerieEmpresa::PedidoCompra, 9025), 1);
}

} // namespace
