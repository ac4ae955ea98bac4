// The search dialog over the parties: its first page must take the same time over 1 000 000
// parties as over 10 000. Each case runs at both sizes; targets: the ratio 1 000 000 / 10 000
// of the first page and of the rare search at most 1.5x (the same time, within the noise of a
// shared machine). The two sizes of the first page and of the rare search are timed in the
// same turns, twenty searches a turn, and each target takes its ratio turn by turn (its
// median): timed a minute apart, searches of a fraction of a millisecond each met other
// neighbours (the rare search 1.04x-1.22x in three runs of every program, then 1.89x).
//   primeira pagina  the listing as the dialog opens it (name order, "%"): the name index;
//   busca rara       two words of a party's name typed in the name column, found in a few
//                    rows at any size: the trigram index;
//   busca comum      two common words ("MARIA JOSE", 1% of the table): its cost follows the
//                    number of matching rows, so it grows with the table; shown for reference.
//
// Each size has a table "par" of its own (EsquemaPorTamanho.h: schema bench_pesquisa_<n>, made
// like the program's, indexes included), its rows names made of a first name, a second name, a
// surname and a number (codes from 50 000 101 on), plus twenty distinctive ones (50 000 001 to
// 50 000 020), and a connection of its own whose dialogs read it. The schemas stay in the
// database; run it on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_pesquisa [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once on the 10 000 rows only, no timing asserted and no
// ratio; exits non-zero when a case fails (see fumaca.h). The tests run it so through
// bench/fumaca.sh.
#include "BancoBench.h"
#include "EsquemaPorTamanho.h"
#include "fumaca.h"

#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormL.h"
#include "framework/crud/BarraStatus.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace {

constexpr int PrimeiroCodigo = 50000000;                   // the distinctive rows follow it
constexpr int PrimeiroGerado = PrimeiroCodigo + 100;       // the generated rows follow it
constexpr int BuscasPorTurno = 20;

// The lookup SQL of a party code edit, as the windows write it.
const QString SqlLista = QStringLiteral("select parcod, pardes as Descricao, parfan as Fantasia from par where pardes like :0 order by pardes");

// The rows of one size, written into the size's own "par" (its connection is the program's).
void GerarPartes(int64_t linhas)
{
    ExecutarComando(QStringLiteral(
                        "insert into par (parcod, pardes, parfan) "
                        "select :0 + i, "
                        "  (array['MARIA','ANA','JOAO','PEDRO','PAULO','LUCAS','CARLA','RITA','JOSE','MARCOS'])[1 + i % 10] || ' ' || "
                        "  (array['JOSE','LUIZ','CLARA','HELENA','AUGUSTO','VITOR','ALICE','SOFIA','RAFAEL','BRUNO'])[1 + (i / 10) % 10] || ' ' || "
                        "  (array['SILVA','SOUZA','COSTA','SANTOS','OLIVEIRA','PEREIRA','LIMA','CARVALHO','FERREIRA','ALMEIDA',"
                        "         'RIBEIRO','GOMES','MARTINS','ROCHA','DIAS'])[1 + (i / 100) % 15] || ' ' || i, "
                        "  'FANTASIA ' || i "
                        "from generate_series(1, cast(:1 as integer)) as g(i)"),
                    {PrimeiroGerado, int(linhas)});
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) select :0 + k, 'COMERCIAL ZORVANE NORTE ' || k, 'ZN' "
                                   "from generate_series(1, 20) as g(k)"),
                    PrimeiroCodigo);
}

// The dialog as PesquisarCodigo leaves it before it is shown: the list SQL with its limit,
// "%" bound, opened, the name column selected. It reads through the connection that is the
// program's when it is made.
struct Dialogo {
    TFormL form;
    Dialogo()
    {
        form.QueryLoc->definirSQL(SqlLista + QStringLiteral(" limit 50;"));
        form.QueryLoc->definirParametro(0, QStringLiteral("%"));
        AbrirTabela(*form.QueryLoc);
        QList<TColunaGrade> colunas;
        for (const char *campo : {"parcod", "descricao", "fantasia"}) {
            TColunaGrade c;
            c.campo = QString::fromLatin1(campo);
            colunas << c;
        }
        form.definirColunas(colunas);
        form.selecionarColuna(1);
    }

    // The listing as the dialog opens it (name order, "%").
    void abrir()
    {
        form.QueryLoc->fechar();
        form.QueryLoc->definirParametro(0, QStringLiteral("%"));
        AbrirTabela(*form.QueryLoc);
        benchmark::DoNotOptimize(form.QueryLoc->quantidadeRegistros());
    }

    // Two texts in turn, so every search runs (the dialog skips a repeated one).
    void buscar(const QString (&textos)[2])
    {
        form.StatusBar1->definirTextoPainel(1, textos[m_vez++ % 2]);
        form.ExecutarBusca(true);
        benchmark::DoNotOptimize(form.QueryLoc->quantidadeRegistros());
    }

private:
    int m_vez = 0;
};

const QString TextosRaros[2] = {QStringLiteral("ZORVANE NORTE"), QStringLiteral("ZORVANE NORT")};
const QString TextosComuns[2] = {QStringLiteral("MARIA JOSE"), QStringLiteral("ANA LUIZ")};

// Each size's table and connection, and its dialogs (one a work: a search rewrites its dialog's
// SQL); the dialogs go before the connections they read through.
std::unique_ptr<EsquemasPorTamanho> g_partes;
struct DialogosTamanho {
    std::unique_ptr<Dialogo> pagina, rara, comum;
};
std::map<int64_t, DialogosTamanho> g_dialogos;

void PrepararTamanho(int64_t n)
{
    if (g_partes->existe(n)) return;
    g_partes->criar(n, GerarPartes);
    g_partes->usar(n);
    DialogosTamanho &d = g_dialogos[n];
    d.pagina = std::make_unique<Dialogo>();
    d.rara = std::make_unique<Dialogo>();
    d.comum = std::make_unique<Dialogo>();
    // each work planned and its pages read once, as a dialog reopened
    d.pagina->abrir();
    d.rara->buscar(TextosRaros);
}

std::vector<zvbench::Turno> TurnosPesquisa(const std::vector<int64_t> &tamanhos)
{
    std::vector<zvbench::Turno> turnos;
    for (int64_t n : tamanhos) {
        const auto usar = [n] { g_partes->usar(n); };
        turnos.push_back({"PrimeiraPagina_" + std::to_string(n), [n] { g_dialogos.at(n).pagina->abrir(); }, usar, BuscasPorTurno});
        turnos.push_back({"BuscaRara_" + std::to_string(n), [n] { g_dialogos.at(n).rara->buscar(TextosRaros); }, usar, BuscasPorTurno});
    }
    return turnos;
}

// The common search grows with the matching rows (a second at 1 000 000): a case of each size.
void BuscaComum(benchmark::State &s)
{
    const int64_t n = s.range(0);
    PrepararTamanho(n);
    g_partes->usar(n);
    Dialogo &d = *g_dialogos.at(n).comum;
    for (auto _ : s) d.buscar(TextosComuns);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        g_partes = std::make_unique<EsquemasPorTamanho>(QStringLiteral("bench_pesquisa"), QStringList{"par"});
        const std::vector<int64_t> tamanhos = zvbench::Tamanhos({10000, 1000000});
        const int64_t maior = tamanhos.back();
        zvbench::CasoEmTurnos("Pesquisa", maior, [tamanhos](int64_t) { for (int64_t n : tamanhos) PrepararTamanho(n); },
                              TurnosPesquisa(tamanhos))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 300);
        for (int64_t n : tamanhos) zvbench::Caso("BuscaComum", BuscaComum)->Arg(n)->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        TControleTransacao::DefinirDatabase(banco.banco());
        g_dialogos.clear();
        g_partes.reset();
        const std::string m = std::to_string(maior);
        for (const char *caso : {"PrimeiraPagina", "BuscaRara"}) {
            const std::string nome = std::string(std::strcmp(caso, "BuscaRara") == 0 ? "busca rara" : "primeira pagina");
            if (!zvbench::AlvoRazaoPareada(nome + ", 1 000 000 / 10 000 partes", std::string(caso) + "_1000000/" + m,
                                           std::string(caso) + "_10000/" + m, 1.5))
                status = 1;
        }
        if (!zvbench::Fumaca()) {
            const double a = zvbench::Tempo("BuscaComum/10000"), b = zvbench::Tempo("BuscaComum/1000000");
            if (a > 0 && b > 0) std::printf("(informação) busca comum, 1 000 000 / 10 000 partes: %.2f\n", b / a);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_pesquisa: %s\n", e.what());
        status = 1;
    }
    g_dialogos.clear();
    g_partes.reset();
    return zvbench::Concluir(status);
}
