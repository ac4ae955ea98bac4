// The gatehouse: exits, entries and undos of a loading's trip with their refusals, the
// gatehouse columns of the loading kept in step, the race of two stations, and the window's
// road from the trip type to the success message.
#include "logistics/CarregamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "logistics/fleet/ConsultasPortaria.h"
#include "logistics/fleet/FormPortaria.h"
#include "logistics/fleet/ServicoPortaria.h"
#include "support/JanelaTeste.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <atomic>
#include <memory>
#include <thread>

namespace {

// Shared by Hora and by the window's date fields. Expected texts such as '2026-12-10 08:00' and
// 10/12/2026 07:59:00 are written out in full, so a change of day here has to be made there too.
const QDate kDiaPortaria(2026, 12, 10);

// The static helpers create loadings, run the gatehouse service and read the tables back with SQL,
// so a test compares what was stored and not only what a call reported.
class PortariaTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the dialog responder is emptied, so that nothing left
        // from an earlier test counts in the checks of TearDown.
        CarregamentoTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("insert into pro (procod) values (35600) on conflict do nothing"));
        // One unit weighs 2.5 and takes 0.5 of volume; with the 4 units of CarregamentoPortaria
        // this gives the weight 10 and the volume 2 expected further down.
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvepesobruto, uvevolume) values (35600, 1, 2.5, 0.5) on conflict do nothing"));
    }
    void TearDown() override
    {
        // Every answer queued with responder has to be used, and no dialog may appear without one;
        // either case fails the test even when its own checks passed.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        CarregamentoTeste::TearDown();
    }
    // A loading with one order of 4 units loaded (value 80), as the gatehouse offers it.
    static int CarregamentoPortaria(int empresa = Empresa1, const char *carregado = "4")
    {
        const int car = InserirCarregamento(empresa, QStringLiteral("FT"));
        // The order's code follows from the loading's, e.g. loading 12 gets order 3560012, so a
        // test can create several loadings without their orders clashing.
        const int pvcod = 3560000 + car;
        // The total 80 is 4 units at 20, written as a literal. It does not follow carregado: with
        // "0" the order still says 80, though its item has nothing loaded.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvsta, pvvltotalatecar) values (:0, :1, :2, 'FT', 80)"),
                        QVariantList{pvcod, empresa, car});
        // Only the loaded quantity varies; the ordered quantity stays 4. That is the sole
        // difference between a loading that is offered and one of the same company that is not.
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeatecar, pvivlven) "
                                       "values (:0, :1, 35600, 1, 4, :2, 20)"),
                        QVariantList{pvcod, empresa, QString::fromLatin1(carregado)});
        return car;
    }
    static QDateTime Hora(int h, int m) { return QDateTime(kDiaPortaria, QTime(h, m)); }
    static void Saida(int car, int km, const QDateTime &quando, TBancoDados *banco = nullptr)
    {
        // An exit is addressed by the loading's code, while Entrada passes the code of the event
        // the exit created. The race test supplies banco so that the exit runs inside a
        // transaction it controls.
        TServicoPortaria s(TTipoViagem::Carregamento, car, TOperacaoPortaria::Saida, banco);
        s.Km = km;
        s.DataHoraEvento = quando;
        s.Observacao = QStringLiteral("saiu cheio");
        s.Executar();
    }
    static int Evento(int car)
    {
        // Without an event max gives null and coalesce turns it into 0, which the tests read as
        // nothing written.
        return Contar(QStringLiteral("select coalesce(max(portcod), 0) from portaria where portcarcod = :0 and porttipooper = 'C'"), car);
    }
    static void Entrada(int car, int km, const QDateTime &quando)
    {
        // Before any exit Evento returns 0, and that 0 is what the service receives when the tests
        // try an entry without an exit.
        TServicoPortaria s(TTipoViagem::Carregamento, Evento(car), TOperacaoPortaria::Entrada);
        s.Km = km;
        s.DataHoraEvento = quando;
        s.Observacao = QStringLiteral("voltou vazio");
        s.Executar();
    }
    static QString Refusal(const std::function<void()> &f)
    {
        // Only Excecao becomes text; an exception of an unrelated type passes through and fails
        // the test. When f is accepted the result is empty, so comparing it with a refusal message
        // fails as well.
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    static QList<int> Oferecidos(int empresa = Empresa1)
    {
        TConsulta q(SQLListaCarregamentosPortaria);
        // The pattern comes before the company, and "%" matches any non-null text, so the company
        // and the query's own conditions decide what is listed.
        q.definirParametros(QVariantList{QStringLiteral("%"), empresa});
        q.abrir();
        QList<int> r;
        for (; !q.eof(); q.proximo()) r << q.inteiro(QStringLiteral("carcod"));
        return r;
    }
    static bool ColunasPortariaIguais(int car)
    {
        // The left join keeps a loading without an event, and "is not distinct from" takes two
        // nulls as equal, so an exit still waiting for its entry counts as in step. The count must
        // be exactly 1: a missing loading gives 0 and two matching events give 2.
        return Contar(QStringLiteral("select count(*) from car c left join portaria p on p.portcarcod = c.carcod and p.porttipooper = 'C' "
                                     "where c.carcod = :0 and c.carportariasaidahorariolan is not distinct from p.portsaidahorariolan "
                                     "and c.carportariaentradahorariolan is not distinct from p.portentradahorariolan"),
                      car)
               == 1;
    }
};

TEST_F(PortariaTest, SaidaEEntradaComSuasRecusas)
{
    const int car = CarregamentoPortaria();
    // an entry without an exit
    EXPECT_EQ(Refusal([&] { Entrada(car, 10, Hora(9, 0)); }), kMensagemNaoSaiu);
    EXPECT_EQ(Refusal([&] { Saida(car, -1, Hora(8, 0)); }), kMensagemKmInvalido);
    // Neither of the two refused calls may have left a row behind.
    EXPECT_EQ(Evento(car), 0);

    Saida(car, 1000, Hora(8, 0));
    const int evento = Evento(car);
    ASSERT_GT(evento, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from portaria where portcod = :0 and portsaidakm = 1000 and portsaidausuparcod = 35010 "
                                    "and portsaidahorario = '2026-12-10 08:00' and portsaidaobs = 'saiu cheio' and portempparcod = 35001"),
                     evento),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and carportariasaidahorariolan is not null "
                                    "and carportariaentradahorariolan is null"),
                     car),
              1);
    EXPECT_TRUE(ColunasPortariaIguais(car));
    // The very same exit again: km and time are acceptable, so only the existing event can refuse
    // it.
    EXPECT_EQ(Refusal([&] { Saida(car, 1000, Hora(8, 0)); }), kMensagemJaSaiu);

    struct Caso {
        const char *nome;
        int km;
        QDateTime quando;
        QString recusa;
    };
    // The first two cases break one rule each: 999 is below the exit's 1000 at a good time, and
    // 07:59 is before 08:00 with a good km. The third, -1, is also below 1000 but expects the
    // invalid km message, so that check has to come before the comparison with the exit.
    const Caso recusas[] = {
        {"km menor", 999, Hora(9, 0),
         QStringLiteral("O KM da Entrada deve ser maior do que o KM da Saída.\nKM Entrada: 999\nKM Saída  : 1000")},
        {"um minuto antes", 1100, Hora(7, 59),
         QStringLiteral("A Data da Entrada deve ser Posterior à Data da Saída.\nData da Entrada: 10/12/2026 07:59:00\nData da Saída  : 10/12/2026 08:00:00")},
        {"km negativo", -1, Hora(9, 0), kMensagemKmInvalido},
    };
    for (const Caso &c : recusas) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Refusal([&] { Entrada(car, c.km, c.quando); }), c.recusa);
        // All cases share one open event. A refused entry must leave the entry user null, or the
        // following cases would meet an event already closed.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from portaria where portcod = :0 and portentradausuparcod is null"), evento), 1);
    }
    // the same km at the same minute is accepted
    Entrada(car, 1000, Hora(8, 0));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from portaria where portcod = :0 and portentradakm = 1000 and portentradaobs = 'voltou vazio'"),
                     evento),
              1);
    EXPECT_TRUE(ColunasPortariaIguais(car));
    // 1200 km at 10:00 would satisfy both comparisons with the exit, so the refusal can only come
    // from the entry already registered.
    EXPECT_EQ(Refusal([&] { Entrada(car, 1200, Hora(10, 0)); }), kMensagemJaEntrou);
    // back at the gate: the loading is no longer offered
    EXPECT_FALSE(Oferecidos().contains(car));
}

TEST_F(PortariaTest, KmZeroEOQueAPortariaOferece)
{
    const int car = CarregamentoPortaria();
    const int semCarga = CarregamentoPortaria(Empresa1, "0");
    const int outraEmpresa = CarregamentoPortaria(Empresa2);
    // The comparison is with the whole list, so any other loading offered for this company would
    // fail it too.
    EXPECT_EQ(Oferecidos(), QList<int>{car});
    auto descricao = [](int c) {
        auto q = std::make_unique<TConsulta>(SQLDescricaoCarregamentoPortaria);
        q->definirParametros(QVariantList{c, Empresa1});
        q->abrir();
        return q;
    };
    // one with nothing loaded, one of another company: not found by code
    for (const int c : {semCarga, outraEmpresa}) EXPECT_TRUE(descricao(c)->vazia()) << c;
    // q owns the query and d only refers to it, so q has to live as long as d is read.
    const auto q = descricao(car);
    const TConsulta &d = *q;
    ASSERT_FALSE(d.vazia());
    EXPECT_EQ(d.decimal(QStringLiteral("valor")), Decimal(80));
    EXPECT_EQ(d.inteiro(QStringLiteral("pedidos")), 1);
    EXPECT_EQ(d.decimal(QStringLiteral("peso")), Decimal(10));
    EXPECT_EQ(d.decimal(QStringLiteral("volume")), Decimal(2));

    // Zero is the lowest km accepted, -1 being refused in the test above, and an entry may repeat
    // the exit's zero.
    Saida(car, 0, Hora(8, 0));
    Entrada(car, 0, Hora(8, 0));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from portaria where portcarcod = :0 and portsaidakm = 0 and portentradakm = 0"), car), 1);
}

// The search dialog puts any column of the list where "like :0" stands and sorts by it: every
// column, the vehicle's and the driver's too, finds the loading by its own value and not by
// another; the list runs more than five times, so the session's kept plan answers as well.
TEST_F(PortariaTest, ListaBuscadaPorCadaColuna)
{
    const int car = CarregamentoPortaria();
    CarregamentoPortaria(Empresa1, "0");
    ExecutarComando(QStringLiteral("insert into vei (veicod, veides) values (35601, 'CAMINHAO PORTARIA') on conflict do nothing"));
    // The company's own partner code serves as the driver, which is why the driver's description
    // searched below is EMPRESA UM.
    ExecutarComando(QStringLiteral("update car set carveicod = 35601, carmotparcod = :0 where carcod = :1"), QVariantList{Empresa1, car});
    const auto achados = [](const QString &sql, const QString &padrao) {
        return InteirosDaConsulta(sql, QVariantList{padrao, Empresa1}, QStringLiteral("carcod"));
    };
    for (int vez = 0; vez < 7; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_EQ(achados(SQLListaCarregamentosPortaria, QStringLiteral("%")), QList<int>{car});
        EXPECT_EQ(achados(SQLListaCarregamentosPortaria, QString::number(car) + QLatin1Char('%')), QList<int>{car});
        // The search is on the loading's code at this point, and no number begins with X, so a row
        // here would mean the pattern was ignored.
        EXPECT_TRUE(achados(SQLListaCarregamentosPortaria, QStringLiteral("X%")).isEmpty());
    }
    const struct {
        const char *coluna;
        QString valor;
    } colunas[] = {{"carcod", QString::number(car)}, {"carsta", QStringLiteral("FT")}, {"carveicod", QStringLiteral("35601")},
                   {"veides", QStringLiteral("CAMINHAO PORTARIA")}, {"carmotparcod", QString::number(Empresa1)}, {"pardes", QStringLiteral("EMPRESA UM")}};
    for (const auto &c : colunas) {
        SCOPED_TRACE(c.coluna);
        // Each column produces its own SQL text, so the repetition is done again for each one
        // instead of relying on the runs above.
        const QString sql = SQLOrdenadoPorCampo(SQLListaCarregamentosPortaria, QString::fromLatin1(c.coluna), false);
        for (int vez = 0; vez < 7; ++vez) {
            EXPECT_EQ(achados(sql, c.valor + QLatin1Char('%')), QList<int>{car});
            // None of the values in the table begins with #, so the result must be empty; this
            // shows that the filter reaches the chosen column and does not merely let everything
            // through.
            EXPECT_TRUE(achados(sql, QStringLiteral("#%")).isEmpty());
        }
    }
}

TEST_F(PortariaTest, JanelaRegistraEDesfaz)
{
    const int car = CarregamentoPortaria();
    auto &r = RespondedorDialogos::instancia();
    TFormPortaria janela;
    AbrirComTodosOsDireitos(janela);
    janela.show();
    janela.bbTVCarregamentoClick();
    // Page 1 holds the trip's data and page 0 is where a successful registration returns, so the
    // index tells whether the window accepted the event.
    EXPECT_EQ(janela.PageControl->currentIndex(), 1);
    janela.SelecionarCarregamento(car);
    EXPECT_TRUE(janela.bbExecutarSaida->isEnabled());
    EXPECT_FALSE(janela.bbExecutarEntrada->isEnabled());
    EXPECT_FALSE(janela.bbDesfazer->isEnabled());

    // no km: told, nothing written
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    // The click runs the dialogs before it returns, so both answers are queued beforehand in the
    // order of use: Sim for the question, OK for the message.
    janela.bbExecutarSaidaClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Informe o valor de KM para o evento.")));
    EXPECT_EQ(Evento(car), 0);

    janela.EditKmSaida->setText(QStringLiteral("1000"));
    janela.DateSaida->setDate(kDiaPortaria);
    janela.TimeSaida->setTime(QTime(8, 0));
    janela.MemoObs->setPlainText(QStringLiteral("motorista avisado"));
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.bbExecutarSaidaClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Dados cadastrados com sucesso."))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(janela.PageControl->currentIndex(), 0);
    ASSERT_GT(Evento(car), 0);

    // the entry: a refusal keeps the page and what was typed
    janela.bbTVCarregamentoClick();
    janela.SelecionarCarregamento(car);
    EXPECT_FALSE(janela.EditKmSaida->isEnabled());
    // The exit's km and note now come from the stored event, and the km is locked because the exit
    // is already registered.
    EXPECT_EQ(janela.EditKmSaida->text(), QStringLiteral("1000"));
    EXPECT_EQ(janela.MemoObs->toPlainText(), QStringLiteral("motorista avisado"));
    EXPECT_TRUE(janela.bbExecutarEntrada->isEnabled());
    EXPECT_TRUE(janela.bbDesfazer->isEnabled());
    janela.EditKmEntrada->setText(QStringLiteral("999"));
    janela.DateEntrada->setDate(kDiaPortaria);
    janela.TimeEntrada->setTime(QTime(18, 0));
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.bbExecutarEntradaClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("O KM da Entrada deve ser maior do que o KM da Saída."))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(janela.PageControl->currentIndex(), 1);
    EXPECT_EQ(janela.EditKmEntrada->text(), QStringLiteral("999"));
    // Only the km is typed again. The date and 18:00 are still in place from the refused attempt,
    // and 1250 is above the exit's 1000.
    janela.EditKmEntrada->setText(QStringLiteral("1250"));
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.bbExecutarEntradaClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Dados cadastrados com sucesso.")));
    EXPECT_FALSE(Oferecidos().contains(car));

    // undo: the event gone, both columns empty, the loading offered again
    const int evento = Evento(car);
    janela.bbTVCarregamentoClick();
    // With its entry registered the loading is no longer offered, so the test fills in the loading
    // and event codes itself and calls MostrarEvento to show the closed event.
    janela.EditCar->setText(QString::number(car));
    janela.EditPortariaCod->setText(QString::number(evento));
    janela.MostrarEvento();
    EXPECT_FALSE(janela.EditKmEntrada->isEnabled());
    EXPECT_TRUE(janela.bbDesfazer->isEnabled());
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.bbDesfazerClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Processo de Entrada/Saída Portaria desfeito com sucesso.")));
    // A single undo removes the whole event, exit and entry together, not just the last step.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from portaria where portcod = :0"), evento), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and carportariasaidahorariolan is null "
                                    "and carportariaentradahorariolan is null"),
                     car),
              1);
    EXPECT_TRUE(Oferecidos().contains(car));
}

TEST_F(PortariaTest, ViagemDeServicoPelaJanela)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (35840, 'MOTORISTA DA VAN') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into mot (motparcod) values (35840) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into vei (veicod, veides, veiplaca, veiufplaca) values (35830, 'VAN', 'VAN0001', 'SP') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into servicoportaria (servportcod, servportdes, servportvl) values (35801, 'BUSCA DE MATERIAL', 150)"));
    // The two occurrences share vehicle, driver and service and differ in company, so the company
    // is what keeps 35851 from being found.
    ExecutarComando(QStringLiteral("insert into portariaocorr (portocorrcod, portocorrempparcod, portocorrdes, portocorrveicod, portocorrmotparcod, "
                                   "portocorrservportcod, portocorrservportvl) values (35850, 35001, 'COLETA', 35830, 35840, 35801, 140), "
                                   "(35851, 35002, 'OUTRA EMPRESA', 35830, 35840, 35801, 140)"));
    auto &r = RespondedorDialogos::instancia();
    TFormPortaria janela;
    AbrirComTodosOsDireitos(janela);
    janela.show();
    janela.bbTVServicoClick();
    EXPECT_FALSE(janela.GroupCarregamento->isVisibleTo(&janela));
    // another company's occurrence is not found
    janela.SelecionarOcorrencia(35851);
    EXPECT_EQ(janela.CamposOcorrencia[0]->text(), QString());
    EXPECT_FALSE(janela.bbExecutarSaida->isEnabled());

    janela.SelecionarOcorrencia(35850);
    EXPECT_EQ(janela.CamposOcorrencia[0]->text(), QStringLiteral("COLETA"));
    EXPECT_EQ(janela.CamposOcorrencia[6]->text(), QStringLiteral("BUSCA DE MATERIAL"));
    EXPECT_TRUE(janela.bbExecutarSaida->isEnabled());
    // Only the km is typed; date and time stay as the window filled them.
    janela.EditKmSaida->setText(QStringLiteral("45000"));
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.bbExecutarSaidaClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Dados cadastrados com sucesso."))) << r.ultimoTexto().toStdString();
    // A service trip is stored as 'S' with its occurrence, where a loading has 'C'. Vehicle and
    // driver were never typed, so finding them in the row shows they came from the occurrence.
    const int evento = Contar(QStringLiteral("select coalesce(max(portcod), 0) from portaria where portportocorrcod = 35850 and porttipooper = 'S' "
                                             "and portveicod = 35830 and portmotparcod = 35840 and portsaidakm = 45000"));
    ASSERT_GT(evento, 0);
    // the occurrence stays offered, now with its event and the entry to register
    janela.bbTVServicoClick();
    janela.SelecionarOcorrencia(35850);
    EXPECT_EQ(janela.EditPortariaCod->text(), QString::number(evento));
    EXPECT_TRUE(janela.bbExecutarEntrada->isEnabled());
    EXPECT_FALSE(janela.bbExecutarSaida->isEnabled());
}

TEST_F(PortariaTest, DuasEstacoesRegistramUmaSaida)
{
    const int car = CarregamentoPortaria();
    auto primeira = BancoTeste::novaConexao(QStringLiteral("portaria1"));
    primeira->iniciarTransacao();
    // The exit is written but not committed, so the second station cannot see it yet and has to be
    // stopped by waiting.
    Saida(car, 500, Hora(8, 0), primeira.get());

    std::atomic<int> pid{0};
    QString recusa;
    std::thread segunda([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("portaria2"));
        TConsulta q(QStringLiteral("select pg_backend_pid()"), conexao.get());
        q.abrir();
        // The backend's pid is published before the exit is tried, so the main thread knows which
        // session to watch for the block.
        pid = q.valor(0).toInt();
        recusa = Refusal([&] { Saida(car, 501, Hora(8, 1), conexao.get()); });
    });
    const bool esperou = BancoTeste::aguardarBloqueio(pid);
    // The commit must come after the wait was seen and before the join: the second station waits
    // for this transaction, so joining first would hang. recusa is a plain string and is read only
    // after the join.
    primeira->confirmarTransacao();
    segunda.join();
    EXPECT_TRUE(esperou) << "the second exit did not wait for the first";
    EXPECT_EQ(recusa, kMensagemJaSaiu);
    // The one row is the first station's. The direct insert that follows uses code -1, which
    // cannot clash with that row's code, so the loading is the value it repeats.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from portaria where portcarcod = :0"), car), 1);
    // the database keeps one event per trip whatever writes it
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into portaria (portcod, portempparcod, porttipooper, portcarcod) values (-1, 35001, 'C', :0)"),
                                 car),
                 ErroBanco);
}

} // namespace
