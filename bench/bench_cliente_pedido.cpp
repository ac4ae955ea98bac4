// Choosing a customer with N open overdue titles for an order: the block check, the overdue
// check and the customer analysis (the titles with delay and interest) as the order window
// runs them, against the bare statement SELECT of the analysis sent through libpq.
//
// Target (checked after a full run, reported always): with 1 000 titles the choice costs at
// most 2x the bare SELECT (no round trip per title).
//
//   bench_cliente_pedido [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, one iteration on 10 titles, no target checked (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "sales/orders/ClientePedido.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

constexpr int Empresa = 1;
constexpr int ClienteBase = 56900;
std::map<int64_t, std::pair<double, double>> g_tempos;   // titles -> (choice s, bare s) per call

PGconn *pg() { return TControleTransacao::ObterDatabase()->pg(); }

int PrepararCliente(int titulos)
{
    const int cliente = ClienteBase + titulos % 1000 + titulos / 1000;
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (:0, 'CLIENTE BENCH PEDIDO') on conflict do nothing"), cliente);
    ExecutarComando(QStringLiteral("insert into cli (cliparcod) values (:0) on conflict do nothing"), cliente);
    ExecutarComando(QStringLiteral("update cli set clibloqauto = 'S', clibloq = 'N' where cliparcod = :0"), cliente);
    ExecutarComando(QStringLiteral("delete from doc where docdevparcod = :0"), cliente);
    ExecutarComando(QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) "
                                   "select :0, 'CRC', 'LA', 100 + g, current_date - (g % 90) - 1, :1 from generate_series(1, :2) g"),
                    {Empresa, cliente, titulos});
    ExecutarComando(QStringLiteral("analyze doc"));
    return cliente;
}

double Segundos(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void EscolhaCliente(benchmark::State &s)
{
    const int titulos = int(s.range(0));
    const int cliente = PrepararCliente(titulos);
    const QByteArray nu = QStringLiteral("select doccod, coalesce(docnum, '') as docnum, docdvenc::date as venc, greatest(current_date - docdvenc::date, 0) as atraso, "
                                         "docv, f_calc_juros_total(docempparcod, docdvenc, docv, 'J') as juros from doc left join tc on tccod = doctccod "
                                         "where docdevparcod = %1 and docempparcod = %2 and docsta not in ('BA', 'EX', 'RN') and doctipo in ('CRC', 'CRO') "
                                         "and coalesce(tctipo, '') not in ('CARTAO_CREDITO', 'CARTAO_DEBITO', 'DINHEIRO', 'OUTROS') "
                                         "and coalesce(docavalistaparcod, 0) = 0 order by docdvenc, doccod")
                              .arg(cliente)
                              .arg(Empresa)
                              .toUtf8();
    double escolha = 0, bare = 0;
    int n = 0;
    for (auto _ : s) {
        auto t0 = std::chrono::steady_clock::now();
        VerificarClienteBloqueado(cliente);
        const PendenciaCliente p = VerificarPendenciasCliente(cliente, QStringLiteral("AA"), Empresa);
        const auto extrato = ExtratoCliente(cliente, Empresa);
        escolha += Segundos(t0);
        if (!p.sinalizado || int(extrato.size()) != titulos) {
            s.SkipWithError("cliente não sinalizado ou extrato incompleto");
            break;
        }
        t0 = std::chrono::steady_clock::now();
        PGresult *r = PQexec(pg(), nu.constData());
        bare += Segundos(t0);
        if (Falhou(s, r, PGRES_TUPLES_OK)) break;
        PQclear(r);
        ++n;
    }
    if (n > 0) g_tempos[titulos] = {escolha / n, bare / n};
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QApplication app(argc, argv);
    BancoBench banco;
    EmpresaAtual = Empresa;
    for (int64_t n : zvbench::Tamanhos({10, 1000}))
        zvbench::Caso("EscolhaCliente", EscolhaCliente)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 20);
    int status = zvbench::Executar(argc, argv);
    const bool medido = g_tempos.count(1000) && g_tempos[1000].second > 0;
    if (!zvbench::Alvo("escolha com 1 000 títulos / select nu", medido ? g_tempos[1000].first / g_tempos[1000].second : -1, 2.0)) status = 1;
    return zvbench::Concluir(status);
}
