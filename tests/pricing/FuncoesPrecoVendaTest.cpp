// The sale price functions the order windows read: f_preco's STP (the price model's
// PercentualSTP of the product in the book), its pattern with the price list's limit and its
// whole-book form, and f_retornar_st's one row with the invoice's ST.
#include "pricing/PoliticaPreco.h"
#include "support/BancoTeste.h"

#include "framework/db/ConsultasSQL.h"

namespace {

// Company 97810 in SP (regime 1, fixed expenses 4 %); book 97810 with freight 2 %. Products:
// 97811 ARROZ TIPO 1 (PIS/COFINS 9,25 %, group 97810: effective ICMS 12 reduced by half on
// the way out, ST at 40 % MVA and 18 %), 97812 ARROZ INTEGRAL (group 97811: ST pauta 50 per
// unit), 97813 FEIJAO (no group), 97814 ARROZ SEM PRECO (no price in the book).
void CriarCenario()
{
    static bool criado = false;
    if (criado) return;
    criado = true;
    for (const char *sql : {
             "insert into mun (muncod, mundes, munufsigla) values (97810, 'CAMPINAS', 'SP') on conflict do nothing",
             "insert into regtrib (regtribcod) values (1) on conflict do nothing",
             "insert into par (parcod, pardes, parmuncod) values (97810, 'EMPRESA ARROZ', 97810) on conflict do nothing",
             "insert into emp (empparcod, empregtribcod, emppercdespfixa) values (97810, 1, 4) on conflict do nothing",
             "insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_aliq_pis, cstpiscofins_aliq_cofins) "
             "values (1, '978', 1.65, 7.6) on conflict do nothing",
             "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta, lppercfrete) values (97810, 'LIVRO ARROZ', 'SP', 97810, 0, 'A', 2)",
             "insert into gt (gtcod, gtdes, gtaliqicms, gtaliqefet, gtbenefredaliqsaida, gtstiva, gtstaliqicms) values "
             "(97810, 'ST ARROZ', 18, 12, 50, 40, 18)",
             "insert into gt (gtcod, gtdes, gtaliqicms, gtstaliqicms, gtpautaret) values (97811, 'PAUTA ARROZ', 18, 18, 50)",
             "insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod) values (1, 'SP', 'SP', '97810001', 97810), "
             "(1, 'SP', 'SP', '97810002', 97811)",
             "insert into pro (procod, prodes, proncm) values (97811, 'ARROZ TIPO 1', '97810001'), (97812, 'ARROZ INTEGRAL', '97810002'), "
             "(97813, 'FEIJAO', '97810003'), (97814, 'ARROZ SEM PRECO', '97810001')",
             "insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven) values (978111, 97811, 1, 0, 'S'), "
             "(978115, 97811, 5, 0, 'S'), (978121, 97812, 1, 0, 'S'), (978131, 97813, 1, 0, 'S'), (978141, 97814, 1, 0, 'S')",
             "insert into est (estempparcod, estprocod, estcstpiscofinscod) values (97810, 97811, '978'), (97810, 97812, null), "
             "(97810, 97813, null), (97810, 97814, null)",
             "insert into preco (precolpcod, precoprocod, precovlvendaatual, precoperccom, precoperccomercial, precopercoutrasdespvenda, "
             "precopercdespfixa) values (97810, 97811, 10, 3, 1, 0.5, null), (97810, 97812, 20, 0, null, null, 2), "
             "(97810, 97813, 5, 0, null, null, null)"})
        ExecutarComando(QString::fromUtf8(sql));
}

class FuncoesPrecoVendaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        CriarCenario();
    }
    static QString texto(const QString &sql, const QVariantList &args = {}) { return ValorTexto(SelecionarValor(sql, args)); }
};

TEST_F(FuncoesPrecoVendaTest, STPDoProdutoNoLivroEOdoModeloDePreco)
{
    const struct {
        int produto;
        const char *pis, *cofins, *comissao, *comercial, *outras, *icms, *fixa;
    } casos[] = {
        {97811, "1.65", "7.6", "3", "1", "0.5", "6", "4"},   // ICMS 12 less 50 %; the company's fixed expenses
        {97812, "0", "0", "0", "0", "0", "0", "2"},          // the row's own fixed expenses
        {97813, "0", "0", "0", "0", "0", "0", "4"},          // no group, no PIS/COFINS situation
    };
    for (const auto &c : casos) {
        TPoliticaPreco p;
        p.Impostos.AliqPIS = Decimal::deTexto(QString::fromLatin1(c.pis));
        p.Impostos.AliqCOFINS = Decimal::deTexto(QString::fromLatin1(c.cofins));
        p.Impostos.AliqICMS = Decimal::deTexto(QString::fromLatin1(c.icms));
        p.DespesasVenda.PercComissao = Decimal::deTexto(QString::fromLatin1(c.comissao));
        p.DespesasVenda.PercFrete = Decimal(2);
        p.DespesasVenda.PercComercial = Decimal::deTexto(QString::fromLatin1(c.comercial));
        p.DespesasVenda.PercOutrasDespesas = Decimal::deTexto(QString::fromLatin1(c.outras));
        p.Previsao.PercDespesaFixa = Decimal::deTexto(QString::fromLatin1(c.fixa));
        const QString stp = texto(QStringLiteral("select trim_scale(fprstp)::text from f_preco(97810, 0, 0, 0, 0, :0, null) "
                                                 "order by fprembcod limit 1"),
                                  {QString::number(c.produto)});
        EXPECT_EQ(Decimal::deTexto(stp), p.PercentualSTP()) << c.produto;
    }
    EXPECT_EQ(texto(QStringLiteral("select trim_scale(fprstp)::text from f_preco(97810, 0, 0, 0, 0, '97811', null) where fprembcod = 978115")),
              QStringLiteral("25.75"));
}

TEST_F(FuncoesPrecoVendaTest, PadraoComLimiteDaListaELivroInteiro)
{
    const struct {
        const char *sql;
        const char *esperado;
    } casos[] = {
        // the price list by product: typed text between "%", at most 200 rows; unpriced left out
        {"from f_preco(97810, 0, 0, 0, 0, '%ARROZ%', 200)", "97811/978111 97811/978115 97812/978121"},
        {"from f_preco(97810, 0, 0, 0, 0, '%arroz%', 2)", "97811/978111 97811/978115"},
        {"from f_preco(97810, 0, 0, 0, 0, '%ARROZ SEM%', 200)", ""},
        // five arguments: every priced packaging of the book
        {"from f_preco(97810, 0, 0, 0, 0)", "97811/978111 97811/978115 97812/978121 97813/978131"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(texto(QStringLiteral("select coalesce(string_agg(fprprocod || '/' || fprembcod, ' ' order by fprprocod, fprembcod), '') ")
                        + QString::fromLatin1(c.sql)),
                  QString::fromLatin1(c.esperado))
            << c.sql;
}

TEST_F(FuncoesPrecoVendaTest, STDeUmaLinhaIgualADaNota)
{
    const struct {
        const char *caso;
        int produto;
        const char *valor, *qtde, *base, *st, *perc;
        int grupo;
    } casos[] = {
        {"MVA", 97811, "100", "1", "140", "7.2", "18", 97810},      // 140 x 18 % - 100 x 18 %
        {"pauta por unidade", 97812, "100", "3", "150", "9", "18", 97811},  // 3 x 50 x 18 % - 18
        {"sem ST", 97813, "100", "1", "0", "0", "0", 0},
        {"valor zero", 97811, "0", "0", "0", "0", "0", 97810},
    };
    for (const auto &c : casos) {
        const QString args = QStringLiteral("%1, %2").arg(QString::fromLatin1(c.valor), QString::fromLatin1(c.qtde));
        auto q = AbrirConsulta(QStringLiteral("select trim_scale(frrstbase)::text, trim_scale(frrstvlst)::text, trim_scale(frrstperc)::text, "
                                              "count(*) over () from f_retornar_st(97810, 97810, :0, %1)")
                                   .arg(args),
                               {c.produto});
        ASSERT_FALSE(q->eof()) << c.caso;
        EXPECT_EQ(q->valor(3).toInt(), 1) << c.caso;
        EXPECT_EQ(q->valor(0).toString(), QString::fromLatin1(c.base)) << c.caso;
        EXPECT_EQ(q->valor(1).toString(), QString::fromLatin1(c.st)) << c.caso;
        EXPECT_EQ(q->valor(2).toString(), QString::fromLatin1(c.perc)) << c.caso;
        // the invoice's rule for a contributor under an accounting operation gives the same ST
        if (c.grupo > 0) {
            EXPECT_EQ(texto(QStringLiteral("select trim_scale(vst)::text from f_fat_imposto_item(:0, true, 'C', %1)").arg(args), {c.grupo}),
                      QString::fromLatin1(c.st))
                << c.caso;
        }
    }
    // the order line's ST index in f_preco follows: 7,2 on 100 is 0,072 of the sale value
    EXPECT_EQ(texto(QStringLiteral("select trim_scale(fprindicest)::text from f_preco(97810, 0, 0, 0, 0, '97811', null) where fprembcod = 978111")),
              QStringLiteral("0.072"));
}

} // namespace
