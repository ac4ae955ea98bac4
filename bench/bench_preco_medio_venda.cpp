// The commercial average sale price and its export:
//  - PrecoMedioVenda_Ano: a year of average prices per product and fiscal operation over
//    5 000 000 invoice items of two companies (each item once under its own commercial
//    packaging, descriptions joined after the sums), against the bare aggregate of the same
//    items by operation and product (AgregadoNu). Target: at most 2x.
//  - Planilha: 10 000 and 100 000 rows of the listing's columns read through the export's
//    server cursor into an .xlsx workbook, the two sizes timed in turns of equal length.
//    Targets: the time per row at 100 000 at most 1.3x the time per row at 10 000 (linear, the
//    median of the turns' own ratios), and the peak memory of a 100 000-row export (each size in
//    a process of its own, this program started again with --memoria N) at most 1.2x that of a
//    10 000-row one (flat).
//
//   bench_preco_medio_venda [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest sizes once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "MemoriaProcesso.h"
#include "fumaca.h"

#include "commercial/listings/PrecoMedioVenda.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorConsulta.h"
#include "framework/output/PlanilhaExcel.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kProdutoBase = 97100000;
constexpr int kProdutos = 400;
constexpr int kSsegBase = 97100;
constexpr qlonglong kNotaBase = 97000000;
int64_t g_itensPMV = 0;

TFiltrosPrecoMedioVenda AnoPMV()
{
    TFiltrosPrecoMedioVenda f;
    f.de = QDate(2025, 1, 1);
    f.ate = QDate(2025, 12, 31);
    return f;
}

// 400 products with a commercial packaging in the head office and in a branch (and a second,
// not commercial, one), two operations, and invoices of ten items spread over 2025, a third of
// them of the branch, up to `total` items.
void PrepararPMV(int64_t total)
{
    if (g_itensPMV == 0) {
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod) values "
                                       "(97151, 'VENDA BENCH PM', 'GC', 'S', 'VE'), (97152, 'BONIFICACAO BENCH PM', 'GC', 'S', 'BO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (97150, 'FILIAL BENCH PM') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (97150) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into seg (segcod, segdes) values (97100, 'SEGMENTO BENCH') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into sseg (ssegcod, ssegdes) values (97100, 'FARDO BENCH'), (97101, 'UNIDADE BENCH') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, prosegcod, prossegcod) select :0 + g, 'PRODUTO BENCH PM ' || g, 97100, 97100 "
                                       "from generate_series(1, :1) g on conflict do nothing"),
                        {kProdutoBase, kProdutos});
        // values bind in the order their marks stand in the text
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uveestprocod, uveestempparcod, uvessegcod, uvemult, uvecom) "
                                       "select p, p, e, s, case s when :0 then 12 else 1 end, case s when :1 then 'S' else 'N' end "
                                       "from (select :2 + g as p from generate_series(1, :3) g) x, (values (1), (97150)) y (e), "
                                       "(values (cast(:4 as integer)), (cast(:5 as integer))) z (s) "
                                       "where not exists (select 1 from uve u where u.uveestprocod = p and u.uveestempparcod = e and u.uvessegcod = s)"),
                        {kSsegBase, kSsegBase, kProdutoBase, kProdutos, kSsegBase, kSsegBase + 1});
    }
    // in blocks of 50 000 invoices, all in one load: nf's indexes built again once and the
    // items' key checked once at its end (CargaNotas.h)
    int64_t carregados = g_itensPMV;   // kept when the load commits
    CarregarNotasSemGatilhos([&] {
        CarregarComIndicesRefeitos(QStringLiteral("nf"), [&] {
            while (carregados < total) {
                const int64_t notas = std::min<int64_t>(50000, (total - carregados) / 10);
                const qlonglong primeira = kNotaBase + carregados / 10;
                ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfcadhorario, nfdlan, nfdemi, nfdsai) "
                                               "select :0 + g, case when g % 3 = 0 then 97150 else 1 end, 1, 0, 'BP', 'FT', "
                                               "case when g % 7 = 0 then 97152 else 97151 end, timestamp '2025-01-01' + (g % 365) * interval '1 day', "
                                               "date '2025-01-01' + (g % 365), date '2025-01-01' + (g % 365), date '2025-01-01' + (g % 365) "
                                               "from generate_series(0, :1) g"),
                                {primeira, qlonglong(notas - 1)});
                ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfipprocod, nfiprocod, nfipuvessegcod, nfiqtde, nfipuvemult, nfivt, nfivl) "
                                               "select :0 + g, i, p, p, :1 + (i % 5 = 0)::int, 1 + i, 12, 10 * (1 + i), 10 * (1 + i) "
                                               "from generate_series(0, :2) g, generate_series(1, 10) i, "
                                               "lateral (select :3 + 1 + ((g * 10 + i) % :4) as p) x"),
                                {primeira, kSsegBase, qlonglong(notas - 1), kProdutoBase, kProdutos});
                carregados += notas * 10;
            }
        });
    });
    g_itensPMV = carregados;
    ExecutarComando(QStringLiteral("analyze nf"));
    ExecutarComando(QStringLiteral("analyze nfi"));
}

void PrecoMedioVenda_Ano(benchmark::State &s)
{
    PrepararPMV(s.range(0));
    for (auto _ : s) {
        const QList<TLinhaPrecoMedioVenda> linhas = LerPrecoMedioVenda(AnoPMV());
        benchmark::DoNotOptimize(TotaisPrecoMedioVenda(linhas).valor);
        if (linhas.size() < kProdutos) {
            s.SkipWithError("the year listed too few rows");
            break;
        }
    }
}

void PrecoMedioVenda_AgregadoNu(benchmark::State &s)
{
    PrepararPMV(s.range(0));
    const TFiltrosPrecoMedioVenda f = AnoPMV();
    for (auto _ : s) {
        const auto q = AbrirConsulta(QStringLiteral("select nfopnfcod, nfipprocod, sum(nfiqtde), sum(nfivt) from nf join nfi on nfinfcod = nfcod "
                                                    "where nfdemi between :0 and :1 group by nfopnfcod, nfipprocod"),
                                     {f.de, f.ate});
        int linhas = 0;
        for (; !q->eof(); q->proximo()) ++linhas;
        benchmark::DoNotOptimize(linhas);
    }
}

// The listing's columns, n rows, as the window's export reads them: through a server cursor.
const QString kSQLPlanilhaPMV = QStringLiteral(
    "select 5101 + g % 3 as nfopnfcod, 'VENDA DE MERCADORIA' as opnfdes, 'VE' as opnftopnfcod, 90000 + g as nfipprocod, "
    "cast('PRODUTO ' || g || ' MARCA FARDO 12X1' as varchar(254)) as prodes, cast(g % 97 + 1 as numeric(15,4)) as qtde, "
    "cast((g % 97 + 1) * 12.35 as numeric(15,2)) as valor, cast(12.35 as numeric(15,4)) as media from generate_series(1, :0) g");

void ExportarPlanilhaPMV(int linhas, const QString &arquivo)
{
    TCursorConsulta cursor(kSQLPlanilhaPMV, QVariant(QVariantList{linhas}));
    GravarPlanilhaExcel(cursor, arquivo);
}

QString ArquivoPlanilha()
{
    static QTemporaryDir pasta;
    return pasta.filePath(QStringLiteral("PrecoMedio.xlsx"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (const int linhas = zvbench::TamanhoMemoria(argc, argv)) {
        const BancoBench banco;
        QTemporaryDir pasta;
        return zvbench::MedirMemoria(linhas, [&](int n) { ExportarPlanilhaPMV(n, pasta.filePath(QStringLiteral("PrecoMedio.xlsx"))); });
    }
    zvbench::LerArgumentos(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        EmpresaAtual = 1;
        for (int64_t n : zvbench::Tamanhos({50000, 5000000})) {
            zvbench::Caso("PrecoMedioVenda_AgregadoNu", PrecoMedioVenda_AgregadoNu)->Arg(n)->Iterations(1)->Unit(benchmark::kMillisecond);
            zvbench::Caso("PrecoMedioVenda_Ano", PrecoMedioVenda_Ano)->Arg(n)->Iterations(1)->Unit(benchmark::kMillisecond);
        }
        // the two sizes in turns of equal length (ten exports of 10 000 rows beside one of 100 000,
        // fumaca.h), seven turns: one export of each, a minute apart, went 0.87x-1.33x with what
        // ran beside each
        const std::vector<int64_t> linhas = zvbench::Tamanhos({10000, 100000});
        zvbench::CasoTamanhosEmTurnosIgualados("Planilha", linhas, [](int64_t) {}, {}, [](int64_t n) { ExportarPlanilhaPMV(int(n), ArquivoPlanilha()); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 7);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("preço médio do ano / agregado nu, 5 000 000 itens", "PrecoMedioVenda_Ano/5000000",
                                "PrecoMedioVenda_AgregadoNu/5000000", 2.0))
            status = 1;
        if (!zvbench::AlvoLinear("planilha por linha, 100 000 / 10 000", zvbench::NomeTurnoTamanho("Planilha", 10000, linhas.back()), 10000,
                                 zvbench::NomeTurnoTamanho("Planilha", 100000, linhas.back()), 100000, 1.3))
            status = 1;
        if (!zvbench::Fumaca()) {
            const double menor = zvbench::PicoEmProcesso(10000), maior = zvbench::PicoEmProcesso(100000);
            if (!zvbench::Alvo("memória da planilha, 100 000 / 10 000", menor > 0 && maior > 0 ? maior / menor : -1, 1.2)) status = 1;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_preco_medio_venda: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
