// Loadings built from invoices: the free list and the bulk apply must cost little more than
// the plain statements they wrap.
//   lista livre   the company's free sale invoices (ListarNotasCarregamento) among 20 000 and
//                 2 000 000 invoices (1 in 200 free), against its own SELECT run bare (the
//                 rows counted, none read into invoices): at most 2x; the free invoices read
//                 from nf alone are printed beside it for information;
//   aplicar       a driver and a loading applied to 200 and 2 000 invoices (AplicarAdmCarreg,
//                 one transaction), against the bare UPDATEs of the same rows: at most 3x.
// The rows are generated for company 39101, set-based with the tables' row triggers off
// (CargaNotas.h), and stay in the database; run it on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_carregamento_notas [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "logistics/loadings/AdmCarregamento.h"
#include "logistics/loadings/CarregamentoNotas.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int EmpresaNotas = 39101;
constexpr int ClienteNotas = 39120;
std::map<std::pair<std::string, int>, double> g_temposNotas;   // (case, size) -> seconds per call

// The company's invoices up to the quantity, one in 200 free, every one with an item of one
// order; the rest in a loading.
void GerarNotas(int quantidade)
{
    static int geradas = -1;
    if (geradas < 0) {
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (39101, 'EMPRESA BENCH NF'), (39120, 'CLIENTE BENCH NF'),"
                                       " (39140, 'MOTORISTA BENCH NF') on conflict do nothing"));
        // the driver applied is a registered driver
        ExecutarComando(QStringLiteral("insert into mot (motparcod) values (39140) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (39150, 'CIDADE BENCH', 'GO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cli (cliparcod, climuncodent) values (39120, 39150) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat) values (39100, 'VENDA BENCH', 'VE', 'S')"
                                       " on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod) values (39100000, 39101, 'FT', 39100) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta) values (39100000, 39101, 1, 'FT') on conflict do nothing"));
        geradas = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nf where nfempparcod = :0"), EmpresaNotas));
    }
    if (geradas >= quantidade) return;
    // set-based, with the row triggers off (CargaNotas.h): 2 000 000 invoices in a minute or so
    CarregarNotasSemGatilhos([&] {
        // nf's indexes built again after the load (CargaNotas.h: keeping some thirty of them row
        // by row took most of the two million)
        CarregarComIndicesRefeitos(QStringLiteral("nf"), [&] {
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdemi, nfvl, nfvc,"
                                           " nfcarcod, nfpvcarcod, nfcadhorario, nfdlan, nfhlan, %1)"
                                           " select nextval('nf_nfcod_seq'), :0, :1, n, '1', 'FT', 39100, current_date, current_date, 100, 100,"
                                           " case when n % 200 = 0 then null else 39100000 end, case when n % 200 = 0 then null else 39100000 end,"
                                           " localtimestamp, cast(localtimestamp as date), cast(localtimestamp as time), %2"
                                           " from generate_series(cast(:2 as integer), cast(:3 as integer)) as g(n)")
                                .arg(QLatin1String(kNfGemeasZero), ZerosGemeas(kNfGemeasZero)),
                            {EmpresaNotas, ClienteNotas, geradas + 1, quantidade});
        });
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfippcod, nfiprocod, nfipprocod,"
                                       " nfiqtde, nfivl, nfivt, %1)"
                                       " select nfcod, nfempparcod, nfparcod, nfnum, nfserie, 39100000, 1, 1, 1, 100, 100, %2 from nf"
                                       " where nfempparcod = :0 and nfnum between cast(:1 as integer) and cast(:2 as integer)")
                            .arg(QLatin1String(kNfiGemeasZero), ZerosGemeas(kNfiGemeasZero)),
                        {EmpresaNotas, geradas + 1, quantidade});
    });
    geradas = quantidade;
    ExecutarComando(QStringLiteral("vacuum analyze nf"));
    ExecutarComando(QStringLiteral("vacuum analyze nfi"));
    for (const char *tabela : {"opnf", "par", "cli", "mun", "pv"}) ExecutarComando(QStringLiteral("analyze %1").arg(QLatin1String(tabela)));
}

template <class F>
void MedirNotas(benchmark::State &s, const char *caso, F trabalho)
{
    double total = 0;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(trabalho());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (s.iterations() > 0) g_temposNotas[{caso, int(s.range(0))}] = total / double(s.iterations());
}

TFiltroNotasCar FiltroLivres();

void ListaLivre(benchmark::State &s)
{
    GerarNotas(int(s.range(0)));
    const TFiltroNotasCar f = FiltroLivres();
    MedirNotas(s, "lista livre", [&] { return ListarNotasCarregamento(f).size(); });
}

TFiltroNotasCar FiltroLivres()
{
    TFiltroNotasCar f;
    f.empresa = EmpresaNotas;
    f.membros = false;
    f.livres = true;
    return f;
}

// The list's own SELECT run bare: the rows counted, nothing read into invoices.
void ListaLivrePura(benchmark::State &s)
{
    GerarNotas(int(s.range(0)));
    QVariantList args;
    const QString sql = SQLNotasCarregamento(FiltroLivres(), false, args);
    MedirNotas(s, "lista pura", [&] { return AbrirConsulta(sql, args)->quantidadeLinhas(); });
}

// Information only: the free invoices read from nf alone, without the customer, the operation
// and the order-item condition the list must apply.
void NotasLivresPuras(benchmark::State &s)
{
    GerarNotas(int(s.range(0)));
    MedirNotas(s, "nf pura", [] {
        return AbrirConsulta(QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, nfdemi, nfopnfcod, nfvc, nfpesob, nfvol from nf"
                                            " where nfempparcod = :0 and coalesce(nfpvcarcod, 0) = 0 and nfsta <> 'EX' order by nfnum, nfserie"),
                             EmpresaNotas)
            ->quantidadeLinhas();
    });
}

QList<int> NotasAplicar(int quantidade)
{
    GerarNotas(std::max(quantidade * 2, 20000));
    QList<int> r;
    const auto q = AbrirConsulta(QStringLiteral("select nfcod from nf where nfempparcod = :0 order by nfnum limit :1"), {EmpresaNotas, quantidade});
    for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("nfcod"));
    return r;
}

void Aplicar(benchmark::State &s)
{
    TAplicacaoAdmCarreg a;
    a.empresa = EmpresaNotas;
    a.notas = NotasAplicar(int(s.range(0)));
    a.motorista = 39140;
    a.carregamento = 39100000;
    MedirNotas(s, "aplicar", [&] { return AplicarAdmCarreg(a); });
}

void AplicarPuro(benchmark::State &s)
{
    const QString notas = ArrayInteirosSQL(NotasAplicar(int(s.range(0))));
    static const char dono = 0;
    MedirNotas(s, "aplicar puro", [&] {
        int linhas = 0;
        TControleTransacao::Executar(&dono, [&] {
            linhas += ExecutarComando(QStringLiteral("update nf set nfmotparcod = :0 where nfcod = any(:1::integer[])"), {39140, notas});
            linhas += ExecutarComando(QStringLiteral("update nf set nfcarcod = :0 where nfcod = any(:1::integer[])"), {39100000, notas});
            linhas += ExecutarComando(QStringLiteral("update pv set pvcarcod = :0 from nf where nfcod = any(:1::integer[]) and nfpvcod > 0"
                                                     " and pvcod = nfpvcod and pvempparcod = nfempparcod"),
                                      {39100000, notas});
        });
        return linhas;
    });
}

bool RazaoNotas(const char *nome, const char *caso, const char *base, int tamanho, double limite)
{
    const auto a = g_temposNotas.find({caso, tamanho}), b = g_temposNotas.find({base, tamanho});
    const bool medido = !(a == g_temposNotas.end() || b == g_temposNotas.end() || b->second <= 0);
    return zvbench::Alvo(nome, medido ? a->second / b->second : -1, limite);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        EmpresaAtual = EmpresaNotas;
        for (int64_t n : zvbench::Tamanhos({20000, 2000000})) {
            zvbench::Caso("NotasLivresPuras", NotasLivresPuras)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("ListaLivrePura", ListaLivrePura)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("ListaLivre", ListaLivre)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        for (int64_t n : zvbench::Tamanhos({200, 2000})) {
            zvbench::Caso("AplicarPuro", AplicarPuro)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Aplicar", Aplicar)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        if (!RazaoNotas("lista livre, 2 000 000 notas", "lista livre", "lista pura", 2000000, 2.0)) status = 1;
        if (!RazaoNotas("aplicar, 2 000 notas", "aplicar", "aplicar puro", 2000, 3.0)) status = 1;
        if (!zvbench::Fumaca()) {
            const auto lista = g_temposNotas.find({"lista pura", 2000000}), nf = g_temposNotas.find({"nf pura", 2000000});
            if (lista != g_temposNotas.end() && nf != g_temposNotas.end() && nf->second > 0)
                std::printf("  (informação) SELECT da lista / nf sozinha: %.2f\n", lista->second / nf->second);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_carregamento_notas: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
