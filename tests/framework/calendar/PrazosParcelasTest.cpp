/*
 * Checks how a total is split into instalments and when each falls due. The plain tests cover the
 * lists of days such as '30;60' and the split of the amount; the fixture then stores payment plans
 * in plpg and lets TParcelamentoPlano combine both. Three global settings move the due dates:
 * extra days, weekdays only and no holidays. They are set before the object is built, and TearDown
 * puts them back.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/calendar/ParcelamentoPlano.h"
#include "framework/calendar/PrazosParcelas.h"
#include "support/BancoTeste.h"

namespace {

// Read from text so that the cents are exact, which a double would not give.
Decimal dec(const char *s) { return Decimal::deTexto(QString::fromLatin1(s)); }

// Two fixed decimals let a test compare a whole split at once, zeros included.
QStringList textos(const QList<Decimal> &v)
{
    QStringList r;
    for (const Decimal &d : v) r << d.paraTexto(2);
    return r;
}

TEST(PrazosParcelasTest, ListasDeDias)
{
    EXPECT_EQ(ContarItensLista(QStringLiteral("30;60")), 2);
    EXPECT_EQ(ContarItensLista(QStringLiteral("30;60;")), 2);
    EXPECT_EQ(ContarItensLista(QStringLiteral("30")), 1);
    EXPECT_EQ(ContarItensLista(QString()), 0);

    // Sorting drops blanks and empty items but keeps repeated days and 0, so '30;30' stays two
    // instalments due on the same day.
    const std::pair<const char *, const char *> casos[] = {
        {"60; 30;;90", "30;60;90"}, {";30", "30"}, {"30;30", "30;30"}, {"", ""}, {"90;0;45;", "0;45;90"}, {";;;", ""},
    };
    for (const auto &[lista, esperado] : casos) EXPECT_EQ(OrdenarPrazos(QString::fromLatin1(lista)), QString::fromLatin1(esperado)) << lista;
    EXPECT_THROW(OrdenarPrazos(QStringLiteral("30;x")), Excecao);
}

// What the equal shares leave over goes to the first instalment: 3 x 33.33 = 99.99, so it takes
// the last cent of 100. A negative total works the same way, and a count of 0 or less gives an
// empty list.
TEST(PrazosParcelasTest, DivisaoDoTotal)
{
    EXPECT_EQ(textos(DividirValorParcelas(3, dec("100"))), (QStringList{"33.34", "33.33", "33.33"}));
    EXPECT_EQ(textos(DividirValorParcelas(3, dec("10"))), (QStringList{"3.34", "3.33", "3.33"}));
    EXPECT_EQ(textos(DividirValorParcelas(1, dec("10.50"))), (QStringList{"10.50"}));
    // A share of 0.05 / 6 is below one cent, so five parts are zero and the first takes it all.
    EXPECT_EQ(textos(DividirValorParcelas(6, dec("0.05"))), (QStringList{"0.05", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(textos(DividirValorParcelas(3, dec("-100"))), (QStringList{"-33.34", "-33.33", "-33.33"}));
    EXPECT_TRUE(DividirValorParcelas(0, dec("100")).isEmpty());
    EXPECT_TRUE(DividirValorParcelas(-1, dec("100")).isEmpty());
    // the parts always add up to the total
    Decimal soma;
    for (const Decimal &d : DividirValorParcelas(7, dec("1234.56"))) soma += d;
    EXPECT_EQ(soma, dec("1234.56"));
}

TEST(PrazosParcelasTest, CalcularParcelasPrazos)
{
    const QDateTime base(QDate(2023, 1, 10), QTime(10, 15));
    vr parcelas;
    CalcularParcelasPrazos(QStringLiteral("30;60"), 1, parcelas, base, dec("100"));
    ASSERT_EQ(parcelas.size(), 2u);
    // 30 and 60 days both count from the base, not from the instalment before, and keep its time
    // of day. February 2023 has 28 days, so day 60 is 11 March.
    EXPECT_EQ(parcelas[0].vencimento, QDateTime(QDate(2023, 2, 9), QTime(10, 15)));
    EXPECT_EQ(parcelas[1].vencimento, QDateTime(QDate(2023, 3, 11), QTime(10, 15)));
    EXPECT_EQ(parcelas[0].valor, dec("50"));
    // other kinds leave the output as it was
    CalcularParcelasPrazos(QStringLiteral("10"), 2, parcelas, base, dec("1"));
    EXPECT_EQ(parcelas.size(), 2u);
}

class ParcelamentoPlanoTest : public TesteComBanco {
protected:
    void TearDown() override
    {
        // These are globals, so a value left set would shift the due dates in later tests.
        ParcelaDiaSemana = ParcelaFeriado = false;
        DiasAdicionaisVencimento = 0;
    }
    // Stores a plan and returns the key the database gave it.
    static int plano(const char *condicao, int parcelas)
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("insert into plpg (plpgdes, plpgcondicao, plpgnumparc) values ('P', :0, :1) returning plpgcod"),
                                            {QString::fromLatin1(condicao), parcelas}));
    }
};

TEST_F(ParcelamentoPlanoTest, ParcelasDoPlano)
{
    const int p = plano("30;60", 2);
    EXPECT_EQ(QuantidadeParcelasPlano(p), 2);
    // A code with no plan counts as 0 instalments here, whereas building a TParcelamentoPlano from
    // one throws.
    EXPECT_EQ(QuantidadeParcelasPlano(p + 1000), 0);

    const QDateTime base(QDate(2023, 1, 10), QTime(10, 15));
    TParcelamentoPlano pp(p, dec("100.01"), base);
    // The condition comes back with a closing ';' that the stored text does not have.
    EXPECT_EQ(pp.Condicao(), QStringLiteral("30;60;"));
    ASSERT_EQ(pp.NumeroParcelas(), 2);
    EXPECT_EQ(pp.Parcelas()[0].Numero, 1);
    EXPECT_EQ(pp.Parcelas()[1].Numero, 2);
    // 100.01 in two parts is 50.00 each, and the odd cent goes to the first.
    EXPECT_EQ(pp.Parcelas()[0].Valor, dec("50.01"));
    EXPECT_EQ(pp.Parcelas()[1].Valor, dec("50.00"));
    EXPECT_EQ(pp.Parcelas()[0].Vencimento, QDateTime(QDate(2023, 2, 9), QTime(10, 15)));
    EXPECT_EQ(pp.Parcelas()[1].Vencimento, QDateTime(QDate(2023, 3, 11), QTime(10, 15)));

    // days in list order, not sorted
    TParcelamentoPlano inverso(plano("60;30", 2), dec("10"), base);
    EXPECT_EQ(inverso.Parcelas()[0].Vencimento.date(), QDate(2023, 3, 11));

    // base date from the server when none is given
    TParcelamentoPlano agora(p, dec("10"));
    EXPECT_EQ(agora.DataBase().date(), SelecionarValor(QStringLiteral("select current_date")).toDate());
}

// One plan of 7 days is worked out again under each setting. A new object is built every time,
// after the setting has changed.
TEST_F(ParcelamentoPlanoTest, VencimentosEmDiaDeSemanaESemFeriado)
{
    ExecutarComando(QStringLiteral("delete from feriados"));
    // base 5 April 2025 (Saturday) + 7 days = Saturday 12 April
    const int p = plano("7", 1);
    const QDateTime base(QDate(2025, 4, 5), QTime(9, 0));
    EXPECT_EQ(TParcelamentoPlano(p, dec("1"), base).Parcelas()[0].Vencimento.date(), QDate(2025, 4, 12));
    ParcelaDiaSemana = true;
    // The move from Saturday to Monday keeps the time of the base date.
    EXPECT_EQ(TParcelamentoPlano(p, dec("1"), base).Parcelas()[0].Vencimento, QDateTime(QDate(2025, 4, 14), QTime(9, 0)));
    ExecutarComando(QStringLiteral("insert into feriados (fer_desc, fer_dia, fer_mes) values ('SEGUNDA', '14', '4')"));
    EXPECT_EQ(TParcelamentoPlano(p, dec("1"), base).Parcelas()[0].Vencimento.date(), QDate(2025, 4, 14));   // holidays not looked at
    ParcelaFeriado = true;
    EXPECT_EQ(TParcelamentoPlano(p, dec("1"), base).Parcelas()[0].Vencimento.date(), QDate(2025, 4, 15));
    // extra days come before the weekday rule
    DiasAdicionaisVencimento = 3;   // Tuesday 15
    // 5 April + 7 + 3 is Tuesday 15, which needs no move. Were the extra days added last, the date
    // would pass from 15 to 18 April.
    EXPECT_EQ(TParcelamentoPlano(p, dec("1"), base).Parcelas()[0].Vencimento.date(), QDate(2025, 4, 15));
    DiasAdicionaisVencimento = 1;   // Sunday 13 -> Monday 14 is a holiday -> Tuesday
    EXPECT_EQ(TParcelamentoPlano(p, dec("1"), base).Parcelas()[0].Vencimento.date(), QDate(2025, 4, 15));
}

// Three plans that cannot be worked out must throw from the constructor: an unknown code, an empty
// condition and a day that is not a number.
TEST_F(ParcelamentoPlanoTest, PlanoSemCondicaoEhErro)
{
    EXPECT_THROW(TParcelamentoPlano(999999, dec("10")), Excecao);
    EXPECT_THROW(TParcelamentoPlano(plano("", 0), dec("10")), Excecao);
    EXPECT_THROW(TParcelamentoPlano(plano("30;abc", 2), dec("10")), Excecao);
}

} // namespace
