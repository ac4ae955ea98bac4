/*
 * Exercises the two jobs run once per company and day, blocking customers without recent purchases
 * and warning of payables due today, first by direct calls and then through the main window that
 * starts them. A row in tarefadiaria marks the day as taken, and the job functions return true
 * only to the call that did the work. Further connections play other workstations, since the row
 * must hold between them as well as within one program. The tests undo a job's effect or shift the
 * row's date to see whether the next call works again.
 */
#include "BasePrincipal.h"

#include "shell/FormPrincipal.h"
#include "shell/MensagensInternas.h"
#include "shell/TarefasDiarias.h"

#include <QElapsedTimer>
#include <QLabel>
#include <future>
#include <thread>

namespace {

// Customers whose last purchase was 40 days ago (601), 10 days ago (602) and never (603);
// company 1 blocks after 30 days.
class TarefasDiariasTest : public BasePrincipal {
protected:
    void SetUp() override
    {
        BasePrincipal::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) select g, 'CLIENTE ' || g from generate_series(601, 603) g"));
        ExecutarComando(QStringLiteral("insert into cli (cliparcod, cliducomp) values (601, current_date - 40), (602, current_date - 10), (603, null)"));
        // With 30 days, 601 at 40 days is over the limit and 602 at 10 is within it. 603 has no
        // purchase date and is expected to stay unblocked.
        ExecutarComando(QStringLiteral("update conf set confbloqclisemvenda = 30 where confempparcod = 1"));
    }
    static QString bloqueados()
    {
        // string_agg gives null when no row matches; coalesce turns that into an empty text, and
        // the fixed order makes the list comparable.
        return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(string_agg(cliparcod::text, ',' order by cliparcod), '')"
                                                         " from cli where clibloq = 'S'")));
    }
    static void desbloquear() { ExecutarComando(QStringLiteral("update cli set clibloq = 'N'")); }
    static int avisos()
    {
        return contar(QStringLiteral("select count(*) from mensagem where mens_assunto = 'Boletos em Aberto'"));
    }
};

TEST_F(TarefasDiariasTest, BloqueioRodaUmaVezPorEmpresaEDia)
{
    auto estacaoB = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    EXPECT_TRUE(BloquearClientesSemVenda(1, 22));
    EXPECT_EQ(bloqueados(), QStringLiteral("601"));

    // the second workstation of the day finds the job done
    desbloquear();
    // The marks were just cleared, so a repeated job would show 601 again. The day is closed to
    // another user on another connection and to the user who ran it.
    EXPECT_FALSE(BloquearClientesSemVenda(1, 23, estacaoB.get()));
    EXPECT_FALSE(BloquearClientesSemVenda(1, 22));
    EXPECT_EQ(bloqueados(), QString());

    // another company runs its own job, with its own number of days (none: nothing blocked)
    EXPECT_TRUE(BloquearClientesSemVenda(2, 23, estacaoB.get()));
    EXPECT_EQ(bloqueados(), QString());
    // One row for each company: refused calls add none, and company 2 has its row although it
    // blocked nobody.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from tarefadiaria where tdtarefa = :0 and tddata = current_date"), TarefaBloqueioClientes), 2);

    // a job of an earlier day does not count for today
    ExecutarComando(QStringLiteral("update tarefadiaria set tddata = tddata - 1"));
    EXPECT_TRUE(BloquearClientesSemVenda(1, 23, estacaoB.get()));
    EXPECT_EQ(bloqueados(), QStringLiteral("601"));
}

TEST_F(TarefasDiariasTest, DuasEstacoesAoMesmoTempoBloqueiamUmaVez)
{
    // workstation A holds the day's row in its open transaction
    TBancoDados *a = BancoTeste::principal();
    a->iniciarTransacao();
    // The row is written but not committed, so another connection reserving the same company and
    // day cannot yet know whether it will stand and has to wait.
    ASSERT_TRUE(ReservarTarefaDiaria(TarefaBloqueioClientes, 1, 22, a));

    // workstation B starts meanwhile, on its own connection and thread
    std::promise<bool> resultado;
    // Taken before the thread starts; the promise lives in this function because the thread holds
    // it by reference until the join.
    std::future<bool> futuro = resultado.get_future();
    std::thread b([&resultado] {
        try {
            auto estacao = BancoTeste::novaConexao(QStringLiteral("estacao_concorrente"));
            resultado.set_value(BloquearClientesSemVenda(1, 23, estacao.get()));
        } catch (...) {
            // Carries a failure in the thread over to get() in the test, as an exception leaving
            // the thread function would end the process.
            resultado.set_exception(std::current_exception());
        }
    });
    // B waits on A's row lock (seen from a third connection: a transaction keeps one view of
    // the activity statistics)
    auto observador = BancoTeste::novaConexao(QStringLiteral("observador"));
    QElapsedTimer relogio;
    relogio.start();
    bool esperando = false;
    // Asks again until a waiting lock shows up, with a limit of 20 seconds so that a missing wait
    // fails the test and does not hang it.
    while (!esperando && relogio.elapsed() < 20000) {
        TConsulta q(QStringLiteral("select count(*) from pg_stat_activity where wait_event_type = 'Lock' and datname = current_database()"),
                    observador.get());
        q.abrir();
        esperando = q.valorOuVazio(0).toInt() > 0;
    }
    EXPECT_TRUE(esperando);
    // A zero wait just asks whether B has finished; it must still be held up while A's transaction
    // is open.
    EXPECT_EQ(futuro.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    // A does the job's work in the transaction that holds the reservation, so B sees both at once
    // after the commit.
    TConsulta(QStringLiteral("update cli set clibloq = 'S' where cliparcod = 601"), a).executar();
    a->confirmarTransacao();

    EXPECT_FALSE(futuro.get()) << "the second workstation found the day taken";
    b.join();
    // B added no row of its own, and the one customer blocked is the one A marked.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from tarefadiaria")), 1);
    EXPECT_EQ(bloqueados(), QStringLiteral("601"));
}

TEST_F(TarefasDiariasTest, AvisoDeContasAPagarUmaVezPorDia)
{
    auto estacaoB = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    // nothing due today: no message, and the day stays free
    ExecutarComando(QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc) values"
                                   " (1, 'CPF', 'LA', 99, current_date + 1), (1, 'CPF', 'BX', 99, current_date),"
                                   " (1, 'CRC', 'LA', 99, current_date), (2, 'CPO', 'LA', 99, current_date)"));
    // Each of the four documents misses one condition: due tomorrow, status BX, type CRC, or
    // company 2. The call returns false without taking the day, or the later call that does find
    // payables would be refused.
    EXPECT_FALSE(AvisarContasAPagar(1, 22));
    EXPECT_EQ(avisos(), 0);

    ExecutarComando(QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc) values"
                                   " (1, 'CPF', 'LA', 1000.25, localtimestamp), (1, 'CPO', 'LA', 234.25, current_date)"));
    // Both new documents count: 1000.25 + 234.25 = 1234.50. The first has a time of day in its due
    // date and must still fall on today.
    EXPECT_TRUE(AvisarContasAPagar(1, 22));
    EXPECT_FALSE(AvisarContasAPagar(1, 23, estacaoB.get()));
    EXPECT_FALSE(AvisarContasAPagar(1, 22));
    ASSERT_EQ(avisos(), 1);
    const QVariantList m = SelecionarValor(QStringLiteral("select mens_de, mens_texto1, menspara_para from mensagem"
                                                          " join mens_para on menspara_mens_cod = mens_cod")).toList();
    EXPECT_EQ(m.value(0).toInt(), RemetenteAvisoSistema);
    EXPECT_EQ(m.value(1).toString(), QStringLiteral("Existem 2 títulos vencendo hoje no total de R$ 1234,50."));
    // The notice goes to the user whose call ran the job; users 22 and 23 asking again afterwards
    // add no second one.
    EXPECT_EQ(m.value(2).toInt(), 22);
    // the notice shows in the inbox though its sender is no party
    EXPECT_EQ(ContarMensagensNovas(22), 1);
    auto recebidas = AbrirConsulta(SqlMensagensRecebidas(), 22);
    EXPECT_EQ(recebidas->quantidadeLinhas(), 1);

    // company 2 has its own payables
    EXPECT_TRUE(AvisarContasAPagar(2, 23, estacaoB.get()));
    EXPECT_EQ(avisos(), 2);
}

TEST_F(TarefasDiariasTest, JanelaPrincipalRodaAsTarefasAoSerCriada)
{
    ExecutarComando(QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc) values (1, 'CPF', 'LA', 10, current_date)"));
    {
        // Creating the window is enough to run the jobs; it is never shown. Without the right, the
        // notice is skipped and its day stays free, which lets the next window send it.
        TFormPrincipal semDireito;
        EXPECT_EQ(bloqueados(), QStringLiteral("601"));
        EXPECT_EQ(avisos(), 0) << "only users granted the action get the notice";
    }
    ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (22, 'PERMITIR_RECEBER_MENSAGEM_CONTAS_A_PAGAR')"));
    desbloquear();
    {
        TFormPrincipal principal;
        EXPECT_EQ(bloqueados(), QString()) << "the block ran already today";
        EXPECT_EQ(avisos(), 1);
        // The label already counts the notice just sent, so the jobs have to run before the window
        // reads the number of new messages.
        EXPECT_EQ(principal.LabelMensagens->text(), QStringLiteral("Há 1 nova mensagem pra você."));
    }
    // A third window on the same day finds both jobs done and adds nothing.
    TFormPrincipal outra;
    EXPECT_EQ(avisos(), 1);
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

} // namespace
