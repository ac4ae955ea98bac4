// The Dravel accounting-entries file must cost little more than reading its titles.
//   lancamentos  the accounting-entries file (ExportarLancamentosDravel) of 50 000 open titles
//                of company 39402 in May 2024, half of them settled by a document with its cash
//                movement, against the bare title query read through the same cursor in a read
//                transaction of the same kind (titulos), the two timed in turns: at most 3x.
// The titles stay in the database; run it on a database of its own (scripts/bench.sh and
// bench/fumaca.sh create one).
//
//   bench_dravel_lancamentos [--fumaca] [Google Benchmark arguments]
// The export reads the titles and the settlements at once, on two server processes beside its
// own: beside three other lanes, with every processor busy, its figure measured the neighbours
// (3.38x in a run of every program, 2.56x to 2.63x alone). scripts/bench.sh runs it after them,
// with nothing beside it:
// bench.sh: sozinho
#include "BancoBench.h"
#include "DravelBench.h"
#include "fumaca.h"

#include "books/LeituraFiscal.h"
#include "books/dravel/LancamentosDravel.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorConsulta.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int TitulosBench = 50000;

// 50 000 open titles in May 2024; every other one settled by a document with its cash movement.
void GerarTitulosDravel()
{
    CadastrosDravel();
    if (ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from cpr where cprempparcod = :0"), {EmpresaTitulos})) >= TitulosBench) return;
    ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_conta_contabil) values (39401, 'VENDAS BENCH', '3.1.1.01')"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cx_conta_contabil) values (39401, :0, 'CAIXA BENCH', 'CAIXA', '1.1.1.01')"
                                   " on conflict do nothing"),
                    {EmpresaTitulos});
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, clicodcont, clicodhistcont) values (39410, '1.1.2.01', 31) on conflict do nothing"));
    // one value a mark, in the order the marks stand: the company, the first day (twice in the
    // titles and the cash movements), the count
    const QDate dia(2024, 5, 1);
    const QVariantList v{EmpresaTitulos, dia, TitulosBench};
    const QVariantList v2{EmpresaTitulos, dia, dia, TitulosBench};
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprparcod, cprtipo, cprdocnum, cprdemi, cprdlan, cprvt, cprobs, cprsta,"
                                   " cpr_conta_id) select :0, n, case when n % 7 = 0 then 39411 else 39410 end, 'CRC', n,"
                                   " cast(:1 as date) + (n % 31), cast(:1 as date) + (n % 31), 10.5 + n % 100, 'TITULO ' || n, 'A', 39401"
                                   " from generate_series(1, cast(:2 as integer)) as g(n)"),
                    v2);
    ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, docv, docdevparcod, docnum, docdemi, docobs, docjurosb,"
                                   " docdescb) select 39400000 + n, :0, 'CRC', 'BA', 10.5 + n % 100, 39410, n::text, cast(:1 as date) + (n % 31),"
                                   " 'BAIXA', 0, 0 from generate_series(2, cast(:2 as integer), 2) as g(n)"),
                    v);
    ExecutarComando(QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod)"
                                   " select :0, n, 1, 39400000 + n from generate_series(2, cast(:1 as integer), 2) as g(n)"),
                    {EmpresaTitulos, TitulosBench});
    ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmv_d_conc, cxmvdlanc, cxmvsta, cxmvdoccod,"
                                   " cxmv_conta_id, cxmvobs) select :0, 39400000 + n, 39401, 'C', 10.5 + n % 100, cast(:1 as date) + (n % 31),"
                                   " cast(:1 as date) + (n % 31), 'B', 39400000 + n, 39401, 'RECEBIDO'"
                                   " from generate_series(2, cast(:2 as integer), 2) as g(n)"),
                    v2);
    for (const char *t : {"cpr", "doc", "cde", "cxmv"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QLatin1String(t));
}

TParametrosLancamentosDravel ParametrosLancamentos(const QString &pasta)
{
    TParametrosLancamentosDravel p;
    p.de = QDate(2024, 5, 1);
    p.ate = QDate(2024, 5, 31);
    p.empresa = EmpresaTitulos;
    p.pasta = pasta;
    return p;
}

// The accounting-entries file and the export's title query alone (read to its end through a
// cursor of the same size, in a read transaction of its own), timed in turns (fumaca.h): the
// file lasts under half a second, and timed as cases apart the ratio followed what ran beside.
std::vector<zvbench::Turno> TurnosLancamentos(const QString &pasta)
{
    return {{"lancamentos", [pasta] {
                 if (ExportarLancamentosDravel(ParametrosLancamentos(pasta)).linhas < TitulosBench)
                     throw std::runtime_error("títulos faltando no arquivo");
             }},
            {"titulos", [] {
                 const TParametrosLancamentosDravel p = ParametrosLancamentos(QString());
                 TLeituraFiscal leitura(TControleTransacao::ObterDatabase(), QStringLiteral("a consulta"));
                 TCursorConsulta c(QStringLiteral("select t.cprempparcod, t.cprcod, t.cprparcod, count(*) over (), ct.conta_conta_contabil,"
                                                  " case when f.forparcod is not null then f.forcodcont else c.clicodcont end,"
                                                  " coalesce(case when f.forparcod is not null then f.forcodhistcont else c.clicodhistcont end, 0),"
                                                  " 'NFe: ' || t.cprdocnum || ' Conta:' || ct.conta_descricao, t.cprdlan, t.cprvt, t.cprobs"
                                                  " from cpr t join conta ct on ct.conta_id = t.cpr_conta_id"
                                                  " left join cli c on c.cliparcod = t.cprparcod left join forn f on f.forparcod = t.cprparcod"
                                                  " where t.cprsta = 'A' and t.cprdemi >= :0 and t.cprdemi < :1 and t.cprempparcod = :2"
                                                  " order by t.cprcod, t.cprempparcod"),
                                   QVariant(QVariantList{p.de, p.ate.addDays(1), p.empresa}), 1000, TControleTransacao::ObterDatabase());
                 c.abrir();
                 while (c.proximo()) benchmark::DoNotOptimize(c.valor(1));
                 c.fechar();
             }}};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    zvbench::LerArgumentos(argc, argv);
    BancoBench banco;
    EmpresaAtual = EmpresaTitulos;
    QTemporaryDir pasta;
    zvbench::CasoEmTurnos("lancamentos_titulos", TitulosBench, [](int64_t) { GerarTitulosDravel(); }, TurnosLancamentos(pasta.path()))
        ->Unit(benchmark::kMillisecond);
    int status = zvbench::Executar(argc, argv);
    if (!zvbench::Fumaca()
        && !zvbench::AlvoRazao("lancamentos / titulos (50000)", "lancamentos/" + std::to_string(TitulosBench), "titulos/" + std::to_string(TitulosBench), 3))
        status = 1;
    return zvbench::Concluir(status);
}
