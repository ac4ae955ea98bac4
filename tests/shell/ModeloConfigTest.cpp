/*
 * Checks that ModeloConfig reads single settings from the conf row of the company in the global
 * EmpresaAtual, so assigning that variable is enough to switch companies between reads.
 */
#include "BaseLogin.h"

#include "framework/core/Excecao.h"
#include "shell/ModeloConfig.h"

namespace {

class ModeloConfigTest : public BaseLogin {};

TEST_F(ModeloConfigTest, UmValorDaEmpresaLogada)
{
    ExecutarComando(QStringLiteral("update conf set confbloqmotefetpend = 3, confcarregpvsta = 'F', confdifcustoentrada = 2.5,"
                                   " confusaratualizentrada = 'S', confusaratualizprecofuturo = 'N' where confempparcod = 11"));
    EmpresaAtual = 11;
    EXPECT_EQ(ModeloConfig::BloqueioMotoristaEfetivacaoPendente(), 3);
    EXPECT_EQ(ModeloConfig::StatusPedidoCarregamento(), QStringLiteral("F"));
    EXPECT_EQ(ModeloConfig::DiferencaCustoEntrada(), Decimal::deTexto(u"2.5"));
    EXPECT_TRUE(ModeloConfig::UsaAtualizacaoEntrada());
    EXPECT_FALSE(ModeloConfig::UsaAtualizacaoPrecoFuturo());
    EXPECT_EQ(ModeloConfig::LerValor(QStringLiteral("conflayoutrom")).toInt(), 3);
    // An empty column name yields an invalid value, whereas an unknown one throws.
    EXPECT_FALSE(ModeloConfig::LerValor(QString()).isValid());

    // a company without a settings row reads the empty values
    EmpresaAtual = 99;
    EXPECT_EQ(ModeloConfig::BloqueioMotoristaEfetivacaoPendente(), 0);
    EXPECT_EQ(ModeloConfig::StatusPedidoCarregamento(), QString());
    EXPECT_TRUE(ModeloConfig::DiferencaCustoEntrada().ehZero());
    EXPECT_FALSE(ModeloConfig::UsaAtualizacaoEntrada());
}

// The column name becomes part of a query, so names that are not known columns are refused, and so
// is a password column.
TEST_F(ModeloConfigTest, SoColunasConhecidasESemSenhas)
{
    EmpresaAtual = 11;
    for (const char *coluna : {"confmenu from conf; delete from conf; select confmenu", "nao_existe", "conf_regua_email_senha"})
        EXPECT_THROW(ModeloConfig::LerValor(QString::fromLatin1(coluna)), Excecao) << coluna;
    // Both company rows remain, so the delete carried in the first name never ran.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from conf"))), 2);
}

} // namespace
