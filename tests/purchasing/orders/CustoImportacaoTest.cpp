// The landed-cost rules of an import proposal, hand-computed, and the stored codes of the
// import kinds.
#include "purchasing/orders/importacao/CustoImportacao.h"
#include "purchasing/orders/importacao/TiposImportacao.h"

#include "ValoresPedidoCompra.h"

#include <gtest/gtest.h>

namespace {

// Returns the message of the refusal, or an empty text if f ran through, so the callers test
// isEmpty() to tell the two apart. Other exceptions pass on. campo is filled in only on a refusal
// and keeps its former value otherwise.
QString mensagemDe(const std::function<void()> &f, QString *campo = nullptr)
{
    try {
        f();
    } catch (const ErroCampoProposta &e) {
        if (campo) *campo = e.campo();
        return e.mensagem();
    }
    return {};
}

TEST(CustoImportacaoTest, PesoTaxadoEFaixaDaZona)
{
    EXPECT_EQ(PesoTaxado(D("10"), D("2.5"), D("30000")), D("60")); // volume 60 kg beats 25 kg
    EXPECT_EQ(PesoTaxado(D("10"), D("8"), D("30000")), D("80"));

    // The first two bands overlap from 40 to 50 on purpose, and the last two are traps: a band
    // with no value and one of another zone.
    const QList<FaixaFrete> faixas{
        {7, 1, D("0"), D("50"), D("100")},
        {7, 2, D("40"), D("100"), D("150")},
        {7, 3, D("0"), D("100"), D("0")},    // no value: never taken
        {8, 9, D("0"), D("1000"), D("999")}, // another zone
    };
    // Both ends of a band belong to it: 40 and 100 still give 150. Where the bands overlap, as at
    // 45 and 50, the 150 is taken and not the 100. Just above the last band the answer is 0.
    const struct {
        const char *peso, *valor;
    } casos[] = {
        {"45", "150"}, {"30", "100"}, {"100", "150"}, {"40", "150"}, {"50", "150"}, {"100.01", "0"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.peso);
        EXPECT_EQ(ValorFaixaFrete(faixas, 7, D(c.peso)), D(c.valor));
    }
    // A zone without bands gives 0 and raises no error.
    EXPECT_EQ(ValorFaixaFrete(faixas, 5, D("10")), D("0"));

    // The second figure is a percentage added on top: 200 + 10 % = 220.
    EXPECT_EQ(FreteZona(D("200"), D("10")), D("220"));
    // The percentage comes first here and the rate second: 5 + 2 % = 5.1. DolarComPtax, further
    // down, takes them the other way round, and swapping them would give 2.1.
    EXPECT_EQ(CambioFreteAjustado(D("2"), D("5")), D("5.1"));
}

// Amounts are rounded to two places with ties going to the even digit: 0.375 becomes 0.38 and
// 0.125 becomes 0.12. Several cases sit exactly on a tie, where the usual rounding up would differ
// by a cent, as in 25.025, which gives 25.02.
TEST(CustoImportacaoTest, ValoresArredondadosMeioParaPar)
{
    // A header freight is used only when the item has none: 1.235 x 2 = 2.47, while an item with
    // 30 keeps it. Other expenses are rounded after the header's part is added: 100.135 + 10 =
    // 110.135, which gives 110.14. With products worth 0 the origin share is 0, so nothing is
    // divided by zero.
    const struct {
        const char *nome;
        Decimal obtido;
        const char *esperado;
    } casos[] = {
        {"valor do item", ValorTotalItem(D("3"), D("0.125")), "0.38"},
        {"valor do item par", ValorTotalItem(D("1"), D("0.125")), "0.12"},
        {"marinha", MarinhaMercante(D("25"), D("100.10")), "25.02"},
        {"aduaneiro", ValorAduaneiroItem(D("100"), D("1000"), D("10.5"), D("12.5")), "1123"},
        {"ii", ImpostoSobreBase(D("14"), D("1000")), "140"},
        {"cofins", ImpostoSobreBase(D("9.65"), D("1000")), "96.5"},
        {"base ipi", BaseIPI(D("10"), D("1000"), D("100"), D("140")), "1250"},
        {"parcela origem", ParcelaTaxaOrigem(D("250"), D("1000"), D("50")), "12.5"},
        {"parcela sem produtos", ParcelaTaxaOrigem(D("250"), D("0"), D("50")), "0"},
        {"dolar ptax", DolarComPtax(D("5"), D("2")), "5.1"},
        {"frete do cabecalho", FreteItemNaGravacao(D("0"), D("1.235"), D("2")), "2.47"},
        {"frete do cabecalho par", FreteItemNaGravacao(D("0"), D("0.125"), D("1")), "0.12"},
        {"frete do item fica", FreteItemNaGravacao(D("30"), D("5"), D("2")), "30"},
        {"outras despesas", OutrasDespesasItem(D("100.125"), D("0")), "100.12"},
        {"outras despesas com cabecalho", OutrasDespesasItem(D("100.135"), D("10")), "110.14"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.obtido, D(c.esperado)) << c.obtido.paraTexto().toStdString();
    }
    // A quantity of zero gives no unit value at all, which the caller has to tell apart from a
    // unit value of 0.
    EXPECT_FALSE(ValorUnitarioGravado(D("10"), D("0")).has_value());
    EXPECT_EQ(*ValorUnitarioGravado(D("10"), D("4")), D("2.5"));
}

// The tax is part of its own base, so the sum of the parcels is divided by 1 minus the rate:
// 1257.50 / 0.82 = 1533.54, and 18 % of that is 276.04.
TEST(CustoImportacaoTest, IcmsDentroDaPropriaBase)
{
    const ParcelasICMS p{D("0"), D("1000"), D("140"), D("0"), D("21"), D("96.5"), D("0")};
    const struct {
        // "outros" is what the item's value exceeds the base by: 2000 - 1533.54 = 466.46. With
        // 1000 the difference would be negative and 0 is returned.
        const char *valorItem, *outros;
    } casos[] = {{"1000", "0"}, {"2000", "466.46"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valorItem);
        const ResultadoICMS r = CalcularICMS(D("18"), p, D(c.valorItem));
        EXPECT_EQ(r.base, D("1533.54"));
        EXPECT_EQ(r.icms, D("276.04"));
        EXPECT_EQ(r.outros, D(c.outros));
    }
    // At 100 % the divisor would be zero, so the rate is refused with a message.
    EXPECT_FALSE(mensagemDe([&] { CalcularICMS(D("100"), p, D("1")); }).isEmpty());
}

TEST(CustoImportacaoTest, SiscomexSeguroEArmazenagem)
{
    // 3 additions at R$ 214,50 over an adjusted exchange of 5,1
    EXPECT_EQ(SiscomexItem(D("214.50"), CambioFreteAjustado(D("2"), D("5"))), D("42.06"));
    QString campo;
    EXPECT_FALSE(mensagemDe([] { SiscomexItem(D("214.50"), D("0")); }, &campo).isEmpty());
    // The refusal names the field, so that a caller can point to what has to be filled in.
    EXPECT_EQ(campo, QStringLiteral("pivldolarfrete"));
    EXPECT_FALSE(mensagemDe([] { DividirPeloCambioFrete(D("1"), D("0")); }).isEmpty());

    // A 1000, F 100: S1 110, S2 121, T 50 → 1381 × 0,0015
    EXPECT_EQ(SeguroItem(true, D("1000"), D("100"), D("50")), D("2.0715"));
    EXPECT_EQ(SeguroItem(false, D("1000"), D("100"), D("50")), D("0"));

    // the minimum is compared before the division by the FOB exchange
    EXPECT_EQ(ParteArmazenagemPeso(D("2"), D("10"), D("5"), D("300"), D("5")), D("60"));
    // With a minimum of 50 the 100 stands, and it is not divided by the exchange.
    EXPECT_EQ(ParteArmazenagemPeso(D("2"), D("10"), D("5"), D("50"), D("5")), D("100"));
    EXPECT_FALSE(mensagemDe([] { ParteArmazenagemPeso(D("2"), D("10"), D("5"), D("300"), D("0")); }).isEmpty());

    const TipoDespesaProposta arm{QStringLiteral("ARMAZENAGEM"), D("1"), D("5"), D("300")};
    // f = 1 % of (1000 + 100 + 0 + 0) = 11; t = 60; (71 × 1,6) × 5,1
    EXPECT_EQ(ArmazenagemItem(arm, {D("2"), D("10"), D("1000"), D("100"), D("0"), D("0"), D("5"), D("5.1")}),
              D("579.36"));
    // A gross weight of zero is refused instead of quietly falling back on the minimum, which
    // would hide a product registered without its weight.
    EXPECT_EQ(mensagemDe([&] {
                  ArmazenagemItem(arm, {D("0"), D("10"), D("1000"), D("100"), D("0"), D("0"), D("5"), D("5.1")});
              }),
              QStringLiteral("Informe o Peso Bruto no cadastro do produto."));
}

// An expense kind either has a value worked out for it or returns nothing, and then what the user
// typed must stay. The caller has to keep "nothing" apart from zero.
TEST(CustoImportacaoTest, ValorAutomaticoDasDespesas)
{
    const DadosPropostaDespesa p{D("30"), D("5"), D("1000"), D("1000"), D("2"), D("5"), D("1000")};
    const DadosEmpresaDespesa e{D("0.3"), D("0.5"), D("100000"), D("5000"), D("100000")};
    const struct {
        const char *tipo, *perc, *percPeso, *minimo;
        const char *esperado; // nullptr: the typed value stays
    } casos[] = {
        {"ARMAZENAGEM", "1", "2", "100", "240"}, // t = max(60, 100); f = 1 % × 5000 + 100
        {"ARMAZENAGEM", "0", "2", "100", nullptr},
        {"TAXA_NIMB_MEN", "0", "0", "0", "106.908291"},
        {"TAXA_NIMB_TRI", "0", "0", "0", "0.0112676056"},
        {"CUSTO_FIXO", "0", "0", "0", "0.5"},
        {"TAXA_DEST_BR", "5", "5", "5", nullptr},
        {"QUALQUER", "5", "5", "5", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        const auto v = ValorAutomaticoDespesa({QString::fromLatin1(c.tipo), D(c.perc), D(c.percPeso), D(c.minimo)}, p, e);
        if (!c.esperado) {
            EXPECT_FALSE(v.has_value());
            continue;
        }
        ASSERT_TRUE(v.has_value());
        // The value comes back unrounded, with divisions that do not end, so it is compared at ten
        // places.
        EXPECT_EQ(v->arredondado(10), D(c.esperado)) << v->paraTexto().toStdString();
    }

    // refusals: the missing figure named, no arithmetic error
    DadosPropostaDespesa semPeso = p, semProdutos = p, semValor = p;
    semPeso.pesoBruto = D("0");
    semProdutos.valorProdutos = D("0");
    semValor.valorProposta = D("0");
    DadosEmpresaDespesa semEstimativa = e, semVendas = e;
    semEstimativa.estimativaProximoTrimestre = D("0");
    semVendas.vendasUltimoMes = D("0");
    const struct {
        const char *tipo;
        DadosPropostaDespesa p;
        DadosEmpresaDespesa e;
        const char *campo;
        QString mensagem;
    } recusas[] = {
        {"ARMAZENAGEM", semPeso, e, "pipesobruto", QStringLiteral("Informe o Peso Bruto da proposta.")},
        {"TAXA_NIMB_MEN", semProdutos, e, "pivlpro", QStringLiteral("Informe o valor total dos produtos.")},
        {"TAXA_NIMB_TRI", semValor, e, "pivl", QStringLiteral("Informe o valor total da proposta.")},
        {"TAXA_NIMB_TRI", p, semEstimativa, "",
         QStringLiteral("Informe a estimativa de faturamento do próximo trimestre no cadastro da empresa.")},
        {"CUSTO_FIXO", semValor, e, "pivl", QStringLiteral("Informe o valor total da proposta.")},
        {"CUSTO_FIXO", p, semVendas, "",
         QStringLiteral("Não há vendas da empresa no último mês para ratear o custo fixo.")},
    };
    // For the figures that belong to the company the field name is empty, as they are not fields
    // of the proposal and there is none to point to.
    for (const auto &r : recusas) {
        SCOPED_TRACE(r.tipo);
        QString campo;
        // The percentage of 1 matters for storage: with 0 it would return nothing before the
        // missing weight was ever noticed.
        EXPECT_EQ(mensagemDe([&] { ValorAutomaticoDespesa({QString::fromLatin1(r.tipo), D("1"), D("2"), D("100")}, r.p, r.e); },
                             &campo),
                  r.mensagem);
        EXPECT_EQ(campo, QString::fromLatin1(r.campo));
    }
}

// These letters are the values stored in the database, so changing one would leave the rows
// already saved unreadable.
TEST(CustoImportacaoTest, CodigosDosTipos)
{
    EXPECT_EQ(TipoFreteParaCodigo(TipoFrete::CIF), QStringLiteral("C"));
    EXPECT_EQ(TipoFreteParaCodigo(TipoFrete::FOB), QStringLiteral("F"));
    EXPECT_EQ(TipoEmissaoParaCodigo(TipoEmissaoNota::FormularioProprio), QStringLiteral("P"));
    EXPECT_EQ(TipoEmissaoParaCodigo(TipoEmissaoNota::Terceiros), QStringLiteral("T"));
    EXPECT_EQ(TipoContaAPagarParaCodigo(TipoContaAPagar::Fornecedor), QStringLiteral("CPF"));
    EXPECT_EQ(TipoContaAPagarParaCodigo(TipoContaAPagar::Outros), QStringLiteral("CPO"));
    // Reading ignores case, and whatever is not T, an empty code included, counts as the company's
    // own form. An unknown code therefore raises no error here.
    const struct {
        const char *codigo;
        TipoEmissaoNota tipo;
    } casos[] = {{"t", TipoEmissaoNota::Terceiros}, {"T", TipoEmissaoNota::Terceiros},
                 {"p", TipoEmissaoNota::FormularioProprio}, {"X", TipoEmissaoNota::FormularioProprio},
                 {"", TipoEmissaoNota::FormularioProprio}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(CodigoParaTipoEmissao(QString::fromLatin1(c.codigo)), c.tipo);
    }
}

} // namespace
