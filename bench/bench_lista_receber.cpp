// Daily receivables list: N receivable documents of one company spread over 36 months
// (3 M at full size, about 83 000 in a month), listed one month at a time.
//
// Targets (checked after a full run, reported always):
//   - one month of the list (MontarConsultaCReceb, read by SelecionarCReceb) costs at most 2x
//     the bare indexed select of the same documents;
//   - its count-and-total footer costs at most 1.5x the list (it is summed from the rows
//     the list already holds, never a second statement).
//
//   bench_lista_receber [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, 3 600 documents, one iteration, no target checked.
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "finance/titles/receivables/ListaCReceb.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

constexpr int Empresa = 9441;
const QDate Inicio(2020, 1, 1);
int g_documentos = 3000000;
double g_lista = 0, g_base = 0, g_rodape = 0;

double SegundosLista(const std::chrono::steady_clock::time_point &desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

void PrepararLista()
{
    ExecutarComando(QStringLiteral("delete from doc where docempparcod = :0"), Empresa);
    // millions of titles: doc's indexes built again after the load (CargaNotas.h)
    EmTransacao([&] {
        CarregarComIndicesRefeitos(QStringLiteral("doc"), [&] {
            ExecutarComando(QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdvenc)"
                                           " select :0, nextval('seq_doc'), 'CRC', case when i % 5 = 0 then 'BA' else 'LA' end, (i % 900) + 0.35, i::text,"
                                           " (select min(tccod) from tc), (select min(cliparcod) from cli), cast(:1 as date) + (i % 1095), cast(:2 as date) + (i % 1095)"
                                           " from generate_series(1, cast(:3 as integer)) as g(i)"),
                            {Empresa, Inicio, Inicio, g_documentos});
        });
    });
    ExecutarComando(QStringLiteral("analyze doc"));
}

TFiltroCReceb MesLista()
{
    TFiltroCReceb f;
    f.empresa = Empresa;
    f.situacao = TSituacaoCReceb::Todos;
    f.de = QDate(2021, 6, 1);
    f.ate = QDate(2021, 6, 30);
    return f;
}

void Lista(benchmark::State &s)
{
    const TFiltroCReceb f = MesLista();
    const TFiltroSQL sql = MontarConsultaCReceb(f);
    double lista = 0, base = 0, rodape = 0;
    int n = 0;
    for (auto _ : s) {
        auto t = std::chrono::steady_clock::now();
        const TResultadoCReceb r = SelecionarCReceb(nullptr, sql);
        lista += SegundosLista(t);
        t = std::chrono::steady_clock::now();
        Decimal total;
        for (const auto &l : r.linhas) total += l.valor;
        const QString sumario = TextoSumarioCReceb(r.quantidade(), total);
        rodape += SegundosLista(t);
        s.PauseTiming();
        t = std::chrono::steady_clock::now();
        const auto b = AbrirConsulta(QStringLiteral("select * from doc where docempparcod = :0 and docdvenc between :1 and :2"),
                                     {Empresa, f.de, QDateTime(f.ate, QTime(23, 59, 59))});
        base += SegundosLista(t);
        if (b->quantidadeLinhas() != r.quantidade() || r.linhas.isEmpty() || sumario.isEmpty()) throw std::runtime_error("lista incompleta");
        ++n;
        s.ResumeTiming();
    }
    if (n) {
        g_lista = lista / n;
        g_base = base / n;
        g_rodape = rodape / n;
    }
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    BancoBench banco;
    EmpresaAtual = Empresa;
    if (zvbench::Fumaca()) g_documentos = 3600;
    PrepararLista();
    zvbench::Caso("ListaReceberUmMes", Lista)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 5);
    int status = zvbench::Executar(argc, argv);
    if (!zvbench::Alvo("um mês da lista / select nu", g_base > 0 ? g_lista / g_base : -1, 2.0)) status = 1;
    if (!zvbench::Alvo("rodapé / lista", g_lista > 0 && g_rodape > 0 ? g_rodape / g_lista : -1, 1.5)) status = 1;
    return zvbench::Concluir(status);
}
