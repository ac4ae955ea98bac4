// Collection: the open receivables of one company (the portfolio and bordereau lists) over N
// documents (2 million at full size), with a "Doc/Cheque" substring typed and without it.
//
// Target (checked after a full run, reported always): the list with the substring costs at
// most 2x the same list without it (the typed text is bound and escaped, never a slower plan).
//
//   bench_cobranca [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, 2 000 documents, one iteration, no target checked.
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "finance/cash/SelecaoBaixa.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int EmpresaCobranca = 9521;
int g_documentos = 2000000;
double g_comTexto = 0, g_semTexto = 0;

double SegundosCobranca(const std::chrono::steady_clock::time_point &desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

int LinhasCobranca(const TFiltroSQL &f)
{
    TConsulta q(f.sql);
    q.definirParametros(f.valores);
    q.abrir();
    return q.quantidadeLinhas();
}

TFiltroSQL ListaCobranca(const QString &documento)
{
    TFiltrosEstorno f;
    f.qualquerData = true;
    f.documento = documento;
    TFiltroSQL r = CondicoesDocumentosEstorno(f);
    r.sql = SQLDocumentosEstorno(QStringLiteral("RECEBER"), false, QStringLiteral(" and docdbai is null and docsta not in ('EX','RN','BA','DD')")) + r.sql +
            QStringLiteral(" order by docdvenc, docnum, doccod");
    r.valores.prepend(EmpresaCobranca);
    return r;
}

void PrepararCobranca()
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (:0, 'EMPRESA BENCH COBRANCA') on conflict do nothing"), EmpresaCobranca);
    ExecutarComando(QStringLiteral("insert into emp (empparcod, empsta) values (:0, 'M') on conflict do nothing"), EmpresaCobranca);
    const int cliente = ValorInteiro(SelecionarValor(QStringLiteral("select min(cliparcod) from cli")));
    ExecutarComando(QStringLiteral("delete from doc where docempparcod = :0"), EmpresaCobranca);
    // set-based: one statement; a tenth of them settled, the rest open
    // (doc's indexes built again after the load, CargaNotas.h)
    EmTransacao([&] {
        CarregarComIndicesRefeitos(QStringLiteral("doc"), [&] {
            ExecutarComando(QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdvenc, docdbai)"
                                           " select :0, nextval('seq_doc'), 'CRC', case when i % 10 = 0 then 'BA' else 'LA' end, (i % 900) + 0.35, i::text,"
                                           " (select min(tccod) from tc), :1, localtimestamp, current_date + (i % 60),"
                                           " case when i % 10 = 0 then localtimestamp end from generate_series(1, cast(:2 as integer)) as g(i)"),
                            {EmpresaCobranca, cliente, g_documentos});
        });
    });
    ExecutarComando(QStringLiteral("analyze doc"));
}

void ListaComSemTexto(benchmark::State &s)
{
    const TFiltroSQL com = ListaCobranca(QStringLiteral("1234"));
    const TFiltroSQL sem = ListaCobranca(QString());
    double comTexto = 0, semTexto = 0;
    int n = 0;
    for (auto _ : s) {
        auto t = std::chrono::steady_clock::now();
        const int achados = LinhasCobranca(com);
        comTexto += SegundosCobranca(t);
        s.PauseTiming();
        t = std::chrono::steady_clock::now();
        const int todos = LinhasCobranca(sem);
        semTexto += SegundosCobranca(t);
        if (todos == 0 || achados == 0 || achados >= todos) throw std::runtime_error("lista de cobrança incompleta");
        ++n;
        s.ResumeTiming();
    }
    if (n) {
        g_comTexto = comTexto / n;
        g_semTexto = semTexto / n;
    }
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    BancoBench banco;
    EmpresaAtual = EmpresaCobranca;
    if (zvbench::Fumaca()) g_documentos = 2000;
    PrepararCobranca();
    zvbench::Caso("ListaCobrancaDocCheque", ListaComSemTexto)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 3);
    int status = zvbench::Executar(argc, argv);
    if (!zvbench::Alvo("lista com Doc/Cheque / sem", g_semTexto > 0 ? g_comTexto / g_semTexto : -1, 2.0)) status = 1;
    return zvbench::Concluir(status);
}
