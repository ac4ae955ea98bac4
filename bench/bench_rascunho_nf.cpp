// Draft invoices: the one selection and the data of every invoice read, then lay0001 built in
// memory, for 150 and 300 invoices of 30 items (two consecutive invoices per customer): 300 at
// most 2.2x 150, and the customer read once per pair. The two sizes are timed in turns of equal
// length (zvbench::CasoTamanhosEmTurnosIgualados): both read the same 300 invoices, the smaller
// the first 150.
// The rows are generated for company 39301 and stay in the database; run it on a database of
// its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_rascunho_nf [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "printing/RascunhoNFDados.h"
#include "printing/RascunhoNFTexto.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

constexpr int EmpresaRasc = 39301;
constexpr int PrimeiraNotaRasc = 39300000;
constexpr int ItensNotaRasc = 30;
std::map<int, int> g_leiturasRasc;    // invoices -> customer reads

void GerarNotasRasc(int notas)
{
    for (const char *sql :
         {"insert into par (parcod, pardes) values (39301, 'EMPRESA RASCUNHO') on conflict do nothing",
          "insert into par (parcod, pardes) select g, 'CLIENTE RASCUNHO ' || g from generate_series(39302, 39499) g on conflict do nothing",
          "insert into cli (cliparcod) select g from generate_series(39302, 39499) g on conflict do nothing",
          "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta) values (39301, 'VENDA RASCUNHO', 'S', 'GC') on conflict do nothing",
          "insert into pro (procod, prodes, proref) select g, 'PRODUTO RASCUNHO ' || g, 'R' || g from generate_series(3930000, 3930099) g"
          " on conflict do nothing",
          "insert into uve (uveprocod, uvecod, uvedes, uvemult) select g, g, 'CAIXA', 1 from generate_series(3930000, 3930099) g"
          " where not exists (select 1 from uve where uvecod = g)"})
        ExecutarComando(QString::fromLatin1(sql));
    if (ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nf where nfempparcod = :0"), EmpresaRasc)) >= notas) return;
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfdtemi, nfsta, nfvlpro, nfvl)"
                                   " select :0 + i, 1 + i, '1', 39302 + i / 2, :1, 39301, current_date, 'IM', 300, 300"
                                   " from generate_series(0, :2 - 1) as g(i) on conflict do nothing"),
                    {PrimeiraNotaRasc, EmpresaRasc, notas});
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiuveun, nfiqtde, nfivlunit, nfivl)"
                                   " select nfcod, 3930000 + j, 3930000 + j, 'CX', 1, 10, 10 from nf, generate_series(0, :0 - 1) as g(j)"
                                   " where nfempparcod = :1 and not exists (select 1 from nfi where nfinfcod = nfcod)"),
                    {ItensNotaRasc, EmpresaRasc});
    ExecutarComando(QStringLiteral("vacuum analyze nf"));
    ExecutarComando(QStringLiteral("vacuum analyze nfi"));
}

// The first `notas` invoices read and laid out; throws when one is missing.
void RascunhosRasc(const TSelecaoRascunhoNF &selecao, int notas)
{
    TLeitorRascunhoNF leitor;
    const QList<TNotaRascunho> lidas = leitor.ler(selecao);
    const QByteArray texto = TextoRascunhosNF(PlanoRascunhoLay0001(), lidas, TCopiaRascunho::Normal, false, QStringLiteral("00:00:00"));
    benchmark::DoNotOptimize(texto.size());
    g_leiturasRasc[notas] = leitor.leiturasCliente;
    if (lidas.size() != notas) throw std::runtime_error("invoices missing");
}

// The sizes in turns of equal length (150 invoices twice a turn), each size's selection made
// before, untimed; the target takes the ratio turn by turn: with one run a turn the 300 met a
// neighbour's burst the 150 missed (2.21x in a run of every program).
void CasoRascunhosRasc()
{
    auto selecoes = std::make_shared<std::map<int64_t, TSelecaoRascunhoNF>>();
    zvbench::CasoTamanhosEmTurnosIgualados("Rascunhos", zvbench::Tamanhos({150, 300}),
                                  [selecoes](int64_t n) {
                                      QList<int> codigos;
                                      for (int i = 0; i < n; ++i) codigos << PrimeiraNotaRasc + i;
                                      (*selecoes)[n] = TSelecaoRascunhoNF::Notas(EmpresaRasc, codigos);
                                  },
                                  {}, [selecoes](int64_t n) { RascunhosRasc(selecoes->at(n), int(n)); })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        EmpresaAtual = EmpresaRasc;
        GerarNotasRasc(300);
        CasoRascunhosRasc();
        status = zvbench::Executar(argc, argv);
        for (const auto &[notas, leituras] : g_leiturasRasc) {
            std::printf("  %d notas: cliente lido %d vezes%s\n", notas, leituras, leituras == (notas + 1) / 2 ? " (ok)" : " (ESPERADO UMA VEZ POR PAR)");
            if (leituras != (notas + 1) / 2) status = 1;
        }
        if (!zvbench::AlvoRazaoPareada("rascunhos, 300 / 150 notas", zvbench::NomeTurnoTamanho("Rascunhos", 300, 300),
                                zvbench::NomeTurnoTamanho("Rascunhos", 150, 300), 2.2))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_rascunho_nf: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
