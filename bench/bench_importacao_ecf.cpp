// The import of a fiscal printer's Sintegra file: one transaction per file, the rows written
// in batches of parametrised inserts. Target: a 200 000-line file costs at most 2.2x a
// 100 000-line one (no cost that grows faster than the lines).
//
//   bench_importacao_ecf [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "SintegraImportados.h"
#include "fumaca.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "counter/ecf/ImportacaoECF.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

QTemporaryDir *g_pastaECF = nullptr;

// A month of one printer: a 60M per day and item lines (60I) up to the size.
QString ArquivoSintegraBench(int64_t linhas)
{
    const QString caminho = g_pastaECF->filePath(QStringLiteral("sintegra_%1.txt").arg(linhas));
    if (QFile::exists(caminho)) return caminho;
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) throw std::runtime_error("arquivo");
    QTextStream out(&f);
    const QString serie = QStringLiteral("BENCH0000000001").leftJustified(20);
    for (int64_t i = 0; i < linhas; ++i) {
        const QString data = QStringLiteral("202602%1").arg(int(i % 28) + 1, 2, 10, QLatin1Char('0'));
        if (i < 28)
            out << "60M" << data << serie << "0012D" << QStringLiteral("%1").arg(i * 100 + 1, 6, 10, QLatin1Char('0')) << "000100000001001"
                << QString(32, QLatin1Char('0')) << '\n';
        else
            out << "60I" << data << serie << "2D" << QStringLiteral("%1").arg(i % 999999, 6, 10, QLatin1Char('0')) << "001"
                << QStringLiteral("%1").arg(i % 5000, 14) << "0000000001000" << "0000000001000" << "000000001000" << "1700"
                << "000000000000" << '\n';
    }
    return caminho;
}

void ImportarSintegra(int64_t n)
{
    const TConexaoServico conexao;
    zvbench::SintegraImportados().push_back(GravarArquivoSintegra(conexao, ArquivoSintegraBench(n), 0));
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
        g_pastaECF = &pasta;
        // the two files imported in turns, each after the rows of the one before were removed
        // (untimed): as cases apart, seconds of a neighbour's work fell on one size only. A turn
        // of the smaller file imports it twice (their mean), as long as one of the larger
        // (fumaca.h, CasoTamanhosEmTurnosIgualados). The larger file is imported once before the
        // timing too, so the tables hold the pages of both sizes from the first timed import on
        // (RemoverSintegraImportados keeps them).
        const std::vector<int64_t> linhas = zvbench::Tamanhos({100000, 200000});
        const int64_t maior = *std::max_element(linhas.begin(), linhas.end());
        zvbench::CasoTamanhosEmTurnosIgualados("Nosso_ImportarSintegra", linhas,
                                               [maior](int64_t n) {
                                                   ArquivoSintegraBench(n);
                                                   if (n == maior) ImportarSintegra(n);
                                               },
                                               zvbench::RemoverSintegraImportados, ImportarSintegra)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 7);
        status = zvbench::Executar(argc, argv);
        // the two sizes' ratio iteration by iteration (Alvos.h, AlvoRazaoPareada)
        if (!zvbench::AlvoRazaoPareada("arquivo de 200 000 / de 100 000 linhas", zvbench::NomeTurnoTamanho("Nosso_ImportarSintegra", 200000, 200000),
                                       zvbench::NomeTurnoTamanho("Nosso_ImportarSintegra", 100000, 200000), 2.2))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_importacao_ecf: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
