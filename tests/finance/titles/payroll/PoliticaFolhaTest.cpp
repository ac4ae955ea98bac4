/*
 * Checks the payroll arithmetic alone, without window or database, by comparing exact decimals.
 * The complete policy is built from a set of values and asked for its results; the simple one
 * takes its five amounts directly in the constructor.
 */
#include "finance/titles/payroll/PoliticaFolhaPagamento.h"
#include "finance/titles/payroll/PoliticaFolhaPagamentoCompleta.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Builds the amounts from text, so that a value such as 343.50275 is compared without binary
// rounding.
Decimal Dp(const char *texto) { return Decimal::deTexto(QString::fromLatin1(texto)); }

// One line of the table: a function that changes the default values, and the results expected from
// them.
struct CasoFolha {
    const char *nome;
    std::function<void(TValoresFolhaCompleta &)> preparar;
    const char *inss, *fgts, *irrf, *descontos, *liquido;
};

// Salary 1000,00, INSS 8 % and FGTS 8 % unless the case says otherwise.
TEST(PoliticaFolhaTest, CalculoCompletoPorLinha)
{
    const CasoFolha casos[] = {
        {"somente salario", [](TValoresFolhaCompleta &) {}, "80", "80", "0", "80", "920"},
        {"insalubridade entra na base", [](TValoresFolhaCompleta &v) { v.percInsalubridade = Dp("20"); }, "96", "96", "0", "96", "1104"},
        {"salario familia, ajuda de custo, descanso e comissao so no liquido",
         [](TValoresFolhaCompleta &v) {
             // 1000 + 50 + 30 + 20 + 100 = 1200, less INSS of 80, gives 1120; the INSS stays at 8
             // % of 1000.
             v.salarioFamilia = Dp("50");
             v.ajudaCusto = Dp("30");
             v.descansoRemunerado = Dp("20");
             v.comissao = Dp("100");
         },
         "80", "80", "0", "80", "1120"},
        {"vale transporte sobre o salario, nao sobre a base",
         [](TValoresFolhaCompleta &v) {
             // The base is 1500, so INSS is 120, while transport is 6 % of 1000 = 60. Discounts
             // are 180 and the net 1320.
             v.horaExtra = Dp("500");
             v.percValeTransporte = Dp("6");
         },
         "120", "120", "0", "180", "1320"},
        {"faltas e pensao reduzem so o liquido",
         [](TValoresFolhaCompleta &v) {
             // Discounts are 80 + 40 + 100 = 220.
             v.faltas = Dp("40");
             v.pensaoAlimenticia = Dp("100");
         },
         "80", "80", "0", "220", "780"},
        {"IRRF negativo vale zero",
         [](TValoresFolhaCompleta &v) {
             // (2000 - 160) at 15 % is 276; less 500 it would be negative and is held at zero.
             v.salario = Dp("2000");
             v.percIRRF = Dp("15");
             v.deducaoIRRF = Dp("500");
         },
         "160", "160", "0", "160", "1840"},
        {"IRRF positivo com dependentes",
         [](TValoresFolhaCompleta &v) {
             // (5000 - 400 - 189.59) at 27.5 % is 1212.86275, less 869.36 gives 343.50275. The
             // IRRF is not part of the total discounts but does reduce the net: 5000 - 400 -
             // 343.50275.
             v.salario = Dp("5000");
             v.percIRRF = Dp("27.5");
             v.deducaoIRRF = Dp("869.36");
             v.dependentesIRRF = Dp("189.59");
         },
         "400", "400", "343.50275", "400", "4256.49725"},
    };
    for (const CasoFolha &c : casos) {
        SCOPED_TRACE(c.nome);
        TValoresFolhaCompleta v;
        // The defaults come before preparar, so a case can override them, and the policy is built
        // only after both.
        v.salario = Dp("1000");
        v.percINSS = Dp("8");
        v.percFGTS = Dp("8");
        c.preparar(v);
        const TPoliticaFolhaPagamentoCompleta p(v);
        EXPECT_EQ(p.ValorINSS(), Dp(c.inss));
        EXPECT_EQ(p.ValorFGTS(), Dp(c.fgts));
        EXPECT_EQ(p.ValorIRRF(), Dp(c.irrf));
        EXPECT_EQ(p.TotalDescontos(), Dp(c.descontos));
        EXPECT_EQ(p.SalarioLiquido(Decimal(0)), Dp(c.liquido));
    }
}

TEST(PoliticaFolhaTest, EmpregadorEAdiantamentos)
{
    TValoresFolhaCompleta v;
    v.salario = Dp("1000");
    v.percInsalubridade = Dp("20");
    v.percINSSEmpregador = Dp("20");
    const TPoliticaFolhaPagamentoCompleta p(v);
    EXPECT_EQ(p.Recebimentos().ValorInsalubridade(), Dp("200"));
    EXPECT_EQ(p.BaseCalculo(), Dp("1200"));
    // 20 % of the base of 1200. The net below is 1200 less the advance of 150, as no employee's
    // INSS was set.
    EXPECT_EQ(p.ValorINSSEmpregador(), Dp("240"));
    // the employer's INSS is no deduction of the employee
    EXPECT_EQ(p.SalarioLiquido(Dp("150")), Dp("1050"));
}

TEST(PoliticaFolhaTest, FolhaSimples)
{
    // The first three amounts add up and the last two are taken off: 1500 + 300 + 200 - 100 - 400
    // = 1500.
    EXPECT_EQ(TPoliticaFolhaPagamento(Dp("1500"), Dp("300"), Dp("200"), Dp("100"), Dp("400")).SalarioLiquido(), Dp("1500"));
    // An advance equal to the salary brings the net to exactly zero.
    EXPECT_EQ(TPoliticaFolhaPagamento(Dp("1000"), Decimal(), Decimal(), Decimal(), Dp("1000")).SalarioLiquido(), Decimal(0));
}

} // namespace
