// The Sintegra month's heavy paths: the fiscal printer's month imported under its guard (one
// transaction, the printer's row locked), the daily stock snapshot of a large company, and the
// back-fill of a month of missed days. Targets:
//  - a 500 000-line report costs at most 2.2x a 250 000-line one;
//  - the snapshot of a 200 000-product company costs at most 2x one bare insert-select of its
//    stock rows;
//  - back-filling 30 days (29 missed and today) costs at most 2x as much as 30 bare
//    insert-selects plus one pass over the month's movements (each missed day no dearer than
//    a copy, the movements read once).
//
//   bench_sintegra_ecf_estoque [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "SintegraImportados.h"
#include "fumaca.h"

#include "finance/titles/model/ConexaoServico.h"
#include "books/FechamentoEstoqueDiario.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "counter/ecf/ImportacaoECF.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kEmpresaBench = 99071;
QTemporaryDir *g_pasta = nullptr;
int64_t g_produtos = 0;

QString ArquivoECF(int64_t linhas)
{
    const QString caminho = g_pasta->filePath(QStringLiteral("sintecf_%1.txt").arg(linhas));
    if (QFile::exists(caminho)) return caminho;
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) throw std::runtime_error("arquivo");
    QTextStream out(&f);
    const QString serie = QStringLiteral("BENCH0000099071").leftJustified(20);
    for (int64_t i = 0; i < linhas; ++i) {
        const QString data = QStringLiteral("202602%1").arg(int(i % 28) + 1, 2, 10, QLatin1Char('0'));
        if (i < 28)
            out << "60M" << data << serie << "0012D" << QStringLiteral("%1").arg(i * 100 + 1, 6, 10, QLatin1Char('0')) << "000100000001001"
                << QString(32, QLatin1Char('0')) << QString(37, QLatin1Char(' ')) << '\n';
        else
            out << "60I" << data << serie << "2D" << QStringLiteral("%1").arg(i % 999999, 6, 10, QLatin1Char('0')) << "001"
                << QStringLiteral("%1").arg(i % 5000, 14) << "0000000001000" << "0000000001000" << "000000001000" << (i % 7 ? "1700" : "F   ")
                << "000000000000" << QString(16, QLatin1Char(' ')) << '\n';
    }
    return caminho;
}

void ImportarMesECF(int64_t n)
{
    const TConexaoServico conexao;
    const TGuardaImportacaoSintegra guarda{kEmpresaBench, QStringLiteral("BENCH0000099071"), QDate(2026, 2, 1)};
    zvbench::SintegraImportados().push_back(GravarArquivoSintegra(conexao, ArquivoECF(n), 0, &guarda));
}

// The company's stock and a month of movements, once per size.
void PrepararEstoque(int64_t produtos)
{
    if (g_produtos == produtos) return;
    ExecutarComando(QStringLiteral("delete from estfech where estfechempparcod = :0"), kEmpresaBench);
    ExecutarComando(QStringLiteral("delete from est where estempparcod = :0"), kEmpresaBench);
    ExecutarComando(QStringLiteral("delete from estmv where estmvempparcod = :0"), kEmpresaBench);
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estcustocompra, estcustoreal) "
                                   "select :0, g, (g % 97) + 5, 1.5, 1.7 from generate_series(1, :1) g"),
                    {kEmpresaBench, qlonglong(produtos)});
    // half of the products move once or twice a month
    ExecutarComando(QStringLiteral("insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvesp, estmvcadhorario) "
                                   "select g % :1 + 1, :0, case when g % 3 = 0 then 'E' else 'S' end, 1, 1, 'GC', "
                                   "localtimestamp - (g % 30) * interval '1 day' - interval '1 hour' from generate_series(1, :2) g"),
                    {kEmpresaBench, qlonglong(produtos), qlonglong(produtos * 3 / 4)});
    ExecutarComando(QStringLiteral("analyze est"));
    ExecutarComando(QStringLiteral("analyze estmv"));
    g_produtos = produtos;
}

void ApagarFechamentos() { ExecutarComando(QStringLiteral("delete from estfech where estfechempparcod = :0"), kEmpresaBench); }

void CopiaSimples(int codigo)
{
    ExecutarComando(QStringLiteral("insert into estfechi (estfechiestfechcod, estfechiprocod, estfechiqtde, estfechiqtdecont, estfechicustocompra, "
                                   "estfechicustoreal) select :0, estprocod, estqtde, estqtdecont, estcustocompra, estcustoreal from est where estempparcod = :1"),
                    {codigo, kEmpresaBench});
}

int CabecalhoAvulso(int dias)
{
    const int codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('estfech_estfechcod_seq')")));
    ExecutarComando(QStringLiteral("insert into estfech (estfechcod, estfechcadhorario, estfechacao, estfechempparcod, estfechdt) "
                                   "values (:0, current_date - cast(:1 as integer), 'BENCH', :2, current_date - cast(:3 as integer))"),
                    {codigo, dias, kEmpresaBench, dias});
    return codigo;
}

void Base_InsertSelect(benchmark::State &s)
{
    PrepararEstoque(s.range(0));
    for (auto _ : s) {
        s.PauseTiming();
        ApagarFechamentos();
        const int codigo = CabecalhoAvulso(0);
        s.ResumeTiming();
        CopiaSimples(codigo);
    }
}

void Nosso_FechamentoDiario(benchmark::State &s)
{
    PrepararEstoque(s.range(0));
    for (auto _ : s) {
        s.PauseTiming();
        ApagarFechamentos();
        s.ResumeTiming();
        if (!GerarFechamentoEstoqueDiario()) s.SkipWithError("nenhum fechamento gravado");
    }
}

void Base_TrintaCopiasEUmaPassada(benchmark::State &s)
{
    PrepararEstoque(s.range(0));
    for (auto _ : s) {
        s.PauseTiming();
        ApagarFechamentos();
        std::vector<int> codigos;
        for (int d = 29; d >= 0; --d) codigos.push_back(CabecalhoAvulso(d));
        s.ResumeTiming();
        SelecionarValor(QStringLiteral("select count(*) from (select estmvprocod, estmvcadhorario::date, sum(estmvqtde) from estmv "
                                       "where estmvempparcod = :0 and estmvcadhorario >= current_date - 30 group by 1, 2) x"),
                        kEmpresaBench);
        for (int c : codigos) CopiaSimples(c);
    }
}

void Nosso_Retroativo30Dias(benchmark::State &s)
{
    PrepararEstoque(s.range(0));
    for (auto _ : s) {
        s.PauseTiming();
        ApagarFechamentos();
        ExecutarComando(QStringLiteral("insert into estfech (estfechcadhorario, estfechacao, estfechempparcod, estfechdt) "
                                       "values (current_date - 30, 'INSERT DIARIO', :0, current_date - 30)"),
                        kEmpresaBench);
        s.ResumeTiming();
        if (!GerarFechamentoEstoqueDiario()) s.SkipWithError("nenhum fechamento gravado");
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
        QTemporaryDir pasta;
        g_pasta = &pasta;
        EmpresaAtual = kEmpresaBench;
        ParceiroUsuarioLogado = 0;
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (:0, 'EMPRESA DO BENCH') on conflict do nothing"), kEmpresaBench);
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (:0) on conflict do nothing"), kEmpresaBench);
        ExecutarComando(QStringLiteral("insert into ecf (ecfempparcod, ecfserie) values (:0, 'BENCH0000099071') on conflict do nothing"), kEmpresaBench);
        const int it = zvbench::Fumaca() ? 1 : 3;
        // the two reports imported in turns, each after the rows of the one before were removed
        // (untimed): as cases apart, what ran beside each size decided the ratio (2.33x and
        // 1.84x in two runs of every program). The turns are of equal length (the 250 000 lines
        // imported twice a turn), as the Sintegra import's: with one import a turn the ratio
        // still went 1.70x-2.28x between runs of every program
        zvbench::CasoTamanhosEmTurnosIgualados("Nosso_ImportarMesECF", zvbench::Tamanhos({250000, 500000}),
                                               [](int64_t n) { ArquivoECF(n); }, zvbench::RemoverSintegraImportados, ImportarMesECF)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(it);
        for (int64_t n : zvbench::Tamanhos({2000, 200000})) {
            zvbench::Caso("Base_InsertSelect", Base_InsertSelect)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(it);
            zvbench::Caso("Nosso_FechamentoDiario", Nosso_FechamentoDiario)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(it);
            // a month of copies of a large stock: one iteration each is long and steady enough
            zvbench::Caso("Base_TrintaCopiasEUmaPassada", Base_TrintaCopiasEUmaPassada)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
            zvbench::Caso("Nosso_Retroativo30Dias", Nosso_Retroativo30Dias)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("relatorio de 500 000 / de 250 000 linhas", zvbench::NomeTurnoTamanho("Nosso_ImportarMesECF", 500000, 500000),
                                zvbench::NomeTurnoTamanho("Nosso_ImportarMesECF", 250000, 500000), 2.2))
            status = 1;
        if (!zvbench::AlvoRazao("fechamento de 200 000 produtos / insert-select", "Nosso_FechamentoDiario/200000", "Base_InsertSelect/200000", 2.0))
            status = 1;
        if (!zvbench::AlvoRazao("30 dias retroativos / 30 copias e uma passada", "Nosso_Retroativo30Dias/200000", "Base_TrintaCopiasEUmaPassada/200000",
                                2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_sintegra_ecf_estoque: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
