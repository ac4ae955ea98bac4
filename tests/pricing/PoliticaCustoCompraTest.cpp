// Purchase cost of an item: per-unit components from the invoice or the supplier's rules,
// the credits of the real cost, and the cost of a stored purchase invoice item.
#include "framework/session/Sessao.h"
#include "framework/business/CalculoPreco.h"
#include "pricing/CustoItemNF.h"
#include "pricing/RotinasPreco.h"
#include "pricing/PoliticaCusto.h"
#include "pricing/RegrasFPELidas.h"
#include "ImpressaoDecimal.h"
#include "support/BancoTeste.h"

namespace {


// Checks the purchase cost and the real cost of an item, first on policies filled by hand and then
// on ones that take freight and other expenses from supplier rules in the database. The fixture
// writes the settings flags and the rules for company 9701, and EmpresaAtual decides whose
// settings are read. Later tests follow the same figures through a stored invoice item and through
// rules read ahead for several products. That reading answers only while the object holding it
// lives, so the order of table changes, scopes and new policies matters.
void ExecutarLista(const QStringList &comandos)
{
    for (const QString &c : comandos) ExecutarComando(c);
}

TEST(PoliticaCustoCompraTest, CustoCompraDoItem)
{
    // With quantity 0 the values are simply added: 10 + 1 + 0.5 - 0.2 = 11.3. With a quantity they
    // are brought to one unit and multiplied back, so a freight of 10 over 10 x 12 = 120 units is
    // a repeating fraction that must still return to 110. The last two cases are exact halves at
    // the fifth decimal place: 1.00005 goes down to 1.0000 and 1.00015 goes up to 1.0002.
    const struct {
        const char *caso, *item, *frete, *ipi, *desconto, *quantidade, *multiplicador, *esperado;
    } casos[] = {
        {"valores unitários, sem quantidade", "10", "1", "0.5", "0.2", "0", "0", "11.3"},
        {"item inteiro", "100", "10", "0", "0", "10", "1", "110"},
        {"frete espalhado por 120 unidades e multiplicado de volta", "100", "10", "0", "0", "10", "12", "110"},
        {"arredondado a 4 casas, meio para o par", "1.00005", "0", "0", "0", "0", "0", "1"},
        {"arredondado a 4 casas, meio para o par acima", "1.00015", "0", "0", "0", "0", "0", "1.0002"},
    };
    for (const auto &c : casos) {
        TPoliticaCusto p;
        p.ValorItem = Dec(c.item);
        p.ValorFrete = Dec(c.frete);
        p.ValorIPI = Dec(c.ipi);
        p.ValorDesconto = Dec(c.desconto);
        p.Quantidade = Dec(c.quantidade);
        p.Multiplicador = Dec(c.multiplicador);
        EXPECT_EQ(p.CustoCompra(), Dec(c.esperado)) << c.caso;
    }
}

TEST(PoliticaCustoCompraTest, ComponentesQueNaoSeMultiplicamEImportacao)
{
    TPoliticaCusto p;
    p.ValorItem = Dec("100");
    p.Quantidade = Dec("10");
    p.Multiplicador = Dec("2");
    p.ValorFreteConhecimento = Dec("3");
    p.ValorDesconto = Dec("1");
    p.ValorSeguro = Dec("0.5");
    p.ValorDespesasNaoRateadas = Dec("0.25");
    p.ValorImpostoImportacao = Dec("7");
    p.Reservas[0] = Dec("2");
    EXPECT_EQ(p.QuantidadeUnidades(), Dec("20"));
    // 100 + 3 - 1 + 0.5 + 0.25 + 7 + 2 = 111.75: each value enters once as a total, whatever the
    // 20 units.
    EXPECT_EQ(p.CustoCompra(), Dec("111.75"));
}

TEST(PoliticaCustoCompraTest, CreditosDoCustoReal)
{
    TPoliticaCustoContabil fresco;
    fresco.Custo = Dec("10");
    fresco.CreditoICMS = Dec("1");
    fresco.CreditoPISCOFINS = Dec("0.5");
    fresco.CreditoIPI = Dec("2");
    // Only the PIS/COFINS credit is taken until the other flags are set: 10 - 0.5 = 9.5, with the
    // ICMS 1 and the IPI 2 left aside.
    EXPECT_EQ(fresco.CustoLiquido(), Dec("9.5")) << "só PIS/COFINS num novo";

    TPoliticaCusto p;
    p.ValorItem = Dec("10");
    p.DefinirCreditoICMS(Dec("1.23456"));
    p.DefinirAproveitaCreditoICMS(true);
    // The PIS/COFINS credit is on by default, so it is switched off to leave ICMS alone in the
    // figures below.
    p.DefinirAproveitaCreditoPISCOFINS(false);
    EXPECT_EQ(p.Contabil.ValorCreditoICMS(), Dec("1.2346"));
    // The credit is rounded before it is subtracted: 10 - 1.2346 = 8.7654.
    EXPECT_EQ(p.CustoReal(), Dec("8.7654"));
    p.DefinirCreditoICMSEfetivo(Dec("0.5"));
    EXPECT_EQ(p.CustoReal(), Dec("9.5")) << "o crédito efetivo prevalece";
    p.DefinirCreditoIPI(Dec("0.25"));
    p.DefinirAproveitaCreditoIPI(true);
    // The IPI credit adds to the effective ICMS one: 10 - 0.5 - 0.25 = 9.25.
    EXPECT_EQ(p.CustoReal(), Dec("9.25"));
    // a half goes to the even digit
    p.Contabil.CreditoPISCOFINS = Dec("0.00005");
    p.DefinirAproveitaCreditoPISCOFINS(true);
    EXPECT_EQ(p.Contabil.ValorCreditoPISCOFINS(), Dec("0"));
}

class PoliticaCustoFornecedorTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The settings flags and the rules are rewritten for each test, because tests of this
        // fixture change both. The parties come first, as the company and the rules refer to them.
        ExecutarLista({QStringLiteral("insert into par (parcod, pardes) values (9701, 'EMPRESA'), (9702, 'FORNECEDOR') on conflict do nothing"),
                  QStringLiteral("insert into emp (empparcod) values (9701) on conflict do nothing"),
                  QStringLiteral("insert into conf (confempparcod) values (9701) on conflict do nothing"),
                  QStringLiteral("update conf set confusafretecustoentr = 'N', confusaipicustoentr = 'S', confusastcustoentr = 'S', "
                                 "confusaoutrasdespcustoentr = 'S', confusaoutrasdespforncustoentr = 'S' where confempparcod = 9701"),
                  QStringLiteral("delete from fpe where fpeempparcod = 9701"),
                  QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpefrete, fpefretetipovalor, fpeoutrasdesp, "
                                 "fpeoutrasdesptipovalor) values (9701, 9710, 9702, 5, 'P', 0.1, 'V'), (9701, 9711, 9702, 0.30, 'V', 0, 'P')")});
        EmpresaAtual = 9701;
    }
};

TEST_F(PoliticaCustoFornecedorTest, RegrasDoFornecedorQuandoAConfiguracaoDiz)
{
    const struct {
        const char *caso;
        int produto, fornecedor;
        const char *esperado;
    } casos[] = {
        // 10 units of 2,00, invoice freight 4 ignored: 5 % of 2,00 = 0,10 a unit, x 10
        {"frete em percentual", 9710, 9702, "21"},
        // 0,30 a unit x 10
        {"frete em valor", 9711, 9702, "23"},
        // product or supplier 0: everything from the invoice
        {"sem fornecedor", 9710, 0, "24"},
        // supplier without a rule: the freight flag is off and no rule costs nothing
        {"fornecedor sem regra", 9712, 9702, "20"},
    };
    for (const auto &c : casos) {
        // Building the policy with a product and a supplier is what brings the rules in; a policy
        // built without them uses only the values it is given.
        TPoliticaCusto p(c.produto, c.fornecedor);
        p.ValorItem = Dec("20");
        p.ValorFrete = Dec("4");
        p.Quantidade = Dec("10");
        EXPECT_EQ(p.CustoCompra(), Dec(c.esperado)) << c.caso;
    }
    // other expenses from the invoice: insurance and non-apportioned expenses with them
    TPoliticaCusto comNota(9710, 9702);
    comNota.ValorItem = Dec("20");
    comNota.Quantidade = Dec("10");
    comNota.ValorOutrasDespesas = Dec("1");
    comNota.ValorSeguro = Dec("0.5");
    comNota.ValorDespesasNaoRateadas = Dec("0.5");
    // 20 + freight by the rule 0.10 x 10 + 1 + 0.5 + 0.5 = 23.
    EXPECT_EQ(comNota.CustoCompra(), Dec("23"));
    // from the rule: the three replaced by 0,10 a unit
    ExecutarComando(QStringLiteral("update conf set confusaoutrasdespcustoentr = 'N' where confempparcod = 9701"));
    // A new policy is built after the update so that it works with the changed flag.
    TPoliticaCusto regra(9710, 9702);
    regra.ValorItem = Dec("20");
    regra.Quantidade = Dec("10");
    regra.ValorOutrasDespesas = Dec("1");
    regra.ValorSeguro = Dec("0.5");
    regra.ValorDespesasNaoRateadas = Dec("0.5");
    // 20 + freight 0.10 x 10 + other expenses 0.10 x 10 = 22; the 1, 0.5 and 0.5 of the invoice no
    // longer count.
    EXPECT_EQ(regra.CustoCompra(), Dec("22"));
    // no settings row: every flag off
    EmpresaAtual = 9799;
    TFPECusto semConf(9710, 9702);
    EXPECT_FALSE(semConf.UsaIPINF);
    EXPECT_FALSE(semConf.UsaSTNF);
    // The company with settings is restored after the check on one without them.
    EmpresaAtual = 9701;
}

TEST_F(PoliticaCustoFornecedorTest, CustoDoItemDaNotaGravada)
{
    // The items are deleted before their invoice, and both before the inserts, so the test can run
    // again on the same database.
    ExecutarLista({QStringLiteral("delete from nfi where nfinfcod = 97001"), QStringLiteral("delete from nf where nfcod = 97001"),
              QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvl) values (97001, 9701, 9702, 1, '1', 'FT', 100)"),
              QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfiuvemult, nfivl, nfivlfrete, nfivlipi, nfivlicms, nfivlpis, nfivlcofins, "
                             "nfivlfreteconhecfrete, nfiaprovcredicms, nfiaprovcredpiscofins) "
                             "values (97001, 9711, 10, 1, 100, 4, 2, 12.35, 1.65, 7.6, 1.5, 'S', 'S')")});
    const struct {
        const char *tipo;
        std::vector<Decimal> esperado;
    } casos[] = {
        // 100 + freight 0,30 x 10 (rule) + IPI 2 + freight bill 1,50
        {"C", {Dec("106.5")}},
        // less ICMS 12,35 and PIS/COFINS 9,25 (the IPI credit not taken)
        {"R", {Dec("84.9")}},
        {"T", {Dec("106.5"), Dec("84.9")}},
        {"X", {Dec("-1")}},
    };
    for (const auto &c : casos) {
        // The -1 marks an untouched result: a known type replaces the vector's content, while the
        // unknown type X leaves it as it came, which a cost of 0 could not show.
        std::vector<Decimal> r{Dec("-1")};
        CalcularCustoItemNF(nullptr, nullptr, 97001, 9711, QString::fromLatin1(c.tipo), false, r);
        EXPECT_EQ(r, c.esperado) << c.tipo;
    }
    // a missing invoice costs 0
    std::vector<Decimal> r;
    // Type T still fills both positions, purchase cost and then real cost, with zeros.
    CalcularCustoItemNF(nullptr, nullptr, 97999, 9711, QStringLiteral("T"), false, r);
    EXPECT_EQ(r, (std::vector<Decimal>{Decimal(), Decimal()}));
    // what goods entry reaches gives the same
    RegistrarRotinasPreco();
    std::vector<Decimal> registrado;
    CalcularCustoItemNFRegistrado(nullptr, nullptr, 97001, 9711, QStringLiteral("T"), false, registrado);
    EXPECT_EQ(registrado, (std::vector<Decimal>{Dec("106.5"), Dec("84.9")}));
}

TEST_F(PoliticaCustoFornecedorTest, RegrasLidasDeUmaVezParaOsProdutosDaEntrada)
{
    // A new policy is built on every call, so each call looks for its rules again and shows which
    // source answers at that moment.
    const auto custo = [](int produto, int fornecedor) {
        TPoliticaCusto p(produto, fornecedor);
        p.ValorItem = Dec("20");
        p.ValorFrete = Dec("4");
        p.Quantidade = Dec("10");
        return p.CustoCompra();
    };
    RegistrarRotinasPreco();
    {
        // The returned pointer keeps the reading in force, and the end of this block releases it.
        const std::shared_ptr<void> lidas = LerRegrasCustoEntradaRegistrada(9702, {9710, 9711, 9712});
        ASSERT_TRUE(lidas);
        // what was read answers, even after the tables change
        ExecutarComando(QStringLiteral("update conf set confusafretecustoentr = 'S' where confempparcod = 9701"));
        ExecutarComando(QStringLiteral("update fpe set fpefrete = 1 where fpeempparcod = 9701 and fpeprocod = 9711"));
        // 20 + 5 % of 2.00 x 10 = 21 comes from the flag as it was read; the flag now in the table
        // would take the invoice freight and give 24.
        EXPECT_EQ(custo(9710, 9702), Dec("21"));
        EXPECT_EQ(custo(9711, 9702), Dec("23"));
        // a product without a rule: the flags read, no rule
        EXPECT_EQ(custo(9712, 9702), Dec("20"));
        TFPECusto semRegra(9712, 9702);
        EXPECT_TRUE(semRegra.UsaIPINF);
        // The table already says S for the freight, so false proves that the flag came from the
        // reading.
        EXPECT_FALSE(semRegra.UsaFreteNF);
        // a product not read, another supplier or another company read their own
        EXPECT_EQ(custo(9713, 9702), Dec("24"));
        EXPECT_EQ(custo(9711, 9703), Dec("24"));
        EmpresaAtual = 9799;
        // The reading belongs to company 9701; under 9799, which has no settings row, the flag is
        // off instead of the S read before.
        EXPECT_FALSE(TFPECusto(9710, 9702).UsaIPINF);
        EmpresaAtual = 9701;
        {
            // the innermost scope that read the product answers
            const TRegrasFPELidas dentro(9702, {9711});
            // The inner reading was made after the updates and gives 24 for 9711. It does not
            // cover 9710, which falls back to the outer reading and its 21.
            EXPECT_EQ(custo(9711, 9702), Dec("24"));
            EXPECT_EQ(custo(9710, 9702), Dec("21"));
        }
        // With the inner scope ended, the outer reading answers for 9711 again.
        EXPECT_EQ(custo(9711, 9702), Dec("23"));
    }
    // once the reading is gone, each one reads again
    EXPECT_EQ(custo(9710, 9702), Dec("24"));
    EXPECT_EQ(custo(9711, 9702), Dec("24"));
}

} // namespace
