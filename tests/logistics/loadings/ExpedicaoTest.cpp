// The dispatch of loadings: which loadings the search offers, the dispatch itself with its
// history, its refusals and its race, and the shared loading dataset the dispatch window
// follows with another view.
#include "logistics/CarregamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/input/VinculoCampo.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "logistics/loadings/CarregamentoCompartilhado.h"
#include "logistics/loadings/FormExped.h"
#include "logistics/loadings/HistoricoCarregamento.h"
#include "logistics/loadings/ServicoExpedicao.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <atomic>
#include <thread>

namespace {

// Loadings are made with a chosen sequence of history rows, looked up through SQLBuscaExpedicao
// and dispatched either directly by TServicoExpedicao or through TFormExped. The window keeps no
// loading of its own: it shows what the shared dataset DMVenCarregamento() holds, so a test can
// change the window by opening or closing that dataset, and has to leave it closed for the next
// one. Dialogs are answered by RespondedorDialogos, whose answers must be queued, in order, before
// the call that opens the dialog.
class ExpedicaoTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        // Drops answers left over from an earlier test, which would otherwise answer the first
        // dialog of this one.
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override
    {
        // The dataset is shared and outlives the test's window, so it is closed here, before the
        // base class cleans up.
        DMVenCarregamento().Fechar();
        // A dialog that appeared without being expected fails the test here, even if all its other
        // checks passed.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        CarregamentoTeste::TearDown();
    }
    // A loading with the history rows its writers leave, in order ("FT" by the invoicing,
    // closing every open row; "MP" by the map, closing none; others as the status change).
    static int CarregamentoCom(const QStringList &historico, int empresa = Empresa1)
    {
        const int car = InserirCarregamento(empresa);
        // Every loading starts with an MT row; the codes given come after it, and the last one
        // ends up as the loading's status.
        RegistrarHistoricoCarregamento(car, empresa, QStringLiteral("MT"), QStringLiteral("Carregamento Montado."), TFechamentoHistorico::Nenhum);
        // The order decides what stays open: {"MP", "FT"} ends with FT alone open, since FT closes
        // MT and MP, while {"FT", "MP"} ends with both FT and MP open.
        for (const QString &s : historico)
            RegistrarHistoricoCarregamento(car, empresa, s, QStringLiteral("teste"),
                                           s == QLatin1String("FT") ? TFechamentoHistorico::Todos : TFechamentoHistorico::Nenhum);
        return car;
    }
    static QList<int> Encontrados(int empresa = Empresa1)
    {
        // The company goes into the SQL text through its builder; the only parameter is the search
        // pattern, here one that fits every code.
        TConsulta q(SQLBuscaExpedicao(empresa));
        q.definirParametros(QStringLiteral("%"));
        q.abrir();
        QList<int> r;
        // Opening leaves the query on its first row, so the loop needs no move to the start.
        for (; !q.eof(); q.proximo()) r << q.inteiro(QStringLiteral("carcod"));
        return r;
    }
    static QString Status(int car) { return ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = :0"), car)).trimmed(); }
    // Counts closed rows as well as open ones, so a second dispatch would show as 2 even if it had
    // closed the first.
    static int LinhasAT(int car)
    {
        return Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carscarsta = 'AT' and carsobs = 'Carregamento Expedido.'"), car);
    }
};

TEST_F(ExpedicaoTest, BuscaSoOferecemMapeadosEFaturadosNaoExpedidos)
{
    // The table shows the rule: both MP and FT are needed, in either order, and a later AT or EX
    // takes the loading off the list again.
    struct Caso {
        const char *nome;
        QStringList historico;
        bool encontrado;
    };
    const Caso casos[] = {
        {"faturado sem mapa", {QStringLiteral("FT")}, false},
        {"mapeado sem faturar", {QStringLiteral("MP")}, false},
        {"mapeado e faturado", {QStringLiteral("MP"), QStringLiteral("FT")}, true},
        {"faturado e depois mapeado", {QStringLiteral("FT"), QStringLiteral("MP")}, true},
        {"já expedido", {QStringLiteral("MP"), QStringLiteral("FT"), QStringLiteral("AT")}, false},
        {"excluído", {QStringLiteral("MP"), QStringLiteral("FT"), QStringLiteral("EX")}, false},
    };
    QList<int> esperados;
    // Keeps each code with its case name for the second loop, which runs after the search has been
    // checked.
    std::vector<std::pair<const char *, int>> criados;
    for (const Caso &c : casos) {
        const int car = CarregamentoCom(c.historico);
        criados.emplace_back(c.nome, car);
        // The search lists the newest loading first, so codes are put in front: the fourth case
        // comes before the third.
        if (c.encontrado) esperados.prepend(car);
    }
    // another company's loading is never offered
    CarregamentoCom({QStringLiteral("MP"), QStringLiteral("FT")}, Empresa2);
    EXPECT_EQ(Encontrados(), esperados);
    // a loading that is not offered is refused by the dispatch too
    for (const auto &[nome, car] : criados) {
        // The two offered loadings are skipped, as a dispatch of them would succeed.
        if (esperados.contains(car)) continue;
        SCOPED_TRACE(nome);
        const QString antes = Status(car);
        EXPECT_THROW(TServicoExpedicao(car, Empresa1).Expedir(), Excecao);
        // The refusal must leave the status as it was, not just throw.
        EXPECT_EQ(Status(car), antes);
    }
}

// The typed code and the dialog's other columns narrow the search without letting in a
// loading the history refuses; the search runs more than five times, so the session's kept
// plan answers as well.
TEST_F(ExpedicaoTest, BuscaPorCodigoEPorColuna)
{
    // The two differ only in the AT row, so that row alone explains why the second is never found.
    const int pronto = CarregamentoCom({QStringLiteral("MP"), QStringLiteral("FT")});
    const int expedido = CarregamentoCom({QStringLiteral("MP"), QStringLiteral("FT"), QStringLiteral("AT")});
    const auto achados = [](const QString &sql, const QString &padrao) { return InteirosDaConsulta(sql, padrao, QStringLiteral("carcod")); };
    // PostgreSQL plans a prepared statement for its actual values in the first five runs and may
    // then switch to one general plan; seven rounds of the same SQL reach both.
    for (int vez = 0; vez < 7; ++vez) {
        SCOPED_TRACE(vez);
        // The typed code is a pattern, its digits followed by "%".
        EXPECT_EQ(achados(SQLBuscaExpedicao(Empresa1), QString::number(pronto) + QLatin1Char('%')), QList<int>{pronto});
        EXPECT_TRUE(achados(SQLBuscaExpedicao(Empresa1), QString::number(expedido) + QLatin1Char('%')).isEmpty());
        EXPECT_TRUE(achados(SQLBuscaExpedicao(Empresa1), QStringLiteral("X%")).isEmpty());
    }
    const QString status = Status(pronto);
    // The status here is FT, the last code written, so the first pair searches "FT%" in carsta and
    // the second the code in carcod.
    for (const auto &[coluna, valor] : {std::pair{QStringLiteral("carsta"), status}, std::pair{QStringLiteral("carcod"), QString::number(pronto)}}) {
        SCOPED_TRACE(coluna.toStdString());
        const QString sql = SQLOrdenadoPorCampo(SQLBuscaExpedicao(Empresa1), coluna, true);
        EXPECT_TRUE(achados(sql, valor + QLatin1Char('%')).contains(pronto));
        // Even a pattern that lets everything through must not bring back the dispatched loading:
        // the chosen column replaces what is searched, not the history conditions.
        EXPECT_FALSE(achados(sql, QStringLiteral("%")).contains(expedido));
        // Shows that the pattern is really applied to the column, as no value starts with "#".
        EXPECT_TRUE(achados(sql, QStringLiteral("#%")).isEmpty());
    }
}

TEST_F(ExpedicaoTest, ExpedeCarregamentoMapeadoDepoisDeFaturado)
{
    const int car = CarregamentoCom({QStringLiteral("FT"), QStringLiteral("MP")});
    // Mapping after invoicing leaves MP as the status, so the dispatch cannot depend on the status
    // being FT.
    ASSERT_EQ(Status(car), QStringLiteral("MP"));
    auto &r = RespondedorDialogos::instancia();
    TFormExped janela;
    AbrirComTodosOsDireitos(janela);
    janela.show();
    EXPECT_FALSE(janela.tbExpedir->isEnabled());
    // Queued before the click, because the search dialog opens and waits inside tbBuscarClick; the
    // answer picks row 0 of the list for this code.
    r.responderCom(EscolherNaLista(QString::number(car), 0));
    janela.tbBuscarClick();
    ASSERT_TRUE(janela.tbExpedir->isEnabled());
    EXPECT_EQ(janela.DBEditStatus->text(), QStringLiteral("MP"));
    // Width 10, base 10, filled with zeros: code 42 shows as 0000000042.
    EXPECT_TRUE(janela.PanelCodigo->text().endsWith(QStringLiteral("%1").arg(car, 10, 10, QLatin1Char('0'))));

    r.responder(QStringLiteral("OK"));
    EXPECT_TRUE(janela.tbExpedirClick());
    EXPECT_EQ(r.ultimoTexto().contains(QStringLiteral("Carregamento aguardando trânsito.")), true) << r.ultimoTexto().toStdString();
    EXPECT_EQ(Status(car), QStringLiteral("AT"));
    EXPECT_EQ(LinhasAT(car), 1);
    // The dispatch closes the MP row that was still open and leaves its own AT row as an open one.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carscarsta = 'MP' and carsdhf is null"), car), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carscarsta = 'AT' and carsdhf is null"), car), 1);
    // the panel empties and Expedir waits for another loading
    EXPECT_FALSE(janela.tbExpedir->isEnabled());
    EXPECT_EQ(janela.DBEditStatus->text(), QString());
    EXPECT_EQ(janela.PanelCodigo->text(), QStringLiteral(" Código => "));

    // shown again (an old view of it), it is refused with nothing written
    DMVenCarregamento().Abrir(car, Empresa1);
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbExpedirClick());
    EXPECT_TRUE(r.ultimoTexto().contains(kMensagemCarregamentoJaExpedido));
    EXPECT_EQ(LinhasAT(car), 1);
    // The service called without the window refuses as well, so the rule does not depend on what
    // the window shows or enables.
    EXPECT_THROW(TServicoExpedicao(car, Empresa1).Expedir(), Excecao);
    EXPECT_EQ(LinhasAT(car), 1);
}

TEST_F(ExpedicaoTest, FecharPerguntaEExpedeComSim)
{
    const int car = CarregamentoCom({QStringLiteral("MP"), QStringLiteral("FT")});
    auto &r = RespondedorDialogos::instancia();
    TFormExped janela;
    AbrirComTodosOsDireitos(janela);
    janela.show();
    // Opened straight in the shared dataset, without the search dialog; the window shows it all
    // the same.
    DMVenCarregamento().Abrir(car, Empresa1);
    // Cancel keeps the window open, the loading shown
    r.responder(QStringLiteral("Cancelar"));
    // close() returns false when the window refuses to close.
    EXPECT_FALSE(janela.close());
    EXPECT_TRUE(DMVenCarregamento().MostraCarregamento());
    // Two answers in the order of the dialogs: Sim to the question, then OK to the message of the
    // dispatch.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_TRUE(janela.close());
    EXPECT_EQ(Status(car), QStringLiteral("AT"));
    // Closing the window also closes the shared dataset.
    EXPECT_FALSE(DMVenCarregamento().QueryCar.ativo());
}

TEST_F(ExpedicaoTest, FalhaDaExpedicaoMostradaEDesfeita)
{
    // Must come before the trigger, since the helper inserts into cars too.
    const int car = CarregamentoCom({QStringLiteral("MP"), QStringLiteral("FT")});
    // Created in pg_temp, so the function lives only as long as this database session.
    ExecutarComando(QStringLiteral("create function pg_temp.recusa_cars() returns trigger language plpgsql as $$ begin "
                                   "raise exception 'falha forçada da expedição'; end $$"));
    // Any new history row now raises an error, which makes the dispatch fail when it writes its AT
    // row.
    ExecutarComando(QStringLiteral("create trigger cars_recusa before insert on cars for each row execute function pg_temp.recusa_cars()"));
    auto &r = RespondedorDialogos::instancia();
    TFormExped janela;
    AbrirComTodosOsDireitos(janela);
    janela.show();
    DMVenCarregamento().Abrir(car, Empresa1);
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbExpedirClick());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("falha forçada da expedição"))) << r.ultimoTexto().toStdString();
    // Removed before the checks, so that later inserts into cars work again.
    ExecutarComando(QStringLiteral("drop trigger cars_recusa on cars"));
    EXPECT_EQ(Status(car), QStringLiteral("FT"));
    // The FT row is still open: if the dispatch had closed it before failing, that was rolled back
    // along with the status.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carsdhf is not null and carscarsta = 'FT'"), car), 0);
    // The loading stays on screen and can be dispatched again.
    EXPECT_TRUE(janela.tbExpedir->isEnabled());
}

TEST_F(ExpedicaoTest, DuasEstacoesExpedemUmaVez)
{
    const int car = CarregamentoCom({QStringLiteral("MP"), QStringLiteral("FT")});
    // the first station holds the loading row; the second waits on it, then is told
    auto primeira = BancoTeste::novaConexao(QStringLiteral("expedicao1"));
    // An outer transaction keeps the first dispatch uncommitted, and with it the row lock, until
    // the confirmation below.
    primeira->iniciarTransacao();
    TServicoExpedicao(car, Empresa1, primeira.get()).Expedir();

    // The second station's server process, through which aguardarBloqueio can see that it waits
    // for a lock.
    std::atomic<int> pid{0};
    std::atomic<bool> recusada{false};
    std::thread segunda([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("expedicao2"));
        TConsulta q(QStringLiteral("select pg_backend_pid()"), conexao.get());
        q.abrir();
        pid = q.valor(0).toInt();
        try {
            TServicoExpedicao(car, Empresa1, conexao.get()).Expedir(Usuario);
        } catch (const Excecao &e) {
            // Another Excecao leaves this false, so only the already-dispatched refusal passes.
            recusada = e.mensagem() == kMensagemCarregamentoJaExpedido;
        }
    });
    // The result is only stored here. The commit and the join have to run whatever it says: the
    // second station waits for that lock, and destroying a thread that was not joined ends the
    // process.
    const bool esperou = BancoTeste::aguardarBloqueio(pid);
    // Releases the row; the second station goes on, finds the loading dispatched and is refused.
    primeira->confirmarTransacao();
    segunda.join();
    EXPECT_TRUE(esperou) << "the second dispatch did not wait for the first";
    EXPECT_TRUE(recusada.load());
    EXPECT_EQ(LinhasAT(car), 1);
    EXPECT_EQ(Status(car), QStringLiteral("AT"));
}

TEST_F(ExpedicaoTest, DadosCompartilhadosAcompanhamOutraJanela)
{
    const int car = CarregamentoCom({QStringLiteral("MP"), QStringLiteral("FT")});
    // Two invoices of this company, and a third of another company tied to the same loading. The
    // 999 values would spoil each total if that one were counted.
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfnum, nfpvcarcod, nfvc, nfpesob, nfvol) values "
                                   "(3550001, :0, 1, :1, 100.50, 10, 2), (3550002, :2, 2, :3, 49.50, 5.25, 1), (3550003, :4, 3, :5, 999, 999, 999)"),
                    QVariantList{Empresa1, car, Empresa1, car, Empresa2, car});
    // The MT row's time, although later rows exist: the dataset is expected to show when the
    // loading was assembled.
    const QDateTime montado = SelecionarValor(QStringLiteral("select carsdhi from cars where carscarcod = :0 and carscarsta = 'MT'"), car).toDateTime();
    // a second view bound to the same dataset, as the map-reprint window binds to it
    TDMVenCarregamento &dm = DMVenCarregamento();
    QWidget outra;
    auto *codigo = new QLabel(&outra);
    codigo->setObjectName(QStringLiteral("PanelCodigo"));
    auto *valor = new QLineEdit(&outra);
    new TVinculoCampo(valor, &dm.DsCar, QStringLiteral("Valor"));
    // Passing outra as context ends the connection when that widget is destroyed; the lambda
    // refers to locals of this test.
    QObject::connect(&dm, &TDMVenCarregamento::rolou, &outra, [&] { codigo->setText(QString::number(dm.Codigo())); });

    auto &r = RespondedorDialogos::instancia();
    TFormExped janela;
    AbrirComTodosOsDireitos(janela);
    janela.show();
    r.responderCom(EscolherNaLista(QString::number(car), 0));
    janela.tbBuscarClick();
    EXPECT_EQ(codigo->text(), QString::number(car));
    EXPECT_EQ(valor->text(), dm.QueryCar.campo(QStringLiteral("Valor")).textoExibicao());
    // 100.50 + 49.50 = 150, then 10 + 5.25 = 15.25 and 2 + 1 = 3, the other company's invoice left
    // out.
    EXPECT_EQ(dm.QueryCar.campo(QStringLiteral("Valor")).decimal(), Decimal::deTexto(u"150"));
    EXPECT_EQ(dm.QueryCar.campo(QStringLiteral("Peso")).decimal(), Decimal::deTexto(u"15.25"));
    EXPECT_EQ(dm.QueryCar.campo(QStringLiteral("Volume")).decimal(), Decimal(3));
    // The number of invoices, filled with zeros to five digits.
    EXPECT_EQ(janela.DBEditQtde->text(), QStringLiteral("00002"));
    EXPECT_EQ(dm.QueryCar.campo(QStringLiteral("CarsDataHora")).dataHora(), montado);

    // the other view moves the dataset: the window follows, to a loading without invoices
    const int vazio = InserirCarregamento(Empresa1);
    // This loading was made without the helper's MT row, so the date shown falls back to its
    // registration time.
    const QDateTime criado = SelecionarValor(QStringLiteral("select carcadhorario from car where carcod = :0"), vazio).toDateTime();
    dm.Abrir(vazio, Empresa1);
    EXPECT_TRUE(janela.PanelCodigo->text().endsWith(QStringLiteral("%1").arg(vazio, 10, 10, QLatin1Char('0'))));
    EXPECT_EQ(codigo->text(), QString::number(vazio));
    EXPECT_EQ(janela.DBEditQtde->text(), QStringLiteral("00000"));
    // Without invoices the total is 0.
    EXPECT_EQ(dm.QueryCar.campo(QStringLiteral("Valor")).decimal(), Decimal(0));
    EXPECT_EQ(dm.QueryCar.campo(QStringLiteral("CarsDataHora")).dataHora(), criado);
    // closing the shared dataset elsewhere disables Expedir here
    EXPECT_TRUE(janela.tbExpedir->isEnabled());
    // The window itself is not touched: its button has to react to the dataset closing.
    dm.Fechar();
    EXPECT_FALSE(janela.tbExpedir->isEnabled());
}

} // namespace
