// The confrontation's lists and comparison without the database: accumulation and lookups,
// the cases that agree or diverge in each family, and the critique's text.
#include "books/confrontation/ComparacaoConfronto.h"
#include "support/Gabarito.h"

#include <gtest/gtest.h>

namespace {

TLancamentoConfronto NotaConfronto(int numero, const char *valor, const char *aliquota = "18")
{
    TLancamentoConfronto l;
    l.numero = numero;
    l.empresa = 501;
    l.parceiro = 801;
    l.cfop = 1102;
    l.serie = QStringLiteral("1");
    l.cnpj = QStringLiteral("22333444000105");
    l.valorContabil = Decimal::deTexto(QString::fromLatin1(valor));
    l.baseIcms = l.valorContabil;
    l.aliquota = Decimal::deTexto(QString::fromLatin1(aliquota));
    l.icms = Decimal::deTexto(QStringLiteral("1,80"));
    return l;
}

TEST(ListaLancamentosTest, AcumulaPelaChaveEGuardaOrdemDaFrente)
{
    TListaLancamentos lista(TTipoConfronto::EntradasPRN);
    TLancamentoConfronto a = NotaConfronto(10, "100");
    TLancamentoConfronto b = NotaConfronto(10, "50");
    b.cfop = 1403;
    TLancamentoConfronto c = NotaConfronto(10, "25", "12");   // same key as a: the rate is not part of it
    lista.acumular(a);
    lista.acumular(b);
    lista.acumular(c);
    ASSERT_EQ(lista.tamanho(), 2);
    EXPECT_EQ(lista.at(0).cfop, 1403);                       // the newest at the front
    EXPECT_EQ(lista.at(1).valorContabil, Decimal(125));
    EXPECT_EQ(lista.at(1).aliquota, Decimal(18));            // the first entry's rate stays
    EXPECT_EQ(lista.localizar(c, false), &lista.at(1));
}

TEST(ListaLancamentosTest, BuscaGradualDaSaidaPorItens)
{
    TListaLancamentos lista(TTipoConfronto::SaidasRTFItens);
    TLancamentoConfronto a = NotaConfronto(20, "10");
    TLancamentoConfronto b = NotaConfronto(20, "10", "12");
    lista.acumular(a);
    lista.acumular(b);
    EXPECT_EQ(lista.tamanho(), 2);                           // the rate is part of the key
    TLancamentoConfronto semParceiro = NotaConfronto(20, "10", "7");
    semParceiro.parceiro = 0;
    EXPECT_EQ(lista.localizar(semParceiro, false), nullptr);
    const TLancamentoConfronto *achado = lista.localizar(semParceiro, true);
    ASSERT_NE(achado, nullptr);
    EXPECT_EQ(achado->aliquota, Decimal(12));                // first match from the front
    TLancamentoConfronto outra = NotaConfronto(21, "10");
    EXPECT_EQ(lista.localizar(outra, true), nullptr);
}

// The coarser levels: the finest level any entry of the number matches wins, even when a newer
// entry matches only a coarser one; among the entries of that level, the newest.
TEST(ListaLancamentosTest, BuscaGradualPrefereONivelMaisFino)
{
    TListaLancamentos lista(TTipoConfronto::SaidasRTFItens);
    TLancamentoConfronto velha = NotaConfronto(30, "10");          // company 501, party 801
    TLancamentoConfronto meio = NotaConfronto(30, "20");
    meio.empresa = 502;
    meio.cfop = 5102;
    TLancamentoConfronto nova = NotaConfronto(30, "30");
    nova.empresa = 503;
    nova.parceiro = 802;
    TLancamentoConfronto outraSerie = NotaConfronto(30, "40");
    outraSerie.serie = QStringLiteral("2");
    for (const auto &l : {velha, meio, nova, outraSerie}) lista.acumular(l);
    ASSERT_EQ(lista.tamanho(), 4);

    TLancamentoConfronto c = NotaConfronto(30, "99", "7");         // company, party and CFOP of the oldest
    EXPECT_EQ(lista.localizar(c, true)->valorContabil, Decimal(10));
    c.cfop = 5949;                                                 // company and party: still the oldest
    EXPECT_EQ(lista.localizar(c, true)->valorContabil, Decimal(10));
    c.empresa = 504;                                               // number, series and party: the newest of those
    EXPECT_EQ(lista.localizar(c, true)->valorContabil, Decimal(20));
    c.parceiro = 999;                                              // number and series: the newest of series 1
    EXPECT_EQ(lista.localizar(c, true)->valorContabil, Decimal(30));
    c.serie = QStringLiteral("9");                                 // a series the list never saw: the number alone
    EXPECT_EQ(lista.localizar(c, true)->valorContabil, Decimal(40));
    EXPECT_EQ(lista.localizar(c, false), nullptr);
}

// A month of entries: every one found by its exact key and by its number, the tables grown
// many times over; entries of another number are not.
TEST(ListaLancamentosTest, MesInteiroAchadoPorChaveEPorNumero)
{
    TListaLancamentos lista(TTipoConfronto::SaidasRTFCabecalho);
    for (int n = 1; n <= 5000; ++n) {
        TLancamentoConfronto l = NotaConfronto(n, "10");
        l.parceiro = 800 + n % 7;
        l.cfop = n % 3 ? 5102 : 5405;
        lista.acumular(l);
        lista.acumular(l);                                         // the same key again: added up
    }
    ASSERT_EQ(lista.tamanho(), 5000);
    for (int n = 1; n <= 5000; ++n) {
        TLancamentoConfronto c = NotaConfronto(n, "0");
        c.parceiro = 800 + n % 7;
        c.cfop = n % 3 ? 5102 : 5405;
        const TLancamentoConfronto *exato = lista.localizar(c, false);
        ASSERT_NE(exato, nullptr) << n;
        EXPECT_EQ(exato->valorContabil, Decimal(20));
        c.parceiro = 1;
        EXPECT_EQ(lista.localizar(c, false), nullptr);
        EXPECT_EQ(lista.localizar(c, true), exato);
    }
    EXPECT_EQ(lista.localizar(NotaConfronto(5001, "10"), true), nullptr);
}

// The inputs' listing: one number in the invoices of many suppliers, numbers far apart (every
// 16th, every 4 096th) and a number of many keys; each key found and added up, the tables grown
// many times over.
TEST(ListaLancamentosTest, NumerosRepetidosEEspacadosAchadosPelaChave)
{
    TListaLancamentos lista(TTipoConfronto::EntradasPRN);
    QList<TLancamentoConfronto> chaves;
    for (int i = 0; i < 3000; ++i) {
        TLancamentoConfronto l = NotaConfronto(i % 3 == 0 ? 7 : (i % 3 == 1 ? 16 * i : 4096 * i), "10");
        l.parceiro = 800 + i;
        chaves << l;
    }
    for (int cfop = 0; cfop < 40; ++cfop) {
        TLancamentoConfronto l = NotaConfronto(99, "10");
        l.cfop = 1100 + cfop;
        chaves << l;
    }
    for (const auto &l : chaves) lista.acumular(l);
    for (const auto &l : chaves) lista.acumular(l);
    ASSERT_EQ(lista.tamanho(), int(chaves.size()));
    for (const auto &l : chaves) {
        const TLancamentoConfronto *e = lista.localizar(l, false);
        ASSERT_NE(e, nullptr) << l.numero << " " << l.parceiro;
        EXPECT_EQ(e->parceiro, l.parceiro);
        EXPECT_EQ(e->cfop, l.cfop);
        EXPECT_EQ(e->valorContabil, Decimal(20));
    }
    TLancamentoConfronto outro = chaves.first();
    outro.parceiro = 1;
    EXPECT_EQ(lista.localizar(outro, false), nullptr);
}

// The outputs by items: an invoice of many keys (CFOP and rate) among thousands of invoices;
// each key added up on its own entry and found exactly, and the number alone finds its newest.
TEST(ListaLancamentosTest, NotaDeMuitasChavesNaSaidaPorItens)
{
    TListaLancamentos lista(TTipoConfronto::SaidasRTFItens);
    QList<TLancamentoConfronto> chaves;
    for (int n = 1; n <= 4000; ++n) chaves << NotaConfronto(n, "10");
    for (int k = 0; k < 60; ++k) {
        TLancamentoConfronto l = NotaConfronto(2000, "10", k % 2 ? "12" : "18");
        l.cfop = 5100 + k / 2;
        chaves << l;
    }
    for (int vez = 0; vez < 3; ++vez)
        for (const auto &l : chaves) lista.acumular(l);
    ASSERT_EQ(lista.tamanho(), 4000 + 60);
    for (const auto &l : chaves) {
        const TLancamentoConfronto *e = lista.localizar(l, false);
        ASSERT_NE(e, nullptr) << l.numero << " " << l.cfop;
        EXPECT_EQ(e->cfop, l.cfop);
        EXPECT_EQ(e->aliquota, l.aliquota);
    }
    EXPECT_EQ(lista.localizar(chaves.first(), false)->valorContabil, Decimal(30));
    TLancamentoConfronto soNumero = NotaConfronto(2000, "0");
    soNumero.serie = QStringLiteral("9");
    soNumero.cfop = 1;
    const TLancamentoConfronto *novo = lista.localizar(soNumero, true);
    ASSERT_NE(novo, nullptr);
    EXPECT_EQ(novo->cfop, 5129);                                   // the newest entry of the number
    EXPECT_EQ(novo->aliquota, Decimal(12));
}

struct CasoComparacao {
    const char *nome;
    TTipoConfronto tipo;
    std::function<void(TLancamentoConfronto &arq, TLancamentoConfronto &sis)> ajuste;
    bool diverge;
};

class ComparacaoCasosTest : public ::testing::TestWithParam<CasoComparacao> {};

TEST_P(ComparacaoCasosTest, ConfereOuDiverge)
{
    const CasoComparacao &caso = GetParam();
    TLancamentoConfronto arq = NotaConfronto(30, "10");
    TLancamentoConfronto sis = NotaConfronto(30, "10");
    caso.ajuste(arq, sis);
    TListaLancamentos a(caso.tipo), s(caso.tipo);
    a.acumular(arq);
    s.acumular(sis);
    const TCriticasConfronto c = CompararLancamentos(a, s, caso.tipo);
    EXPECT_EQ(c.divergencias.size(), caso.diverge ? 3 : 0) << caso.nome;
    EXPECT_TRUE(c.naoNoSistema.isEmpty()) << caso.nome;
    EXPECT_TRUE(c.naoNoArquivo.isEmpty()) << caso.nome;
}

const auto DecConfronto = [](const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); };

INSTANTIATE_TEST_SUITE_P(
    Casos, ComparacaoCasosTest,
    ::testing::Values(
        CasoComparacao{"centavo_arredondado_confere", TTipoConfronto::EntradasPRN,
                       [](auto &a, auto &s) { a.valorContabil = DecConfronto("10,004"); s.valorContabil = DecConfronto("9,996"); }, false},
        CasoComparacao{"centavos_diferentes_divergem", TTipoConfronto::EntradasPRN,
                       [](auto &a, auto &s) { a.valorContabil = DecConfronto("10,004"); s.valorContabil = DecConfronto("10,006"); }, true},
        CasoComparacao{"meio_centavo_ao_par", TTipoConfronto::EntradasPRN,
                       [](auto &a, auto &s) { a.icms = DecConfronto("1,805"); s.icms = DecConfronto("1,80"); }, false},
        CasoComparacao{"aliquota_exata", TTipoConfronto::EntradasPRN,
                       [](auto &a, auto &s) { a.aliquota = DecConfronto("17,999"); s.aliquota = DecConfronto("18"); }, true},
        CasoComparacao{"isento_zero_no_arquivo_nao_compara", TTipoConfronto::EntradasPRN,
                       [](auto &, auto &s) { s.isento = DecConfronto("150"); }, false},
        CasoComparacao{"outros_do_arquivo_comparado", TTipoConfronto::EntradasPRN,
                       [](auto &a, auto &) { a.outros = DecConfronto("5"); }, true},
        CasoComparacao{"cnpj_nao_compara", TTipoConfronto::EntradasPRN,
                       [](auto &a, auto &) { a.cnpj = QStringLiteral("1"); }, false},
        CasoComparacao{"rtf_texto_formatado", TTipoConfronto::SaidasRTFItens,
                       [](auto &a, auto &s) { a.valorContabil = DecConfronto("10,004"); s.valorContabil = DecConfronto("9,996"); }, false},
        CasoComparacao{"rtf_cancelada_dos_dois_lados", TTipoConfronto::SaidasRTFItens,
                       [](auto &a, auto &s) { a.status = s.status = QStringLiteral("EX"); a.valorContabil = DecConfronto("0"); }, false},
        CasoComparacao{"rtf_cancelada_sem_serie", TTipoConfronto::SaidasRTFItens,
                       [](auto &a, auto &s) { a.status = s.status = QStringLiteral("EX"); a.serie.clear(); }, true},
        CasoComparacao{"rtf_cancelada_de_um_lado", TTipoConfronto::SaidasRTFItens,
                       [](auto &a, auto &) { a.status = QStringLiteral("EX"); }, true},
        CasoComparacao{"rtf_cabecalho_ignora_aliquota", TTipoConfronto::SaidasRTFCabecalho,
                       [](auto &a, auto &s) { a.aliquota = DecConfronto("17,999"); s.aliquota = DecConfronto("18"); }, false},
        CasoComparacao{"rtf_itens_parceiro_nao_achado", TTipoConfronto::SaidasRTFItens,
                       [](auto &a, auto &) { a.parceiro = 0; }, true},
        CasoComparacao{"rtf_uf_diferente", TTipoConfronto::SaidasRTFCabecalho,
                       [](auto &a, auto &s) { a.uf = QStringLiteral("SP"); s.uf = QStringLiteral("PR"); }, true}),
    [](const ::testing::TestParamInfo<CasoComparacao> &i) { return std::string(i.param.nome); });

TEST(CriticasConfrontoTest, ListasVaziasDaoCabecalhoEFim)
{
    const QByteArray t = MontarCriticas({}, QDate(2024, 3, 1), QDate(2024, 3, 31), TTipoConfronto::EntradasPRN);
    const QList<QByteArray> l = t.split('\n');
    ASSERT_EQ(l.size(), 8);                                   // 7 lines and the last CR LF
    EXPECT_EQ(l[2], QByteArray("Per\xedodo avaliado: 01/03/2024 ate 31/03/2024\r"));
    EXPECT_EQ(l[6].size(), 144);
}

TEST(CriticasConfrontoTest, LarguraDasLinhasEOrdemInversa)
{
    TListaLancamentos a(TTipoConfronto::SaidasRTFItens), s(TTipoConfronto::SaidasRTFItens);
    a.acumular(NotaConfronto(1, "10"));
    a.acumular(NotaConfronto(2, "10"));
    TLancamentoConfronto d = NotaConfronto(3, "10");
    s.acumular(d);
    d.icms = Decimal(9);
    a.acumular(d);
    const TCriticasConfronto c = CompararLancamentos(a, s, TTipoConfronto::SaidasRTFItens);
    ASSERT_EQ(c.divergencias.size(), 3);
    EXPECT_EQ(c.divergencias[0].size(), 157);
    EXPECT_EQ(c.divergencias[2].size(), 157);
    ASSERT_EQ(c.naoNoSistema.size(), 4);
    EXPECT_EQ(c.naoNoSistema[0].size(), 135);
    EXPECT_TRUE(c.naoNoSistema[0].contains(QStringLiteral("|    2    |")));   // the last read comes first
}

} // namespace
