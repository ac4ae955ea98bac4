/*
 * Checks the rules behind holidays and business days: Easter, the four movable holidays worked out
 * from it, their yearly upkeep, and whether a day is a holiday or a business day. Tests write rows
 * into feriados and feriadosmv, which SetUp empties, and then call the functions that depend on
 * them. fer_dia holds a day of the month or a code such as '2D', the second Sunday; an empty
 * fer_ano means every year. One test adds a thread with its own connection, to show that two
 * workstations do not write the same year twice.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/calendar/DiasUteis.h"
#include "framework/core/Excecao.h"
#include "framework/calendar/Feriados.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QElapsedTimer>
#include <atomic>
#include <thread>

namespace {

class FeriadosTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("delete from feriados"));
        ExecutarComando(QStringLiteral("delete from feriadosmv"));
    }
    // Year 0 goes in as NULL, so the holiday counts in every year.
    static void fixo(const char *desc, int dia, int mes, int ano = 0)
    {
        ExecutarComando(QStringLiteral("insert into feriados (fer_desc, fer_fixo, fer_dia, fer_mes, fer_ano) values (:0, 'S', :1, :2, :3)"),
                        {QString::fromUtf8(desc), QString::number(dia), QString::number(mes), ano ? QVariant(QString::number(ano)) : QVariant()});
    }
    // The default condition counts the whole table.
    static int contar(const QString &onde = QStringLiteral("true"))
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("select count(*)::integer from feriados where ") + onde));
    }
    // Lists the movable rows of a year as 'NAME day/month'. Sorting by fer_id gives a fixed order,
    // so a test can compare the whole list.
    static QStringList moveis(int ano)
    {
        auto q = AbrirConsulta(QStringLiteral("select fer_desc, fer_dia, fer_mes from feriados where fer_fixo = 'N' and fer_ano = :0 order by fer_id"),
                               QString::number(ano));
        QStringList r;
        for (q->primeiro(); !q->eof(); q->proximo())
            r << q->texto(QStringLiteral("fer_desc")) + u' ' + q->texto(QStringLiteral("fer_dia")) + u'/' + q->texto(QStringLiteral("fer_mes"));
        return r;
    }
};

// The cases include both ends of the range that Easter has in the Gregorian calendar: 22 March in
// 2285 and 25 April in 2038.
TEST(PascoaTest, DomingoDePascoa)
{
    const std::pair<int, QDate> casos[] = {
        {2024, QDate(2024, 3, 31)}, {2025, QDate(2025, 4, 20)}, {2026, QDate(2026, 4, 5)}, {2018, QDate(2018, 4, 1)},
        {2029, QDate(2029, 4, 1)},  {2051, QDate(2051, 4, 2)},  {2000, QDate(2000, 4, 23)}, {2038, QDate(2038, 4, 25)},
        {2008, QDate(2008, 3, 23)}, {2285, QDate(2285, 3, 22)},
    };
    for (const auto &[ano, data] : casos) EXPECT_EQ(DomingoPascoa(ano), data) << ano;
}

TEST_F(FeriadosTest, GeraOsQuatroFeriadosMoveisDoAno)
{
    GerarFeriadosMoveis(2024);
    // The days count from Easter, here 31 March: 47 before is 13 February, 2 before is 29 March
    // and 60 after is 30 May. The first of these crosses 29 February, so the leap day has to be
    // counted.
    EXPECT_EQ(moveis(2024), (QStringList{"CARNAVAL 13/2", "SEXTA-FEIRA SANTA 29/3", "PASCOA 31/3", "CORPUS CRISTI 30/5"}));
    // Easter on 1 and 2 April: Good Friday falls back into March
    GerarFeriadosMoveis(2018);
    GerarFeriadosMoveis(2051);
    EXPECT_TRUE(moveis(2018).contains(QStringLiteral("SEXTA-FEIRA SANTA 30/3")));
    EXPECT_TRUE(moveis(2051).contains(QStringLiteral("SEXTA-FEIRA SANTA 31/3")));
    EXPECT_THROW(GerarFeriadosMoveis(1200), Excecao);
}

// For 2024 the upkeep covers 2023, 2024 and 2025, so 3 x 4 = 12 movable rows. It deletes the rows
// of 2022, the user's DATA LOCAL included, and leaves a row without a year alone.
TEST_F(FeriadosTest, InicializacaoGeraTresAnosEApagaOAnoRetrasado)
{
    fixo("DATA LOCAL", 10, 6, 2022);
    fixo("NATAL", 25, 12);
    AtualizarFeriadosMoveis(2024);
    EXPECT_EQ(contar(QStringLiteral("fer_fixo = 'N'")), 12);
    EXPECT_EQ(moveis(2023).size(), 4);
    EXPECT_EQ(moveis(2025).size(), 4);
    EXPECT_EQ(contar(QStringLiteral("fer_ano = '2022'")), 0);        // two years back: gone
    EXPECT_EQ(contar(QStringLiteral("fer_desc = 'NATAL'")), 1);      // every year: kept
    const int antes = contar();
    AtualizarFeriadosMoveis(2024);
    EXPECT_EQ(contar(), antes);   // nothing written the second time
}

// Two workstations generate 2030 at once. The first holds its four rows in an open transaction, so
// the second has to wait on a lock; once the first commits, the second must end without an error
// and without adding rows.
TEST_F(FeriadosTest, DuasEstacoesGerandoOMesmoAnoNaoDuplicam)
{
    // another workstation is generating 2030 and has not committed yet
    auto outra = BancoTeste::novaConexao(QStringLiteral("outra_estacao"));
    outra->iniciarTransacao();
    // With Easter on 21 April 2030, these are the dates the generator works out too, so both sides
    // want to write the same holidays.
    TConsulta insere(QStringLiteral("insert into feriados (fer_desc, fer_fixo, fer_dia, fer_mes, fer_ano) values "
                                    "('CARNAVAL', 'N', '5', '3', '2030'), ('SEXTA-FEIRA SANTA', 'N', '19', '4', '2030'), "
                                    "('PASCOA', 'N', '21', '4', '2030'), ('CORPUS CRISTI', 'N', '20', '6', '2030')"),
                     outra.get());
    insere.executar();

    // this workstation runs the generation on its own connection, in its own thread
    std::atomic<int> pid{0};
    // An exception that left the thread function would end the program, so it is kept here and
    // checked after join.
    std::exception_ptr erro;
    TBancoDados *principal = TControleTransacao::ObterDatabase();
    std::thread esta([&] {
        try {
            auto conexao = BancoTeste::novaConexao(QStringLiteral("esta_estacao"));
            // The query helpers are given no connection, so the thread sets its own first. Both
            // ways out put principal back, as conexao ends with the try block. Until join, the
            // main thread works on connections it names itself.
            TControleTransacao::DefinirDatabase(conexao.get());
            // Asked before the generation starts, because the thread cannot report anything once
            // it is blocked. Until then pid is 0, which matches no client backend; a failure makes
            // it -1.
            pid = ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")));
            GerarFeriadosMoveis(2030);
            TControleTransacao::DefinirDatabase(principal);
        } catch (...) {
            TControleTransacao::DefinirDatabase(principal);
            erro = std::current_exception();
            pid = -1;
        }
    });
    // wait until this workstation is blocked on the other's rows, then let the other commit
    auto observador = BancoTeste::novaConexao(QStringLiteral("observador"));
    QElapsedTimer relogio;
    relogio.start();
    bool bloqueada = false;
    // Ends on the lock, on a failure in the thread or after 20 seconds, so a generator that does
    // not block gives a failed check and not an endless wait.
    while (!bloqueada && pid >= 0 && relogio.elapsed() < 20000) {
        TConsulta espera(QStringLiteral("select 1 from pg_stat_activity where pid = :0 and wait_event_type = 'Lock'"), observador.get());
        espera.definirParametros(pid.load());
        espera.abrir();
        bloqueada = !espera.vazia();
    }
    // The commit runs whatever ended the loop; without it, join could wait for a thread still held
    // by these rows.
    outra->confirmarTransacao();
    esta.join();
    EXPECT_TRUE(bloqueada);
    EXPECT_FALSE(erro);
    EXPECT_EQ(contar(QStringLiteral("fer_ano = '2030'")), 4);
}

// Each date is asked twice: with false the weekday alone decides, with true holidays count as
// well.
TEST_F(FeriadosTest, EhDiaUtil)
{
    fixo("TIRADENTES", 21, 4);
    fixo("SO EM 2025", 10, 6, 2025);
    ExecutarComando(QStringLiteral("insert into feriadosmv (fermv_data) values ('2025-07-09 14:30')"));
    // '2D' in May is the 11th in 2025, since the first Sunday is the 4th, and the 12th in 2024.
    ExecutarComando(QStringLiteral("insert into feriados (fer_desc, fer_fixo, fer_dia, fer_mes) values ('DIA DAS MAES', 'S', '2D', '5')"));
    GerarFeriadosMoveis(2025);

    struct Caso {
        QDate data;
        bool semFeriados, comFeriados;
    };
    const Caso casos[] = {
        {QDate(2025, 4, 21), true, false},    // every-year holiday on a Monday
        {QDate(2026, 4, 21), true, false},
        {QDate(2025, 6, 10), true, false},    // one-year holiday, in its year
        {QDate(2026, 6, 10), true, true},     // ... and not in another
        {QDate(2025, 7, 9), true, false},     // dated holiday (any time of the day)
        {QDate(2025, 4, 18), true, false},    // Good Friday of 2025
        {QDate(2025, 4, 22), true, true},
        {QDate(2025, 4, 19), false, false},   // Saturday
        {QDate(2025, 4, 20), false, false},   // Sunday
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(EhDiaUtil(false, c.data), c.semFeriados) << c.data.toString().toStdString();
        EXPECT_EQ(EhDiaUtil(true, c.data), c.comFeriados) << c.data.toString().toStdString();
    }
    // second Sunday of May: a holiday, though never a business day anyway
    EXPECT_TRUE(EhFeriado(QDate(2025, 5, 11)));
    EXPECT_FALSE(EhFeriado(QDate(2025, 5, 4)));
    EXPECT_FALSE(EhFeriado(QDate(2025, 5, 18)));
    EXPECT_TRUE(EhFeriado(QDate(2024, 5, 12)));
}

// The search starts at the given day itself, steps over weekends and, when asked, holidays, and
// keeps the time of day. Saturday 5 April gives Monday 7, or Tuesday 8 when that Monday is a
// holiday.
TEST_F(FeriadosTest, ProximoDiaUtil)
{
    fixo("FERIADO NA SEGUNDA", 7, 4);   // 7 April 2025 is a Monday
    const QDateTime sabado(QDate(2025, 4, 5), QTime(10, 15));
    EXPECT_EQ(ProximoDiaUtil(false, sabado), QDateTime(QDate(2025, 4, 7), QTime(10, 15)));
    EXPECT_EQ(ProximoDiaUtil(true, sabado), QDateTime(QDate(2025, 4, 8), QTime(10, 15)));
    EXPECT_EQ(ProximoDiaUtil(true, QDate(2025, 4, 9)), QDate(2025, 4, 9));   // already one

    // a table that makes every day a holiday raises instead of looping for ever
    ExecutarComando(QStringLiteral("insert into feriados (fer_desc, fer_fixo, fer_dia, fer_mes) "
                                   "select 'TODOS', 'S', d::text, m::text from generate_series(1, 31) d, generate_series(1, 12) m"));
    // The rows cover all 31 x 12 pairs of day and month without a year, so no date is left and the
    // search has to give up.
    EXPECT_THROW(ProximoDiaUtil(true, QDate(2025, 4, 9)), Excecao);
}

TEST_F(FeriadosTest, DiasUteisMes)
{
    // The par row comes first, since emp and conf carry its generated key. DiasUteisMes takes no
    // company argument, so EmpresaAtual must be set before it is called.
    EmpresaAtual = ValorInteiro(SelecionarValor(QStringLiteral("insert into par (pardes) values ('EMPRESA') returning parcod")));
    ExecutarComando(QStringLiteral("insert into emp (empparcod) values (:0)"), EmpresaAtual);
    ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (:0)"), EmpresaAtual);

    // June 2025 starts on a Sunday
    const QList<int> junho = {2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 30};
    EXPECT_EQ(DiasUteisMes(2025, 6), junho);

    fixo("PRIMEIRO DE OUTUBRO", 1, 10);
    fixo("SO EM 2025", 2, 10, 2025);
    ExecutarComando(QStringLiteral("insert into feriados (fer_desc, fer_fixo, fer_dia, fer_mes) values ('SEGUNDO DOMINGO', 'S', '2D', '10')"));
    EXPECT_FALSE(DiasUteisMes(2025, 10).contains(1));
    EXPECT_FALSE(DiasUteisMes(2026, 10).contains(1));
    EXPECT_FALSE(DiasUteisMes(2025, 10).contains(2));
    EXPECT_TRUE(DiasUteisMes(2026, 10).contains(2));
    // The second Sunday of October 2025 is the 12th; FeriadosMes lists it although a Sunday is no
    // business day.
    EXPECT_EQ(FeriadosMes(2025, 10), (QList<int>{1, 2, 12}));

    ExecutarComando(QStringLiteral("update conf set conf_trab_sabado = 'S' where confempparcod = :0"), EmpresaAtual);
    // Once the company works on Saturdays the 7th joins the list, while Sunday the 8th stays out.
    EXPECT_TRUE(DiasUteisMes(2025, 6).contains(7));
    EXPECT_FALSE(DiasUteisMes(2025, 6).contains(8));
    EXPECT_THROW(DiasUteisMes(2025, 13), Excecao);
    // EmpresaAtual outlives the test, so it is set back for those that follow.
    EmpresaAtual = 0;
}

// The table itself checks the format, also for rows that do not come through the data module. It
// refuses a leading zero, a day of 0 or 32, a small d in the Sunday code, month 13 and a movable
// row without a year.
TEST_F(FeriadosTest, TabelaRecusaDiaEMesForaDoPadrao)
{
    for (const char *dia : {"05", "32", "0", "2d", "x"})
        EXPECT_THROW(ExecutarComando(QStringLiteral("insert into feriados (fer_desc, fer_fixo, fer_dia, fer_mes) values ('X', 'S', :0, '5')"),
                                     QString::fromLatin1(dia)),
                     ErroBanco)
            << dia;
    EXPECT_THROW(fixo("X", 5, 13), ErroBanco);
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into feriados (fer_desc, fer_fixo, fer_dia, fer_mes) values ('X', 'N', '5', '5')")), ErroBanco);
}

} // namespace
