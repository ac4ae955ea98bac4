// The outputs register saved from RTF: the period line, the record classes, a range of
// numbers, an unclassified record followed by a normal one.
#include "books/confrontation/LivroSaidasRTF.h"
#include "framework/core/Excecao.h"

#include <gtest/gtest.h>

namespace {

// Builds a register whose period text is the 36th line: the loop adds fillers 1 to 35, so the text
// lands at index 35. Tests that need records append them after it, one list entry per RTF line.
QStringList CabecalhoRTF(const char *periodo)
{
    QStringList l;
    for (int i = 1; i < 36; ++i) l << QStringLiteral("cabecalho %1").arg(i);
    l << QString::fromLatin1(periodo);
    return l;
}

// Passed to the reader as its CFOP check. Only the two codes the sample records use pass it, so no
// amount, day or rate in them can count as a CFOP.
bool CfopTeste(int c) { return c == 5102 || c == 6102; }

TEST(LivroSaidasRTFTest, PeriodoDaLinha36)
{
    EXPECT_EQ(PeriodoLivroSaidasRTF(CabecalhoRTF("03/2024")).inicio, QDate(2024, 3, 1));
    EXPECT_EQ(PeriodoLivroSaidasRTF(CabecalhoRTF("03/2024")).fim, QDate(2024, 3, 31));
    // The first two texts have no slash at index 2 and must give the period-not-found message.
    // "ab/cdef" has the slash but no digits, so only the exception type is required there.
    for (const char *ruim : {"032024", "", "ab/cdef"}) {
        try {
            PeriodoLivroSaidasRTF(CabecalhoRTF(ruim));
            ADD_FAILURE() << ruim;
        } catch (const Excecao &e) {
            if (QString::fromLatin1(ruim).mid(2, 1) != QStringLiteral("/")) {
                EXPECT_EQ(e.mensagem(), MensagemPeriodoConfrontoNaoEncontrado()) << ruim;
            }
        }
    }
    // A list shorter than 36 lines still gives its period, here from the second of two lines.
    EXPECT_EQ(PeriodoLivroSaidasRTF({QStringLiteral("x"), QStringLiteral("12/2023")}).inicio, QDate(2023, 12, 1));
}

TEST(LivroSaidasRTFTest, ClassesFaixaECasoNaoTratado)
{
    // The line after each record ("0001", "A transportar", the dashes) is not one of its elements:
    // the first record counts 10 from "NF" to "180,00".
    QStringList l = CabecalhoRTF("03/2024");
    // class A: 10 elements, CFOP at 7
    l << "NF" << "1" << "000101 000103" << "05" << "SP" << "1.120,00" << "5102" << "1.000,00" << "18,00" << "180,00" << "0001";
    // unclassified: a CFOP at 7 with 9 elements
    l << "NF" << "1" << "000200 000200" << "06" << "SP" << "10,00" << "5102" << "10,00" << "18,00" << "A transportar";
    // class D: cancelled with its series
    l << "NF" << "1" << "000300 000300" << "07" << "SP" << "6102" << "***CANCELADA***" << "----------";
    // class C: cancelled without a series
    l << "NF" << "000301 000301" << "07" << "PR" << "6102" << "***CANCELADA***" << "0001";
    // The "NF" lines after the grand total must give neither a fourth record nor a second warning.
    l << "TOTAL GERAL" << "NF" << "1" << "000999 000999";
    QStringList avisos;
    const auto r = RegistrosLivroSaidasRTF(l, CfopTeste, [&](const QString &a) { avisos << a; });
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Caso não tratado!")});
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].primeiro, 101);
    EXPECT_EQ(r[0].ultimo, 103);
    EXPECT_EQ(r[0].lancamento.valorContabil, Decimal(1120));
    // No element of the record holds 120: it is the 1.120,00 accounting value less the 1.000,00
    // base.
    EXPECT_EQ(r[0].lancamento.outros, Decimal(120));
    EXPECT_EQ(r[0].lancamento.dia, 5);
    EXPECT_EQ(r[0].lancamento.uf, QStringLiteral("SP"));
    // The 000200 record is skipped with its warning, so index 1 is already the cancelled 000300,
    // and the record after the bad one is read from its proper start.
    EXPECT_EQ(r[1].lancamento.status, QStringLiteral("EX"));
    EXPECT_EQ(r[1].lancamento.serie, QStringLiteral("1"));
    EXPECT_EQ(r[1].lancamento.cfop, 6102);
    EXPECT_EQ(r[2].lancamento.status, QStringLiteral("EX"));
    EXPECT_TRUE(r[2].lancamento.serie.isEmpty());
    EXPECT_EQ(r[2].primeiro, 301);
    EXPECT_EQ(r[2].lancamento.uf, QStringLiteral("PR"));
}

TEST(LivroSaidasRTFTest, ClassesBEEComSeusCampos)
{
    QStringList l = CabecalhoRTF("03/2024");
    // class B: 8 elements, CFOP at 7, the eighth the other amount
    l << "NF" << "1" << "000400 000401" << "08" << "MG" << "50,00" << "5102" << "50,00" << "0001";
    // class E: 11 elements, CFOP at 6: base, rate, ICMS, exempt and other follow it
    l << "NF" << "2" << "000500 000500" << "09" << "RJ" << "6102" << "1.200,00" << "12,00" << "144,00" << "10,00" << "5,50"
      << "linha que se segue a um registro completo";
    // The free text added just before must not count as a twelfth element, or the second record
    // would fit no class and raise a warning.
    l << "TOTAL GERAL";
    QStringList avisos;
    const auto r = RegistrosLivroSaidasRTF(l, CfopTeste, [&](const QString &a) { avisos << a; });
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'|').toStdString();
    ASSERT_EQ(r.size(), 2u);
    const TLancamentoConfronto &b = r[0].lancamento;
    EXPECT_EQ(r[0].primeiro, 400);
    EXPECT_EQ(r[0].ultimo, 401);
    EXPECT_EQ(b.serie, QStringLiteral("1"));
    EXPECT_EQ(b.dia, 8);
    EXPECT_EQ(b.uf, QStringLiteral("MG"));
    EXPECT_EQ(b.valorContabil, Decimal(50));
    EXPECT_EQ(b.cfop, 5102);
    EXPECT_EQ(b.outros, Decimal(50));
    // This class has no base or tax elements, so both stay at zero and the amount goes to the
    // other column alone.
    EXPECT_EQ(b.baseIcms, Decimal());
    EXPECT_EQ(b.icms, Decimal());
    EXPECT_TRUE(b.status.isEmpty());
    const TLancamentoConfronto &e = r[1].lancamento;
    EXPECT_EQ(r[1].primeiro, 500);
    EXPECT_EQ(r[1].ultimo, 500);
    EXPECT_EQ(e.serie, QStringLiteral("2"));
    EXPECT_EQ(e.dia, 9);
    EXPECT_EQ(e.uf, QStringLiteral("RJ"));
    EXPECT_EQ(e.cfop, 6102);
    EXPECT_EQ(e.valorContabil, Decimal()) << "class E has no accounting value";
    EXPECT_EQ(e.baseIcms, Decimal(1200));
    EXPECT_EQ(e.aliquota, Decimal(12));
    EXPECT_EQ(e.icms, Decimal(144));
    EXPECT_EQ(e.isento, Decimal(10));
    EXPECT_EQ(e.outros, Decimal::deTexto(QStringLiteral("5.5")));
    EXPECT_TRUE(e.status.isEmpty());
}

} // namespace
