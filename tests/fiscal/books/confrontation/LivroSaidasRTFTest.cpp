// The outputs register saved from RTF: the period line, the record classes, a range of
// numbers, an unclassified record followed by a normal one.
#include "fiscal/books/confrontation/LivroSaidasRTF.h"
#include "framework/core/Excecao.h"

#include <gtest/gtest.h>

namespace {

// Puts 35 filler lines before the period, which lands at index 35, the 36th line; records appended
// by a test start right after it.
QStringList CabecalhoRTF(const char *periodo)
{
    QStringList l;
    for (int i = 1; i < 36; ++i) l << QStringLiteral("cabecalho %1").arg(i);
    l << QString::fromLatin1(periodo);
    return l;
}

// Stands in for the CFOP lookup: with two accepted codes, the parser can tell a CFOP element from
// other numbers.
bool CfopTeste(int c) { return c == 5102 || c == 6102; }

TEST(LivroSaidasRTFTest, PeriodoDaLinha36)
{
    EXPECT_EQ(PeriodoLivroSaidasRTF(CabecalhoRTF("03/2024")).inicio, QDate(2024, 3, 1));
    EXPECT_EQ(PeriodoLivroSaidasRTF(CabecalhoRTF("03/2024")).fim, QDate(2024, 3, 31));
    for (const char *ruim : {"032024", "", "ab/cdef"}) {
        try {
            PeriodoLivroSaidasRTF(CabecalhoRTF(ruim));
            ADD_FAILURE() << ruim;
        } catch (const Excecao &e) {
            // "032024" and "" have no slash at index 2 and must give the exact "not found"
            // message. "ab/cdef" has one, so for it just the exception type is checked.
            if (QString::fromLatin1(ruim).mid(2, 1) != QStringLiteral("/"))
                EXPECT_EQ(e.mensagem(), MensagemPeriodoConfrontoNaoEncontrado()) << ruim;
        }
    }
    EXPECT_EQ(PeriodoLivroSaidasRTF({QStringLiteral("x"), QStringLiteral("12/2023")}).inicio, QDate(2023, 12, 1));
}

TEST(LivroSaidasRTFTest, ClassesFaixaECasoNaoTratado)
{
    QStringList l = CabecalhoRTF("03/2024");
    // class A: 10 elements, CFOP at 7
    l << "NF" << "1" << "000101 000103" << "05" << "SP" << "1.120,00" << "5102" << "1.000,00" << "18,00" << "180,00" << "0001";
    // unclassified: a CFOP at 7 with 9 elements
    l << "NF" << "1" << "000200 000200" << "06" << "SP" << "10,00" << "5102" << "10,00" << "18,00" << "A transportar";
    // class D: cancelled with its series
    l << "NF" << "1" << "000300 000300" << "07" << "SP" << "6102" << "***CANCELADA***" << "----------";
    // class C: cancelled without a series
    l << "NF" << "000301 000301" << "07" << "PR" << "6102" << "***CANCELADA***" << "0001";
    // Reading stops at the grand total: note 999 after it appears neither in the three results nor
    // as a second warning.
    l << "TOTAL GERAL" << "NF" << "1" << "000999 000999";
    QStringList avisos;
    // The unclassified record is reported through the callback and skipped, and the parser finds
    // its place again for the cancelled records after it.
    const auto r = RegistrosLivroSaidasRTF(l, CfopTeste, [&](const QString &a) { avisos << a; });
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Caso não tratado!")});
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].primeiro, 101);
    EXPECT_EQ(r[0].ultimo, 103);
    EXPECT_EQ(r[0].lancamento.valorContabil, Decimal(1120));
    // No element of the record holds 120; it is the total less the base, 1120 - 1000.
    EXPECT_EQ(r[0].lancamento.outros, Decimal(120));
    EXPECT_EQ(r[0].lancamento.dia, 5);
    EXPECT_EQ(r[0].lancamento.uf, QStringLiteral("SP"));
    EXPECT_EQ(r[1].lancamento.status, QStringLiteral("EX"));
    EXPECT_EQ(r[1].lancamento.serie, QStringLiteral("1"));
    EXPECT_EQ(r[1].lancamento.cfop, 6102);
    EXPECT_EQ(r[2].lancamento.status, QStringLiteral("EX"));
    // Without a series element the later ones move up by one, yet number, state and CFOP must
    // still be read correctly.
    EXPECT_TRUE(r[2].lancamento.serie.isEmpty());
    EXPECT_EQ(r[2].primeiro, 301);
    EXPECT_EQ(r[2].lancamento.uf, QStringLiteral("PR"));
}

} // namespace
