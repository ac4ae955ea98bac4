// Receivable titles: the search of the register over N titles of one instalment each (a
// million at full size) and the renegotiation list of one customer's 1 000 open documents.
//
// Targets (checked after a full run, reported always):
//   - the title search (SQLBuscaTituloReceber, the company's newest 200 rows) costs at most
//     2x the bare indexed select of the same 200 instalments;
//   - the renegotiation list (its names, account and cost centre joined in one statement)
//     costs at most 1.5x the bare select of the same documents.
//
//   bench_busca_titulos [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, 2 000 titles and 100 documents, one iteration, no target checked.
#include "BancoBench.h"
#include "fumaca.h"

#include "finance/titles/documents/Renegociacao.h"
#include "finance/titles/receivables/BuscaTituloReceber.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int EmpresaBusca = 9431;
constexpr int PrimeiroTitulo = 900000000;
int g_titulos = 1000000, g_documentos = 1000, g_cliente = 0;
double g_busca = 0, g_baseBusca = 0, g_lista = 0, g_baseLista = 0;

double SegundosBusca(const std::chrono::steady_clock::time_point &desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

int LinhasDe(const QString &sql, const QVariantList &valores)
{
    TConsulta q(sql);
    q.definirParametros(valores);
    q.abrir();
    int n = 0;
    for (q.primeiro(); !q.eof(); q.proximo()) ++n;
    return n;
}

void PrepararBusca()
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (:0, 'EMPRESA BENCH BUSCA') on conflict do nothing"), EmpresaBusca);
    ExecutarComando(QStringLiteral("insert into emp (empparcod, empsta) values (:0, 'M') on conflict do nothing"), EmpresaBusca);
    g_cliente = ValorInteiro(SelecionarValor(QStringLiteral("select min(cliparcod) from cli")));
    ExecutarComando(QStringLiteral("delete from cprpg where cprpgcprempparcod = :0"), EmpresaBusca);
    ExecutarComando(QStringLiteral("delete from cpr where cprempparcod = :0"), EmpresaBusca);
    ExecutarComando(QStringLiteral("delete from doc where docempparcod = :0"), EmpresaBusca);
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprparcod, cprdocnum, cprdlan, cprvt)"
                                   " select :0, :1 + i, 'CRO', 'MA', :2, i, localtimestamp - (i % 1000) * interval '1 hour', 10 + i % 90"
                                   " from generate_series(1, cast(:3 as integer)) as g(i)"),
                    {EmpresaBusca, PrimeiroTitulo, g_cliente, g_titulos});
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, cprpgparc)"
                                   " select cprempparcod, cprcod, 1, current_date + 30, cprvt, (select min(tccod) from tc), '1'"
                                   " from cpr where cprempparcod = :0"),
                    EmpresaBusca);
    ExecutarComando(QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdvenc)"
                                   " select :0, nextval('seq_doc'), 'CRC', 'LA', (i % 900) + 0.35, i::text, (select min(tccod) from tc), :1,"
                                   " localtimestamp, current_date + (i % 60) from generate_series(1, cast(:2 as integer)) as g(i)"),
                    {EmpresaBusca, g_cliente, g_documentos});
    ExecutarComando(QStringLiteral("analyze cpr"));
    ExecutarComando(QStringLiteral("analyze cprpg"));
    ExecutarComando(QStringLiteral("analyze doc"));
}

void BuscaTitulos(benchmark::State &s)
{
    TFiltroBuscaTitulo f;
    f.empresa = EmpresaBusca;
    const TFiltroSQL sql = SQLBuscaTituloReceber(f);
    double busca = 0, base = 0;
    int n = 0;
    for (auto _ : s) {
        auto t = std::chrono::steady_clock::now();
        const int linhas = LinhasDe(sql.sql, sql.valores);
        busca += SegundosBusca(t);
        s.PauseTiming();
        t = std::chrono::steady_clock::now();
        const int nuas = LinhasDe(QStringLiteral("select * from cpr join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod"
                                                 " where cprempparcod = :0 order by cprcod desc limit 200"),
                                  {EmpresaBusca});
        base += SegundosBusca(t);
        if (linhas != nuas || linhas == 0) throw std::runtime_error("busca incompleta");
        ++n;
        s.ResumeTiming();
    }
    if (n) {
        g_busca = busca / n;
        g_baseBusca = base / n;
    }
}

void ListaRenegociacao(benchmark::State &s)
{
    const QString sql = TRenegociacao(TLadoRenegociacao::Receber).SQLDocumentosAbertos();
    double lista = 0, base = 0;
    int n = 0;
    for (auto _ : s) {
        auto t = std::chrono::steady_clock::now();
        const int linhas = LinhasDe(sql, {EmpresaBusca, g_cliente, g_cliente});
        lista += SegundosBusca(t);
        s.PauseTiming();
        t = std::chrono::steady_clock::now();
        const int nuas = LinhasDe(QStringLiteral("select * from doc where docempparcod = :0 and docdevparcod = :1 and docdbai is null"
                                                 " and doctipo in ('CRC','CRO') and docsta not in ('RN','BA','EX','AN') order by docdvenc, doccod"),
                                  {EmpresaBusca, g_cliente});
        base += SegundosBusca(t);
        if (linhas != nuas || linhas != g_documentos) throw std::runtime_error("lista de renegociação incompleta");
        ++n;
        s.ResumeTiming();
    }
    if (n) {
        g_lista = lista / n;
        g_baseLista = base / n;
    }
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    BancoBench banco;
    EmpresaAtual = EmpresaBusca;
    if (zvbench::Fumaca()) {
        g_titulos = 2000;
        g_documentos = 100;
    }
    PrepararBusca();
    // each iteration times the statement and its bare select in turn; 200 of them (a second or
    // two): with five, milliseconds each, one slow round trip beside a busy neighbour decided
    zvbench::Caso("BuscaTitulosReceber", BuscaTitulos)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 200);
    zvbench::Caso("ListaRenegociacao", ListaRenegociacao)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 200);
    int status = zvbench::Executar(argc, argv);
    if (!zvbench::Alvo("busca de títulos / select das 200 parcelas", g_baseBusca > 0 ? g_busca / g_baseBusca : -1, 2.0)) status = 1;
    if (!zvbench::Alvo("lista de renegociação / select dos documentos", g_baseLista > 0 ? g_lista / g_baseLista : -1, 1.5)) status = 1;
    return zvbench::Concluir(status);
}
