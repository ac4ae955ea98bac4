/*
 * Checks the conversion of typed text to a value and the session data that depend on the current
 * company and the logged login. The conversion needs no database. The other tests look up rows of
 * par and usu through the globals, which the fixture clears again afterwards.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/session/NomeEmpresa.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "support/BancoTeste.h"

#include <gtest/gtest.h>

namespace {

TEST(TextoParaValorTest, SoDigitosVirgulaESinal)
{
    struct Caso {
        const char *texto;
        const char *valor;
    };
    // Letters, blanks, "$" and points are dropped and the comma becomes the decimal point: "R$
    // 1.234,56" leaves 1234,56 and gives 1234.56. A second comma, or a minus that is not the first
    // sign left, makes the whole text 0.
    const Caso casos[] = {
        {"R$ 1.234,56", "1234.56"}, {"-12,5", "-12.5"},  {"abc", "0"},         {"", "0"},
        {"1-2", "0"},               {"1,2,3", "0"},     {" 7 ", "7"},         {",5", "0.5"},
        {"--5", "0"},               {"R$ -0,01", "-0.01"}, {"1.000.000", "1000000"},
        {"99999999999999999999999999999999999", "0"},   // beyond what a value holds
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TextoParaValor(QString::fromUtf8(c.texto)).paraTexto(), QLatin1String(c.valor)) << c.texto;
}

class DadosSessaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Row 901 acts as the company and 902 as the employee; usufunparcod ties the login to 902.
        // Rows already present are kept.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (901, 'ATACADO BOA VISTA LTDA', 'BOA VISTA') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (902, 'JOANA PRADO', 'JOANA') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into usu (usulogin, usufunparcod) values ('joana', 902) on conflict do nothing"));
    }
    void TearDown() override
    {
        // These globals outlive a test, so they are cleared for the next one.
        EmpresaAtual = 0;
        UsuarioLogado.clear();
        ParceiroUsuarioLogado = 0;
    }
};

TEST_F(DadosSessaoTest, NomeEFantasiaDaEmpresaAtual)
{
    EmpresaAtual = 901;
    EXPECT_EQ(NomeEmpresa(), QStringLiteral("ATACADO BOA VISTA LTDA"));
    EXPECT_EQ(NomeFantasiaEmpresa(), QStringLiteral("BOA VISTA"));
    // A company without a row gives empty names, not those found just before.
    EmpresaAtual = 99999;
    EXPECT_EQ(NomeEmpresa(), QString());
    EXPECT_EQ(NomeFantasiaEmpresa(), QString());
}

TEST_F(DadosSessaoTest, RegistrarUsuarioLogado)
{
    // One call sets the login and its employee and also stores the login in the user's settings.
    RegistrarUsuarioLogado(QStringLiteral("joana"));
    EXPECT_EQ(UsuarioLogado, QStringLiteral("joana"));
    EXPECT_EQ(ParceiroUsuarioLogado, 902);
    EXPECT_EQ(LerRegistroUsuario(QStringLiteral("usuario")), QStringLiteral("joana"));

    // an unknown login has no employee
    RegistrarUsuarioLogado(QStringLiteral("ninguem"));
    // The 902 of the previous login must not remain; the unknown login is stored all the same.
    EXPECT_EQ(ParceiroUsuarioLogado, 0);
    EXPECT_EQ(LerRegistroUsuario(QStringLiteral("usuario")), QStringLiteral("ninguem"));

    // a login with quotes is only a value, never SQL
    RegistrarUsuarioLogado(QStringLiteral("x' or '1'='1"));
    EXPECT_EQ(ParceiroUsuarioLogado, 0);

    // without a login window the logged login stays
    UsuarioLogado = QStringLiteral("joana");
    // With no argument the login is kept and only its employee is looked up again, from 0 back to
    // 902.
    RegistrarUsuarioLogado();
    EXPECT_EQ(ParceiroUsuarioLogado, 902);
}

} // namespace
