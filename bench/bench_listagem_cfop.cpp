// Cost of the outputs-by-CFOP listing of a month (the whole run: its aggregate statement, the
// rows and the 122-column lines) against its one aggregate SELECT alone, on a month of 100 000
// invoices of one item each spread over 20 CFOP/rate pairs. Target: the listing costs at most
// 2x its SELECT (no statement per invoice, no work per item outside the server).
//
//   bench_listagem_cfop [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "books/listings/ListagemCFOP.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Invoices and items of this company are deleted and loaded again for each size, so the code must
// belong to this benchmark alone.
constexpr int kEmpresaListagem = 9930;
constexpr int kClienteListagem = 9931;
// Size of the month now loaded; negative means that not even the fixed company, customer and
// operation rows were inserted.
int64_t g_notasListagem = -1;
// The whole of March, both ends included: the load dates invoices 1 March + n % 31, which runs
// from the 1st to the 31st.
const QDate kInicioListagem(2026, 3, 1), kFimListagem(2026, 3, 31);

// The item twins that default to 0, but for the ICMS base the listing sums.
const char *const kNfiZeros = "nficre, nfivipi, nfivret, nfi_frete, nfivodesp, nfi_seguro, nfivbcicmsret";

// Leaves the company with exactly this many invoices. The listing adds up the whole month, so
// leftovers of another size would change the work measured.
void PrepararListagem(int64_t notas)
{
    // Equality, not "at least": a smaller size also reloads. The two benchmarks of one size run
    // one after the other and share a single load.
    if (g_notasListagem == notas) return;
    if (g_notasListagem < 0) {
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9930, 'EMPRESA LISTAGEM'), (9931, 'CLIENTE LISTAGEM')"
                                       " on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (9930) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftopnfcod) values "
                                       "(9930, 'VENDA LISTAGEM', 'S', 'GC', 'NF', 'VE') on conflict do nothing"));
    }
    // Items go before the invoices whose code they carry.
    ExecutarComando(QStringLiteral("delete from nfi where nfinfempparcod = :0"), kEmpresaListagem);
    ExecutarComando(QStringLiteral("delete from nf where nfempparcod = :0"), kEmpresaListagem);
    // Invoices first, then items, since the second insert reads its rows from nf.
    CarregarNotasSemGatilhos([&] {
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdemi, nfvl, nfvc,"
                                       " nfcadhorario, nfdlan, nfhlan, %1)"
                                       " select nextval('nf_nfcod_seq'), :0, :1, n, '1', 'FT', 9930, d, d, 100, 100, d, d, time '10:00', %2"
                                       " from (select n, date '2026-03-01' + (n % 31) as d from generate_series(1, cast(:2 as integer)) g(n)) s")
                            .arg(QLatin1String(kNfGemeasZero), ZerosGemeas(kNfGemeasZero)),
                        {kEmpresaListagem, kClienteListagem, qlonglong(notas)});
        // Rate and CFOP both follow the invoice number: number 7 gets 5107 and the fourth rate, 25
        // (SQL arrays start at 1). The pair repeats every 20 numbers, the least common multiple of
        // 4 and 10, so only 20 of the 40 combinations occur, each on 5 000 of 100 000 invoices.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nfipprocod,"
                                       " nfiqtde, nfivl, nfivt, nfivbcicms, nfialiqicms, nfigtcfopcod, %1)"
                                       " select nfcod, 1, nfempparcod, nfparcod, nfnum, nfserie, 1, 1, 1, 100, 100.37, 100.37,"
                                       " (array[7, 12, 18, 25])[1 + nfnum % 4], 5100 + nfnum % 10, %2 from nf where nfempparcod = :0")
                            .arg(QLatin1String(kNfiZeros), ZerosGemeas(kNfiZeros)),
                        kEmpresaListagem);
    });
    // Clears the rows deleted from the previous size and refreshes the statistics. VACUUM cannot
    // run inside a transaction block, so it stays a command of its own after the load.
    ExecutarComando(QStringLiteral("vacuum analyze nf"));
    ExecutarComando(QStringLiteral("vacuum analyze nfi"));
    g_notasListagem = notas;
}

// Times the complete listing, written to memory so that no disk time enters the ratio.
void Nosso_ListagemCFOP(benchmark::State &s)
{
    PrepararListagem(s.range(0));
    // The listing object below is given no company, so the session's must be this one.
    EmpresaAtual = kEmpresaListagem;
    for (auto _ : s) {
        try {
            // A new listing and a new output on each iteration, so no rows or text pile up from
            // one to the next.
            TListagemCFOP l;
            l.inicio = kInicioListagem;
            l.fim = kFimListagem;
            l.especie = QStringLiteral("NF");
            l.natureza = u'S';
            TSaidaMemoria saida(false);
            ExecutarListagem(l, saida);
            // Guards the measurement: fewer or more than the 20 loaded pairs would mean the
            // filters and the loaded data no longer match.
            if (l.linhas.size() != 20) throw std::runtime_error("listagem sem as 20 linhas");
            benchmark::DoNotOptimize(saida.dados().size());
        } catch (const std::exception &e) {
            // SkipWithError marks the case as failed but does not leave the loop; the break does.
            s.SkipWithError(e.what());
            break;
        }
    }
}

// The denominator of the ratio: the listing's own statement, taken from SQLListagemCFOP so that it
// follows any change made there.
void Nosso_SelectCFOP(benchmark::State &s)
{
    PrepararListagem(s.range(0));
    for (auto _ : s) {
        try {
            TConsulta q(SQLListagemCFOP());
            // Same company, period, species and nature as the listing above, in the statement's
            // parameter order. The company is passed explicitly, so EmpresaAtual is not set here.
            q.definirParametros(QVariantList{kEmpresaListagem, kInicioListagem, kFimListagem, QStringLiteral("NF"), QStringLiteral("S")});
            q.abrir();
            benchmark::DoNotOptimize(q.quantidadeLinhas());
        } catch (const std::exception &e) {
            s.SkipWithError(e.what());
            break;
        }
    }
}

} // namespace

// Status becomes 1 on an exception or a missed target, and Concluir turns it into the exit code.
int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        // Both cases of a size are registered together; grouping them by function instead would
        // reload the month at every change of size.
        for (int64_t n : zvbench::Tamanhos({2000, 100000})) {
            zvbench::Caso("Nosso_SelectCFOP", Nosso_SelectCFOP)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Nosso_ListagemCFOP", Nosso_ListagemCFOP)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        // Looked up by registered name and size, so it comes after Executar and must follow any
        // renaming.
        if (!zvbench::AlvoRazao("listagem por CFOP / seu SELECT (100 000 notas)", "Nosso_ListagemCFOP/100000", "Nosso_SelectCFOP/100000", 2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_listagem_cfop: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
