/*
 * Checks the module that inserts, changes and deletes holidays, and what it refuses. Each test
 * starts from an empty feriados table, calls dm and reads the outcome back through dm.Feriados(),
 * EhFeriado or a count. Refusals are exceptions, which mensagem turns into text so that a test can
 * compare the exact words.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/calendar/DMFeriado.h"
#include "framework/core/Excecao.h"
#include "framework/calendar/Feriados.h"
#include "support/BancoTeste.h"

namespace {

class DMFeriadoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("delete from feriados"));
    }
    // Runs f and returns the text of the Excecao it throws, or an empty string when it throws
    // none. An exception of an unrelated type passes through and fails the test.
    static QString mensagem(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    // Built anew for each test along with the fixture object, before SetUp empties the table.
    TDMFeriado dm;
};

TEST_F(DMFeriadoTest, IncluiAlteraEExcluiFeriadoDoUsuario)
{
    TRegistroFeriado f = TDMFeriado::NovoFeriado();
    EXPECT_EQ(f.fer_fixo, QStringLiteral("S"));
    f.fer_desc = QStringLiteral("ANIVERSARIO DA CIDADE");
    // Day and month are text, and the table refuses a form such as '05'. Incluir has to turn '05'
    // into '5' and ' 3' into '3' before it writes.
    f.fer_dia = QStringLiteral("05");
    f.fer_mes = QStringLiteral(" 3");
    dm.Incluir(f);
    // Incluir also puts the new key into f, so the caller's record can be used afterwards.
    EXPECT_GT(f.fer_id, 0);
    auto lidos = dm.Feriados();
    ASSERT_EQ(lidos.size(), 1u);
    EXPECT_EQ(lidos[0].fer_dia, QStringLiteral("5"));   // written without leading zeros
    EXPECT_EQ(lidos[0].fer_mes, QStringLiteral("3"));
    EXPECT_EQ(lidos[0].fer_ano_inteiro(), 0);
    EXPECT_TRUE(EhFeriado(QDate(2031, 3, 5)));

    TRegistroFeriado novo = lidos[0];
    // Giving the row a year narrows it from every year to 2031, so 5 March 2032 stops being a
    // holiday.
    novo.fer_ano = QStringLiteral("2031");
    dm.Alterar(lidos[0], novo);
    EXPECT_EQ(dm.Feriados()[0].fer_ano_inteiro(), 2031);
    EXPECT_FALSE(EhFeriado(QDate(2032, 3, 5)));

    dm.Excluir(novo);
    EXPECT_TRUE(dm.Feriados().empty());
    // already gone (another user deleted it): said, not passed over
    EXPECT_FALSE(mensagem([&] { dm.Excluir(novo); }).isEmpty());
}

TEST_F(DMFeriadoTest, FeriadoMovelNaoSeAlteraNemExclui)
{
    GerarFeriadosMoveis(2025);
    const auto feriados = dm.Feriados();
    ASSERT_EQ(feriados.size(), 4u);
    // All four rows are movable, so the first one serves whichever it is.
    TRegistroFeriado pascoa = feriados[0];
    TRegistroFeriado outro = pascoa;
    outro.fer_dia = QStringLiteral("1");
    EXPECT_EQ(mensagem([&] { dm.Alterar(pascoa, outro); }),
              QStringLiteral("Esse feriado é um feriado móvel e é calculado automaticamente pelo sistema. Não é possível alterá-lo"));
    EXPECT_EQ(mensagem([&] { dm.Excluir(pascoa); }),
              QStringLiteral("Esse feriado é um feriado móvel e é calculado automaticamente pelo sistema. Não é possível exclui-lo"));
    // a row shown as the user's but stored as movable is refused by the table's own state
    pascoa.fer_fixo = QStringLiteral("S");
    EXPECT_FALSE(mensagem([&] { dm.Excluir(pascoa); }).isEmpty());
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*)::integer from feriados"))), 4);
}

// Each case breaks one rule and expects that rule's message. With a year the date must exist in
// it, so 29/2/2025 is refused; without one, 29/2 passes but 31/4 does not.
TEST_F(DMFeriadoTest, ValidacaoAntesDeGravar)
{
    struct Caso {
        const char *desc, *dia, *mes, *ano, *mensagem;
    };
    const Caso casos[] = {
        {"X", "1", "", "", "Informe o mês"},
        {"X", "", "1", "", "Informe o dia"},
        {"", "1", "1", "", "Informe uma descrição para o feriado"},
        {"X", "1", "13", "", "Mês inválido. Informe um mês de 1 a 12."},
        {"X", "31", "4", "", "Dia inválido para o mês informado."},
        {"X", "29", "2", "2025", "Dia inválido para o mês informado."},
        {"X", "a", "2", "", "Dia inválido para o mês informado."},
        {"X", "1", "1", "25", "Ano inválido. Informe o ano com quatro dígitos ou deixe-o em branco."},
    };
    for (const Caso &c : casos) {
        TRegistroFeriado f;
        f.fer_desc = QString::fromUtf8(c.desc);
        f.fer_dia = QString::fromUtf8(c.dia);
        f.fer_mes = QString::fromUtf8(c.mes);
        f.fer_ano = QString::fromUtf8(c.ano);
        EXPECT_EQ(mensagem([&] { dm.Incluir(f); }), QString::fromUtf8(c.mensagem)) << c.dia << "/" << c.mes;
    }
    // A refusal must come before the write, so after all the cases the table is still empty.
    EXPECT_TRUE(dm.Feriados().empty());
    // 29 February of every year is accepted (a holiday of the leap years)
    TRegistroFeriado f;
    f.fer_desc = QStringLiteral("BISSEXTO");
    f.fer_dia = QStringLiteral("29");
    f.fer_mes = QStringLiteral("2");
    EXPECT_TRUE(mensagem([&] { dm.Incluir(f); }).isEmpty());
}

} // namespace
