// The ROI file of a month of many invoices: the invoices are read through a server cursor, so
// memory stays flat as the month grows. Target: the process's peak memory after a month of
// 100 000 invoices is at most 1.2x its peak after a month of 10 000.
//
//   bench_roi [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "books/roi/GeracaoROI.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

constexpr int kEmpresaROI = 99081;
QTemporaryDir *g_pasta = nullptr;
std::map<int64_t, double> g_pico;   // peak resident memory (kB) after each size

double PicoMemoriaKB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

// A month of n outgoing invoices of the company, one item each.
void PrepararMes(int64_t n)
{
    ExecutarComando(QStringLiteral("delete from nfi where nfinfcod in (select nfcod from nf where nfempparcod = :0)"), kEmpresaROI);
    ExecutarComando(QStringLiteral("delete from nf where nfempparcod = :0"), kEmpresaROI);
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi) "
                                   "select :0, :1, g, '1', 99082, 'IM', date '2026-02-01' + (g % 28) from generate_series(1, :2) g"),
                    {kEmpresaROI, kEmpresaROI, qlonglong(n)});
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfigtcfopcod, nfigtcst, nfipprocod, nfiitem, nfiqtde, nfivt, nfivbcicms, nfialiqicms) "
                                   "select nfcod, 5102, '000', 1 + nfnum % 500, 1, 1, 10, 10, 18 from nf where nfempparcod = :0"),
                    kEmpresaROI);
    ExecutarComando(QStringLiteral("analyze nf"));
    ExecutarComando(QStringLiteral("analyze nfi"));
}

void Nosso_ArquivoROI(benchmark::State &s)
{
    PrepararMes(s.range(0));
    TParametrosROI p;
    p.empresa = kEmpresaROI;
    p.inicio = QDateTime(QDate(2026, 2, 1), QTime(0, 0));
    p.fim = QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59));
    p.pasta = g_pasta->path();
    int segundo = 0;
    for (auto _ : s) {
        p.momento = QDateTime(QDate(2026, 3, 1), QTime(0, 0, ++segundo % 60));
        const TResultadoROI r = GerarArquivoROI(p);
        if (r.linhas < s.range(0)) s.SkipWithError("arquivo incompleto");
        s.PauseTiming();
        QFile::remove(r.arquivo);
        s.ResumeTiming();
    }
    g_pico[s.range(0)] = PicoMemoriaKB();
    s.counters["pico_kB"] = g_pico[s.range(0)];
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        QTemporaryDir pasta;
        g_pasta = &pasta;
        EmpresaAtual = kEmpresaROI;
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (99081, 'BENCH', 'SP') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parmuncod) values (:0, 'EMPRESA DO ROI', '11222333000181', 99081) "
                                       "on conflict do nothing"),
                        kEmpresaROI);
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (:0) on conflict do nothing"), kEmpresaROI);
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta) values (99082, 'VENDA ROI', 'S', 'VE', 'GC') "
                                       "on conflict do nothing"));
        for (int64_t n : zvbench::Tamanhos({10000, 100000}))
            zvbench::Caso("Nosso_ArquivoROI", Nosso_ArquivoROI)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
        status = zvbench::Executar(argc, argv);
        const double a = g_pico.count(10000) ? g_pico[10000] : 0, b = g_pico.count(100000) ? g_pico[100000] : 0;
        if (!zvbench::Alvo("pico de memoria: 100 000 / 10 000 notas", a > 0 && b > 0 ? b / a : -1, 1.2)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_roi: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
