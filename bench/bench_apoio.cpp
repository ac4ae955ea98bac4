// Cost of posting a telesales order of the support desk (GravarAtendimentoApoio: the checks,
// then one transaction that writes the order and its lines, locks the products' stock rows,
// serves the lines, closes the totals and the reservation, writes the history, freezes the
// commission terms and records the visit) against its bare statements sent through libpq in
// one transaction, for a new approved order of 200 lines. Target: at most 3x the bare
// statements. Eight processes posting at once on 20 hot products lose no reservation: each
// product's reserved stock is what the approved orders were served, never above the stock.
//
//   bench_apoio [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "desk/GravacaoApoio.h"
#include "desk/PerfilApoio.h"

#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kEmpresaApoio = 9860;

// A company with a customer (CNPJ), a representative, a cash plan and charge type, the desk's
// operation 213 and n products with plenty of stock.
void PrepararApoio(int64_t itens)
{
    const QStringList comandos{
        QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parsit) values (9860, 'EMPRESA APOIO', '11111111000191', 'A'), "
                       "(9861, 'CLIENTE APOIO', '12345678000199', 'A'), (9862, 'RCA APOIO', '', 'A') on conflict do nothing"),
        QStringLiteral("insert into emp (empparcod) values (9860) on conflict do nothing"),
        QStringLiteral("insert into conf (confempparcod) values (9860) on conflict do nothing"),
        QStringLiteral("insert into cli (cliparcod, clilim) values (9861, 100000000) on conflict do nothing"),
        QStringLiteral("insert into rca (rcaparcod) values (9862) on conflict do nothing"),
        QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (213, 'VENDA', 'G', 'VE') on conflict do nothing"),
        QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values (9860, 'A VISTA', 0, 1, 'S', 'P') "
                       "on conflict do nothing"),
        QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax) values (9860, 'DINHEIRO', 'DH', 'S', 0, 0) "
                       "on conflict do nothing"),
    };
    for (const QString &c : comandos) ExecutarComando(c);
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select :0, 98600000 + g, 100000000 from generate_series(1, :1) g "
                                   "on conflict do nothing"),
                    {kEmpresaApoio, qlonglong(itens)});
}

TAtendimentoApoio Chamada(int64_t itens)
{
    TAtendimentoApoio a;
    a.perfil = QStringLiteral("AP");
    a.canal = CanalAtendente();
    a.tipoAtendimento = QStringLiteral("P");
    a.statusVisita = StatusVisitaApoio::Realizada;
    a.statusPedido = QStringLiteral("AA");
    a.operador = 9862;
    a.pedido.empresa = kEmpresaApoio;
    a.pedido.cliente = 9861;
    a.pedido.rca = 9862;
    a.pedido.cobranca = 9860;
    a.pedido.plano = 9860;
    a.pedido.programado = QDate::currentDate();
    for (int64_t g = 1; g <= itens; ++g) {
        TLinhaApoio l;
        l.produto = int(98600000 + g);
        l.embalagem = 1;
        l.quantidade = Decimal(5);
        l.tabela = Decimal(10);
        l.venda = Decimal(10);
        a.pedido.linhas.push_back(l);
    }
    return a;
}

void Nosso_GravarAtendimento(benchmark::State &s)
{
    PrepararApoio(s.range(0));
    const TAtendimentoApoio a = Chamada(s.range(0));
    TPerguntasApoio p;
    p.confirmar = [](const QString &) { return true; };
    p.proximaVisita = [](const TProximaVisita &v) { return v; };
    for (auto _ : s) {
        try {
            GravarAtendimentoApoio(a, p);
        } catch (const std::exception &e) {
            s.SkipWithError(e.what());
            break;
        }
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

// The same work as bare statements: the order and its lines written, the stock rows locked,
// the lines served, totals, history, reservation and the visit.
void Libpq_Comandos(benchmark::State &s)
{
    PrepararApoio(s.range(0));
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    const std::string n = std::to_string(s.range(0)), emp = std::to_string(kEmpresaApoio);
    const std::string sql =
        "begin; select pg_advisory_xact_lock(17104, " + emp + "); "
        "create temp table if not exists t_pv (c integer); truncate t_pv; insert into t_pv select nextval('pv_pvcod_seq'); "
        "insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvparcod, pvopnfcod, pvtccod, pvppcod, pvdprog, pvsta, pvca, pvdlanc, pvbloq, pvsit) "
        "select c, c, " + emp + ", 9861, 9862, 213, 9860, 9860, current_date, 'AA', 'CC', localtimestamp(0), 'N', '' from t_pv; "
        "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvessegcod, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, "
        "pvivltab, pvivlven, pvivvate, pvi_val_vendido) select t.c, " + emp + ", g, 98600000 + g, 1, 1, 1, 5, 0, 0, 10, 10, 10, 10 "
        "from t_pv t, generate_series(1, " + n + ") g; "
        "select estprocod from est where estempparcod = " + emp + " and estprocod in (select pviprocod from pvi where pvipvcod = (select c from t_pv)) "
        "order by estprocod for update; "
        "update pvi set pviqtdeate = pviqtde, pviqtdeatecar = pviqtde where pvipvcod = (select c from t_pv); "
        "select f_pv_totais(c) from t_pv; select f_tratar_reserva(" + emp + ", c) from t_pv; "
        "insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsobs) select " + emp + ", c, 9862, 'AA', 'Aceito Aprovado' from t_pv; "
        "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_pedido) "
        "select 9861, now(), now(), c from t_pv; commit;";
    for (auto _ : s) {
        PGresult *r = PQexec(c, sql.c_str());
        if (Falhou(s, r, PGRES_COMMAND_OK)) break;
        PQclear(r);
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

constexpr int kQuentes = 20;
constexpr int kProcessos = 8;
constexpr int kPrimeiroQuente = 98650001;

// The 20 hot products: 20 units each, so eight orders of 3 of each run out.
void PrepararQuentes()
{
    PrepararApoio(0);
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select :0, :1 + g, 20 from generate_series(0, :2) g "
                                   "on conflict (estempparcod, estprocod) do update set estqtde = 20"),
                    {kEmpresaApoio, kPrimeiroQuente, kQuentes - 1});
    ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvempparcod = :0 and pvsta <> 'EX'"), kEmpresaApoio);
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), kEmpresaApoio);
}

// One workstation's post (a child process): an approved order of 3 of each hot product.
int PostarFilho()
{
    const BancoBench banco;
    TAtendimentoApoio a = Chamada(0);
    for (int g = 0; g < kQuentes; ++g) {
        TLinhaApoio l;
        l.produto = kPrimeiroQuente + g;
        l.embalagem = 1;
        l.quantidade = Decimal(3);
        l.tabela = Decimal(10);
        l.venda = Decimal(10);
        a.pedido.linhas.push_back(l);
    }
    TPerguntasApoio p;
    p.confirmar = [](const QString &) { return true; };
    p.proximaVisita = [](const TProximaVisita &v) { return v; };
    try {
        GravarAtendimentoApoio(a, p);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_apoio filho: %s\n", e.what());
        return 1;
    }
    return 0;
}

void Concorrentes_Reserva(benchmark::State &s)
{
    for (auto _ : s) {
        s.PauseTiming();
        PrepararQuentes();
        s.ResumeTiming();
        std::vector<std::unique_ptr<QProcess>> filhos;
        for (int i = 0; i < kProcessos; ++i) {
            filhos.push_back(std::make_unique<QProcess>());
            filhos.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            filhos.back()->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--filho-apoio")});
        }
        bool ok = true;
        for (auto &f : filhos) ok = f->waitForFinished(120000) && f->exitStatus() == QProcess::NormalExit && f->exitCode() == 0 && ok;
        s.PauseTiming();
        // each hot product: reserved = what the approved orders were served, within the stock
        const int perdidas = ValorInteiro(SelecionarValor(
            QStringLiteral("select count(*) from est e where e.estempparcod = :0 and e.estprocod between :1 and :2 and "
                           "(e.estqtderes <> coalesce((select sum(i.pviqtdeate * i.pviuvemult) from pvi i join pv on pvcod = i.pvipvcod "
                           "where i.pvipvempparcod = e.estempparcod and i.pviprocod = e.estprocod and pvsta in ('AA', 'AB', 'MP', 'MT', 'FN')), 0) "
                           "or e.estqtderes > e.estqtde)"),
            {kEmpresaApoio, kPrimeiroQuente, kPrimeiroQuente + kQuentes - 1}));
        s.counters["perdidas"] = perdidas;
        s.ResumeTiming();
        if (!ok) {
            s.SkipWithError("um dos postadores falhou");
            break;
        }
        if (perdidas != 0) {
            s.SkipWithError("reserva perdida ou acima do estoque");
            break;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--filho-apoio") {
            QCoreApplication filho(argc, argv);
            return PostarFilho();
        }
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({200})) {
            zvbench::Caso("Nosso_GravarAtendimento", Nosso_GravarAtendimento)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Libpq_Comandos", Libpq_Comandos)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        auto *corrida = zvbench::Caso("Concorrentes_Reserva", Concorrentes_Reserva)->Unit(benchmark::kMillisecond)->UseRealTime();
        if (!zvbench::Fumaca()) corrida->Iterations(3);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("postar pedido do apoio de 200 linhas / comandos nus", "Nosso_GravarAtendimento/200", "Libpq_Comandos/200", 3.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_apoio: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
