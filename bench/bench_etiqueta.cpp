// Cost of a label job on the simulated device: n labels of the demo's ZPL layout (text, bar
// code and box, two columns), the view read once and every printed row written to the file,
// with no pause between rows. Target: linear in the number of labels (items per second flat
// from 100 to 1 000 labels: the time per label at 1 000 at most 1.2x that at 100).
//
//   bench_etiqueta [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "registers/products/labels/DMEtiqueta.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

void Nosso_ImprimirEtiquetas(benchmark::State &s)
{
    QTemporaryDir pasta;
    // the demo's ZPL layout, printing to a file of its own
    const int layout = ValorInteiro(SelecionarValor(QStringLiteral("select min(lecod) from layetiq where lemodelo = 3")));
    if (layout <= 0) {
        s.SkipWithError("sem layout ZPL (dados de demonstração)");
        return;
    }
    ExecutarComando(QStringLiteral("update layetiq set leporta = :0 where lecod = :1"),
                    {QStringLiteral("arquivo:") + pasta.filePath(QStringLiteral("etiquetas.prn")), layout});
    // 10 products with n/10 copies each
    auto q = AbrirConsulta(QStringLiteral("select procod from vw_etiqueta_produto order by procod limit 10"));
    QList<TZebraItem> itens;
    for (q->primeiro(); !q->eof(); q->proximo()) itens.append({q->texto(QStringLiteral("procod")), int(s.range(0) / 10)});
    TDMEtiqueta dm;
    for (auto _ : s) dm.ImprimirEtiquetas(layout, itens);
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
        EmpresaAtual = 1;
        for (int64_t n : zvbench::Tamanhos({100, 1000})) zvbench::Caso("Nosso_ImprimirEtiquetas", Nosso_ImprimirEtiquetas)->Arg(n);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoLinear("tempo por etiqueta, 1 000 / 100", "Nosso_ImprimirEtiquetas/100", 100, "Nosso_ImprimirEtiquetas/1000", 1000, 1.2)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_etiqueta: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
