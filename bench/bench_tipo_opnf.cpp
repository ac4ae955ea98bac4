// Cost of loading a fiscal operation (TipoOpnf::Carregar, which every order and invoice
// routine calls) against a bare indexed SELECT of the same row through libpq on the same
// connection. Target: at most 1.2x the bare SELECT. Reads operation 5405 of the demo data.
//
//   bench_tipo_opnf [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "registers/products/fiscal/TipoOpnf.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kOperacao = 5405;

void Nosso_TipoOpnfCarregar(benchmark::State &s)
{
    for (auto _ : s) benchmark::DoNotOptimize(TipoOpnf::Carregar(kOperacao));
}

void Libpq_SelectDaOperacao(benchmark::State &s)
{
    const char *v[1] = {"5405"};
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    for (auto _ : s) {
        PGresult *r = PQexecParams(c,
                                   "select opnfsta,opnftopnfcod,opnfcpr,opnf_conta_id,opnfgt,opnfgtcode,opnfgtcodi,opnfcfop,opnfcfopcode,"
                                   "opnfcfopcodi,opnfcfopcodincontricms,opnfesp,opnfcv,opnftrat,opnfcped,opnfpiscofins,opnf_cc_id,opnfnat,"
                                   "opnftipoemissaonf from opnf where opnfcod = $1",
                                   1, nullptr, v, nullptr, nullptr, 0);
        if (Falhou(s, r, PGRES_TUPLES_OK)) break;
        benchmark::DoNotOptimize(PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : nullptr);
        PQclear(r);
    }
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        if (!ExisteRegistro(QStringLiteral("select 1 from opnf where opnfcod = :0"), kOperacao))
            throw std::runtime_error("a operação 5405 não existe: carregue os dados de demonstração (zorvane --carregar-demo)");
        zvbench::Caso("Nosso_TipoOpnfCarregar", Nosso_TipoOpnfCarregar);
        zvbench::Caso("Libpq_SelectDaOperacao", Libpq_SelectDaOperacao);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("carregar a operação / select nu", "Nosso_TipoOpnfCarregar", "Libpq_SelectDaOperacao", 1.2)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_tipo_opnf: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
