// Anticipation: the list of titles to anticipate with each row's fees computed by the server in
// the same select (f_calcular_juros per row), against the bare select of the same rows.
//
// Target (checked after a full run, reported always): 5 000 cheques listed with their fees in
// at most 2x the bare select.
//
//   bench_antecipacao [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, one iteration on 200 cheques, no target checked.
#include "BancoBench.h"
#include "fumaca.h"

#include "finance/cash/AntecipacaoTitulos.h"
#include "finance/cash/ListaSelecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

constexpr int Empresa = 1;
constexpr int Primeiro = 930001;   // the cheques of this program
int g_cheques = 5000;
std::map<bool, double> g_lista;    // with fees -> s

void PrepararCheques()
{
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (9301, 'CHEQUE BENCH', 'CH', 'N', 'S', 'N')"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("delete from doc where doccod >= :0 and doccod < :0 + 100000"), Primeiro);
    ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdvenc,"
                                   " docdsta, doc_notafiscal, doc_conta_id, docprovisionado)"
                                   " select :0 + i, :1, 'CRC', 'LA', 100 + i % 900, 'CHB' || i, 9301, (select min(parcod) from par), localtimestamp,"
                                   " current_date + 1 + i % 120, localtimestamp, cast(i as varchar), 40, 'N' from generate_series(0, :2 - 1) as g(i)"),
                    {Primeiro, Empresa, g_cheques});
    ExecutarComando(QStringLiteral("analyze doc"));
}

void ListaCheques(benchmark::State &s)
{
    const bool taxas = s.range(0) != 0;
    double total = 0;
    int chamadas = 0;
    TFiltrosAntecipacao f;
    f.qualquerData = true;
    f.cobranca = 9301;
    const TFiltroSQL condicoes = CondicoesTitulosAntecipar(f);
    for (auto _ : s) {
        const auto t = std::chrono::steady_clock::now();
        TListaSelecao lista;
        if (taxas) {
            lista.Selecionar(SQLTitulosAntecipar(), ValoresTitulosAntecipar(Empresa, Decimal(2), QDate::currentDate(), QStringLiteral("C")), condicoes,
                             OrdemAntecipacao());
        } else {
            // the same rows and joins, without the fees
            lista.Selecionar(QStringLiteral("select cast('' as varchar(1)) as \"check\", docempparcod, doccod, docsta, docdsta, docfunparcod, doctipo,"
                                            " cast(docdlan as date) as docdlan, cast(docdvenc as date) as docdvenc, doc_notafiscal, docparc, docdevparcod,"
                                            " pardes, docv, docnum, docnn, docbancod, docag, doccc, docobs, doctccod, tcdes, doc_conta_id, doc_cc_id"
                                            " from doc join tc on doctccod = tccod join par on docdevparcod = parcod left join cli on cliparcod = parcod"
                                            " left join cliente_grupo on cli_cg_codigo = cg_codigo"
                                            " where doctipo in ('CRC','CRO') and docdbai is null and docsta in ('LA') and docempparcod = :e"),
                             {Empresa}, condicoes, OrdemAntecipacao());
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
        ++chamadas;
        if (lista.Q.quantidadeRegistros() < g_cheques) throw std::runtime_error("lista incompleta");
    }
    if (chamadas > 0) g_lista[taxas] = total / chamadas;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    BancoBench banco;
    EmpresaAtual = Empresa;
    if (zvbench::Fumaca()) g_cheques = 200;
    PrepararCheques();
    for (int64_t j : {0, 1})
        zvbench::Caso("ListaAntecipar", ListaCheques)->Arg(j)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 5);
    int status = zvbench::Executar(argc, argv);
    const bool medida = g_lista.count(false) && g_lista.count(true) && g_lista[false] > 0;
    if (!zvbench::Alvo("lista de 5 000 cheques com taxas / sem taxas", medida ? g_lista[true] / g_lista[false] : -1, 2.0)) status = 1;
    return zvbench::Concluir(status);
}
