// Loading codes and numbers (also under two workstations at once), the status history's
// closing rules and the date of a loading.
#include "logistics/CarregamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "logistics/loadings/DataCarregamento.h"
#include "logistics/loadings/DMCarregamento.h"
#include "logistics/loadings/HistoricoCarregamento.h"
#include "logistics/loadings/NumeracaoCarregamento.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <barrier>
#include <thread>

namespace {

// Exercises the numbering, status history and date of loadings against the test database. Numbers
// are tested twice: through TDMCarregamento, as the windows save, and through inserts that call
// f_proximo_carnum on several connections at once. The history tests write through
// RegistrarHistoricoCarregamento and then read the car and cars tables directly, so they check
// what was stored and not only what was returned. Loadings are inserted with known rows first, and
// the expected counts follow from those rows.
class NumeracaoCarregamentoTest : public CarregamentoTeste {
protected:
    // A new loading saved through the data module of the loading windows.
    int novoPelaJanela(TDMCarregamento &dm, int empresa)
    {
        // The current company is set along with the one passed to AbrirCarregamento, so both name
        // the same company; it stays set after the method returns.
        EmpresaAtual = empresa;
        // Code 0 opens no saved loading, and Incluir then starts the new one. Vehicle and driver
        // are filled because Gravar refuses a loading that lacks either.
        dm.AbrirCarregamento(0, empresa);
        dm.Incluir();
        dm.QCar.campo(QStringLiteral("carveicod")).definirValor(1);
        dm.QCar.campo(QStringLiteral("carmotparcod")).definirValor(2);
        dm.Gravar();
        // Read after Gravar, from the same record and without reopening it, so the save must have
        // brought the new code back into the field.
        return dm.QCar.campo(QStringLiteral("carcod")).inteiro();
    }
};

TEST_F(NumeracaoCarregamentoTest, NumeroPorEmpresaCodigoUnicoEServidorCarimba)
{
    TDMCarregamento dm(nullptr);
    // One data module makes three loadings in a row: a and b in Empresa1 get numbers 1 and 2, c in
    // Empresa2 starts again at 1. Their codes still run on as a, a + 1 and a + 2.
    const int a = novoPelaJanela(dm, Empresa1);
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("carnum")).inteiro(), 1) << "the first loading of a company";
    const int b = novoPelaJanela(dm, Empresa1);
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("carnum")).inteiro(), 2);
    const int c = novoPelaJanela(dm, Empresa2);
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("carnum")).inteiro(), 1) << "numbers run per company";
    EXPECT_EQ(b, a + 1) << "codes come from one sequence for every company";
    EXPECT_EQ(c, b + 1);
    EXPECT_EQ(dm.QCar.campo(QStringLiteral("carcod")).textoExibicao(), CodigoCarregamentoTexto(c));
    // The displayed code is padded with zeros to ten digits.
    EXPECT_EQ(CodigoCarregamentoTexto(42), QStringLiteral("0000000042"));

    // what was written: company, status, flag, author and the server's time of the save
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and carempparcod = :1 and carnum = 1 and carsta = 'MT' "
                                    "and car_conf_cega_liberado = 'N' and carcadusuparcod = :2 "
                                    "and carcadhorario between now() - interval '1 minute' and now() + interval '1 second'"),
                     QVariantList{c, Empresa2, Usuario}),
              1);
    // an edit stamps the change, nothing else
    dm.AbrirCarregamento(a, Empresa1);
    dm.Editar();
    dm.QCar.campo(QStringLiteral("carobs")).definirValor(QStringLiteral("ALTERADO"));
    dm.Gravar();
    // carnum = 1 is part of the condition because editing must keep the number given at the first
    // save.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and carnum = 1 and caraltusuparcod = :1 "
                                    "and caralthorario is not null and carobs = 'ALTERADO'"),
                     QVariantList{a, Usuario}),
              1);
}

TEST_F(NumeracaoCarregamentoTest, CarregamentoSemVeiculoNaoGravaNada)
{
    TDMCarregamento dm(nullptr);
    dm.AbrirCarregamento(0, Empresa1);
    dm.Incluir();
    dm.QCar.campo(QStringLiteral("carmotparcod")).definirValor(2);
    // Counted before the first attempt; both refused saves are measured against it.
    const int antes = Contar(QStringLiteral("select count(*) from car"));
    try {
        dm.Gravar();
        FAIL() << "saved without a vehicle";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("É obrigatório o preenchimento do campo \"Veículo\""));
    }
    // Still in edit mode, so the same record can be corrected and saved again, which the second
    // half of the test relies on.
    EXPECT_TRUE(dm.QCar.editando()) << "the loading stays as typed";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), antes);
    // The company has no loading yet, so the next number must still be 1 after the refusal.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select f_proximo_carnum(:0)"), Empresa1)), 1) << "no number used up";

    // Vehicle filled and driver emptied, so only one field is missing and the message must name
    // that one.
    dm.QCar.campo(QStringLiteral("carveicod")).definirValor(1);
    dm.QCar.campo(QStringLiteral("carmotparcod")).limpar();
    try {
        dm.Gravar();
        FAIL() << "saved without a driver";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("É obrigatório o preenchimento do campo \"Motorista\""));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), antes);
}

TEST_F(NumeracaoCarregamentoTest, GravacaoQueFalhaRenumeraNaProxima)
{
    // The trigger makes the insert fail inside the database, after the checks on required fields
    // have passed. It reacts only to the note 'FALHA', so other inserts go through while it
    // exists.
    ExecutarComando(QStringLiteral("create function f_teste_falha_car() returns trigger language plpgsql as $$ "
                                   "begin if new.carobs = 'FALHA' then raise exception 'falha de teste'; end if; return new; end; $$"));
    ExecutarComando(QStringLiteral("create trigger teste_falha_car before insert on car for each row execute function f_teste_falha_car()"));
    TDMCarregamento dm(nullptr);
    dm.AbrirCarregamento(0, Empresa1);
    dm.Incluir();
    dm.QCar.campo(QStringLiteral("carveicod")).definirValor(1);
    dm.QCar.campo(QStringLiteral("carmotparcod")).definirValor(2);
    dm.QCar.campo(QStringLiteral("carobs")).definirValor(QStringLiteral("FALHA"));
    EXPECT_THROW(dm.Gravar(), Excecao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = :0"), Empresa1), 0);
    // meanwhile another workstation takes number 1
    InserirCarregamento(Empresa1);
    // The failed save left the record open with its typed values. Number 1 now belongs to the
    // loading just inserted, so a retry that kept the number from its first attempt would collide;
    // it has to ask again and get 2.
    dm.Editar();
    dm.QCar.campo(QStringLiteral("carobs")).definirValor(QStringLiteral("CORRIGIDO"));
    dm.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = :0 and carobs = 'CORRIGIDO' and carnum = 2"), Empresa1), 1)
        << "the number is taken again when the save is retried";
}

TEST_F(NumeracaoCarregamentoTest, DuasEstacoesAoMesmoTempoRecebem1E2)
{
    // Workstation A has taken its number and not yet committed; B, numbering the same company,
    // must wait for A and then take the next number.
    auto a = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
    a->iniciarTransacao();
    // A's transaction stays open after this insert, which is what B has to wait for.
    TConsulta insereA(QStringLiteral("insert into car (carempparcod, carnum) values (:0, f_proximo_carnum(:0)) returning carnum"), a.get());
    // Each occurrence of a placeholder takes its own value: :0 stands twice in the SQL, so the
    // company is passed twice.
    insereA.definirParametros(QVariantList{Empresa1, Empresa1});
    insereA.abrir();
    EXPECT_EQ(insereA.valor(0).toInt(), 1);

    // Both values are written by thread B and read by the main thread, hence atomic. A pid of 0
    // means B has not reported yet.
    std::atomic<int> pidB{0};
    std::atomic<int> numeroB{0};
    std::thread b([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        // Published before the insert, because B can't report anything once it is blocked there.
        pidB = pid.valor(0).toInt();
        conexao->iniciarTransacao();
        TConsulta insere(QStringLiteral("insert into car (carempparcod, carnum) values (:0, f_proximo_carnum(:0)) returning carnum"),
                         conexao.get());
        insere.definirParametros(QVariantList{Empresa1, Empresa1});
        // B stops here until A commits; only then does it receive its number.
        insere.abrir();
        numeroB = insere.valor(0).toInt();
        conexao->confirmarTransacao();
    });
    // B's own connection is busy waiting, so the lock is watched from a third one.
    auto observador = BancoTeste::novaConexao(QStringLiteral("observador"));
    QElapsedTimer t;
    t.start();
    bool bloqueado = false;
    // Looks every 5 ms until the database reports B waiting on a lock. The limit of 20 seconds
    // ends the loop if B never waits, so the test fails instead of hanging.
    while (!bloqueado && t.elapsed() < 20000) {
        if (pidB != 0) {
            TConsulta q(QStringLiteral("select count(*) from pg_stat_activity where pid = :0 and wait_event_type = 'Lock'"), observador.get());
            q.definirParametros(pidB.load());
            q.abrir();
            bloqueado = q.valor(0).toLongLong() > 0;
        }
        if (!bloqueado) QThread::msleep(5);
    }
    // The order matters: A commits so that B can finish, then B is joined, and only then comes the
    // ASSERT. Joining first would wait forever on a blocked B, and an ASSERT that left the test
    // with the thread unjoined would end the whole process.
    a->confirmarTransacao();
    b.join();
    ASSERT_TRUE(bloqueado) << "B never waited for A";
    EXPECT_EQ(numeroB.load(), 2);

    // a number taken some other way is refused by the index
    try {
        // Writes number 1 without calling f_proximo_carnum. 23505 is PostgreSQL's code for a
        // unique violation.
        ExecutarComando(QStringLiteral("insert into car (carempparcod, carnum) values (:0, 1)"), Empresa1);
        FAIL() << "a second loading number 1";
    } catch (const ErroBanco &e) {
        EXPECT_EQ(e.sqlstate(), QStringLiteral("23505")) << e.mensagem().toStdString();
    }
    // The rows of A and B; the refused insert left none.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = :0"), Empresa1), 2);
}

TEST_F(NumeracaoCarregamentoTest, MuitasEstacoesNuncaRepetemNumero)
{
    constexpr int estacoes = 4;
    constexpr int porEstacao = 10;
    // Holds the threads until all four have a connection, so that their inserts overlap instead of
    // following the speed of each connection.
    std::barrier largada(estacoes);
    std::atomic<bool> erro{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < estacoes; ++i) {
        // The index is copied because the loop changes it; what is captured by reference stays
        // alive until the joins below.
        threads.emplace_back([&, i] {
            try {
                auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_%1").arg(i));
                largada.arrive_and_wait();
                for (int k = 0; k < porEstacao; ++k) {
                    conexao->iniciarTransacao();
                    TConsulta q(QStringLiteral("insert into car (carempparcod, carnum) values (:0, f_proximo_carnum(:0))"), conexao.get());
                    q.definirParametros(QVariantList{Empresa2, Empresa2});
                    q.executar();
                    conexao->confirmarTransacao();
                }
            } catch (...) {
                // An exception that escaped a thread would end the process, so it is kept as a
                // flag and checked after the joins.
                erro = true;
            }
        });
    }
    for (auto &t : threads) t.join();
    EXPECT_FALSE(erro.load());
    // Four stations with ten inserts each make 40. Forty different numbers between 1 and 40 mean
    // that each was given exactly once, with no repeats and no gaps.
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct carnum) from car where carempparcod = :0 and carnum between 1 and :1"),
                     QVariantList{Empresa2, estacoes * porEstacao}),
              estacoes * porEstacao);
}

class HistoricoCarregamentoTest : public CarregamentoTeste {
protected:
    // A history row is open while carsdhf is null. Without a status the rows of every status are
    // counted; the status is passed twice because :1 stands twice in the SQL.
    static int abertas(int carcod, const QString &status = QString())
    {
        return Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carsdhf is null and (:1 = '' or carscarsta = :1)"),
                      QVariantList{carcod, status, status});
    }
};

TEST_F(HistoricoCarregamentoTest, CadaEscritorFechaPelaSuaRegra)
{
    struct Caso {
        const char *nome;
        TFechamentoHistorico fechar;
        int fechadas;
    };
    // The last value is how many of the three open rows created below each rule should close.
    const Caso casos[] = {
        {"nenhuma (mapa)", TFechamentoHistorico::Nenhum, 0},
        {"as do status atual (expedição)", TFechamentoHistorico::StatusAtual, 1},
        {"todas (faturamento)", TFechamentoHistorico::Todos, 3},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // open "MT", "FT" and "MP" rows while the loading shows "MP"
        const int car = InserirCarregamento(Empresa1, QStringLiteral("MP"));
        ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values "
                                       "(:0, :1, 'MT', now() - interval '3 hours'), (:0, :1, 'FT', now() - interval '2 hours'), "
                                       "(:0, :1, 'MP', now() - interval '1 hour')"),
                        QVariantList{car, Empresa1, car, Empresa1, car, Empresa1});
        // The return value is the number of rows closed, without the new one.
        EXPECT_EQ(RegistrarHistoricoCarregamento(car, Empresa1, StatusCarregamento::Expedido, QStringLiteral("Carregamento Expedido."), c.fechar),
                  c.fechadas);
        EXPECT_EQ(abertas(car), 3 - c.fechadas + 1);
        // The total alone doesn't show which row was closed. It must be the "MP" one, the status
        // the loading had before this call, and not "AT", the one it is moving to.
        if (c.fechar == TFechamentoHistorico::StatusAtual) {
            EXPECT_EQ(abertas(car, QStringLiteral("MP")), 0) << "only the rows of the status before the change";
            EXPECT_EQ(abertas(car, QStringLiteral("MT")), 1);
            EXPECT_EQ(abertas(car, QStringLiteral("FT")), 1);
        }
        // The row just written stays open under every rule, even the one that closes all.
        EXPECT_EQ(abertas(car, QStringLiteral("AT")), 1);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carscarsta = 'AT' and carsparcod = :1 "
                                        "and carsobs = 'Carregamento Expedido.' and carsdhi > now() - interval '1 minute'"),
                         QVariantList{car, Usuario}),
                  1);
        // The status on the loading itself moves together with the history.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = :0"), car)), QStringLiteral("AT"));
    }
}

TEST_F(HistoricoCarregamentoTest, RecusasNaoEscrevemNada)
{
    const int car = InserirCarregamento(Empresa1);
    EXPECT_THROW(RegistrarHistoricoCarregamento(car, Empresa2, QStringLiteral("MP"), QString(), TFechamentoHistorico::Nenhum), Excecao)
        << "a loading of another company";
    // Goes straight to the SQL function with 'X' as its last argument, so the refusal must come
    // from the database.
    EXPECT_THROW(ExecutarComando(QStringLiteral("select f_car_historico(:0, :1, 'MP', '', 1, 'X')"), {car, Empresa1}), Excecao);
    // Counted after both refusals, so neither may leave a row behind.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0"), car), 0);
    EXPECT_FALSE(CarregamentoPossuiHistorico(car, Empresa1, QStringLiteral("MP")));
    RegistrarHistoricoCarregamento(car, Empresa1, QStringLiteral("MP"), QStringLiteral("Carregamento Mapeado."), TFechamentoHistorico::Nenhum);
    EXPECT_TRUE(CarregamentoPossuiHistorico(car, Empresa1, QStringLiteral("MP")));
    // The loading has the row, but asked for under another company the answer is no.
    EXPECT_FALSE(CarregamentoPossuiHistorico(car, Empresa2, QStringLiteral("MP")));
}

TEST_F(HistoricoCarregamentoTest, DataDoCarregamento)
{
    const int semMT = InserirCarregamento(Empresa1);
    ExecutarComando(QStringLiteral("update car set carcadhorario = timestamp '2026-03-04 10:20:30' where carcod = :0"), semMT);
    // The "FT" row is dated 1 March, before the creation on 4 March. A reader that took the
    // earliest row of any status would return the wrong day.
    ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values (:0, :1, 'FT', timestamp '2026-03-01 08:00')"),
                    QVariantList{semMT, Empresa1});
    EXPECT_EQ(DataCarregamento(semMT, Empresa1), QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30))) << "no \"MT\" row: its creation";

    const int doisMT = InserirCarregamento(Empresa1);
    // The later date is inserted first, so taking the first row written would give 2 May; the
    // expected answer is 1 May at 07:30.
    ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values "
                                   "(:0, :1, 'MT', timestamp '2026-05-02 09:00'), (:0, :1, 'MT', timestamp '2026-05-01 07:30')"),
                    QVariantList{doisMT, Empresa1, doisMT, Empresa1});
    EXPECT_EQ(DataCarregamento(doisMT, Empresa1), QDateTime(QDate(2026, 5, 1), QTime(7, 30))) << "the earliest \"MT\" row";

    // the same reader inside a listing's SELECT
    const QString sql = QStringLiteral("select carcod, ") + ExpressaoDataCarregamento() +
                        QStringLiteral(" as data from car where carcod in (:0, :1) order by carcod");
    auto q = AbrirConsulta(sql, QVariantList{semMT, doisMT});
    ASSERT_EQ(q->quantidadeLinhas(), 2);
    // Ordered by code, the loading without an "MT" row comes first, so its creation time is
    // expected here as well.
    EXPECT_EQ(q->dataHora(QStringLiteral("data")), QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
    // The argument becomes part of the SQL text and can't be bound as a parameter, so a column
    // name followed by a second statement has to be refused.
    EXPECT_THROW(ExpressaoDataCarregamento(QStringLiteral("carcod; drop table car")), Excecao);
}

} // namespace
