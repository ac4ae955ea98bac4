// The Dravel export must grow with the period in time and not at all in memory.
//   gerar        the whole fiscal file (GerarArquivoFiscalDravel) of a month of 10 000 and of
//                100 000 invoices of 10 items each, every invoice with its NF-e record and
//                every sale with a title of two instalments: the larger at most 11x the smaller;
//   memoria      the peak resident memory of one fiscal file, each size in a process of its
//                own (this program started again with --memoria N): 100 000 at most 1.2x
//                10 000;
//   lancamentos  the accounting-entries file (ExportarLancamentosDravel) of 50 000 open titles,
//                half of them settled by a document with its cash movement, against the bare
//                title query read through the same cursor in a read transaction of the same
//                kind (titulos), the two timed in turns: at most 3x.
// The invoices are generated for company 39401 (10 000 in January 2024, 100 000 in March
// 2024), set-based with the invoice tables' row triggers off (CargaNotas.h); the titles for
// company 39402 in May 2024. Everything stays in the database; run it on a database of its own
// (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_dravel [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "CargaNotas.h"
#include "MemoriaProcesso.h"
#include "fumaca.h"

#include "fiscal/books/LeituraFiscal.h"
#include "fiscal/books/dravel/ArquivoFiscalDravel.h"
#include "fiscal/books/dravel/LancamentosDravel.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorConsulta.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int EmpresaDravel = 39401;
constexpr int EmpresaTitulos = 39402;
constexpr int TitulosBench = 50000;

int MesDravel(int notas) { return notas <= 10000 ? 1 : 3; }

void CadastrosDravel()
{
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla, muncodibge) values (39401, 'BRASILIA', 'DF', 5300108),"
                                   " (39402, 'GOIANIA', 'GO', 5208707) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod, parrua, parbai, parcep) values"
                                   " (39401, 'EMPRESA BENCH DRAVEL', '39401000000191', '0734567800123', 39401, 'SCS', 'ASA SUL', '70040010'),"
                                   " (39402, 'FILIAL BENCH DRAVEL', '39402000000181', '0734567800124', 39401, 'SCS', 'ASA SUL', '70040010'),"
                                   " (39410, 'CLIENTE DF', '39410000000110', '0711122233344', 39401, 'QI 1', 'LAGO', '71000000'),"
                                   " (39411, 'CLIENTE GO', '39411000000120', '105555555', 39402, 'RUA 2', 'CENTRO', '74000000'),"
                                   " (39412, 'FORNECEDOR', '39412000000130', '9012345678', 39402, 'RUA 3', 'SETOR', '74000001')"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, emp_cont_nome) values (39401, 'CONTADOR'), (39402, 'CONTADOR')"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfesp, opnfsta) values"
                                   " (39401, 'VENDA BENCH', 'S', 'VE', 'NF', 'GC'), (39402, 'COMPRA BENCH', 'E', 'CO', 'NF', 'GC')"
                                   " on conflict do nothing"));
}

// A month of invoices: one in ten a purchase, one in four a sale to GO with ST, one in fifty
// cancelled; each with its NF-e record, each sale with a title of two instalments.
void GerarNotasDravel(int notas)
{
    CadastrosDravel();
    const int mes = MesDravel(notas);
    const int existentes = ValorInteiro(SelecionarValor(
        QStringLiteral("select count(*) from nf where nfempparcod = :0 and extract(month from nfdtemi) = :1"), {EmpresaDravel, mes}));
    if (existentes >= notas) return;
    const int base = mes * 1000000;
    CarregarNotasSemGatilhos([&] {
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdemi, nfdtsai,"
                                       " nfcadhorario, nfdlan, nfhlan, nfvlicmsst, nfmodelo, nfespecie, nfvlpro, nfvloutrasdesp, nftipofrete, %1)"
                                       " select nextval('nf_nfcod_seq'), :0, case when n % 10 = 0 then 39412 when n % 4 = 0 then 39411 else 39410 end,"
                                       " :1 + n, '1', case when n % 50 = 0 then 'EX' else 'IM' end, case when n % 10 = 0 then 39402 else 39401 end,"
                                       " d, d, d, d + time '10:00', d, time '10:00', case when n % 4 = 0 then 15 else 0 end, '55', 'NF', 577.5, 5.5,"
                                       " 'C', %2"
                                       " from generate_series(1, cast(:2 as integer)) as g(n),"
                                       " lateral (select cast(:3 as date) + (n % 28) as d) dd")
                            .arg(QLatin1String(kNfGemeasZero), ZerosGemeas(kNfGemeasZero)),
                        {EmpresaDravel, base, notas, QDate(2024, mes, 1)});
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nficfopcod,"
                                       " nficstcod, nfiqtde, nfivlunit, nfivl, nfivlipi, nfibcicms, nfivlicms, nfialiqicms, nfibcicmsst, nfivlicmsst,"
                                       " nfivlfrete, nfivldesprat, nfivldesc, nfiaprovcredicms, %1)"
                                       " select nfcod, nfempparcod, nfparcod, nfnum, nfserie, 1000 + i,"
                                       " case when nfopnfcod = 39402 then 1102 when i % 3 = 0 then 6403 else 5102 end,"
                                       " '000', i, 10.5, 10.5 * i, 0, 10.5 * i, 1.26 * i, case when i % 2 = 0 then 12 else 7 end,"
                                       " case when nfvlicmsst > 0 then 12 * i else 0 end, case when nfvlicmsst > 0 then 1.5 else 0 end,"
                                       " 0.5, 0.25, 0, 'S', %2"
                                       " from nf, generate_series(1, 10) as i"
                                       " where nfempparcod = :0 and nfnum between cast(:1 as integer) and cast(:2 as integer)")
                            .arg(QLatin1String(kNfiGemeasZero), ZerosGemeas(kNfiGemeasZero)),
                        {EmpresaDravel, base + 1, base + notas});
    });
    const QVariantList faixa{EmpresaDravel, base + 1, base + notas};
    ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfechave) select nfcod, lpad(nfnum::text, 44, '5')"
                                   " from nf where nfempparcod = :0 and nfnum between cast(:1 as integer) and cast(:2 as integer)"),
                    faixa);
    ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprnfcod, cprparcod, cprtipo, cprvt, cprdemi, cprsta)"
                                   " select nfnum, nfempparcod, nfcod, nfparcod, 'CRC', 577.5, nfdtemi, 'B'"
                                   " from nf where nfempparcod = :0 and nfnum between cast(:1 as integer) and cast(:2 as integer)"
                                   " and nfopnfcod = 39401"),
                    faixa);
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv)"
                                   " select cprempparcod, cprcod, p, cast(cprdemi as date) + 30 * p, 288.75"
                                   " from cpr, generate_series(1, 2) as p where cprempparcod = :0 and cprcod between cast(:1 as integer) and cast(:2 as integer)"),
                    faixa);
    for (const char *t : {"nf", "nfi", "nfe", "cpr", "cprpg"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QLatin1String(t));
}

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

TParametrosDravel ParametrosDravel(int notas, const QString &pasta)
{
    TParametrosDravel p;
    p.empresa = EmpresaDravel;
    p.inicio = QDate(2024, MesDravel(notas), 1);
    p.fim = p.inicio.addMonths(1).addDays(-1);
    p.pasta = pasta;
    p.fornecedor = {QStringLiteral("SOFTHOUSE"), QStringLiteral("99888777000166"), QStringLiteral("52998224725"),
                    QStringLiteral("6130001000"), QStringLiteral("suporte@softhouse.com.br")};
    return p;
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

void Gerar(benchmark::State &s)
{
    const int notas = int(s.range(0));
    GerarNotasDravel(notas);
    QTemporaryDir pasta;
    int linhas = 0;
    for (auto _ : s) linhas = GerarArquivoFiscalDravel(ParametrosDravel(notas, pasta.path())).linhas;
    zvbench::Itens(s, double(linhas) * double(s.iterations()));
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
    if (const int tamanho = zvbench::TamanhoMemoria(argc, argv)) {
        BancoBench banco;
        EmpresaAtual = EmpresaDravel;
        // one file of the size in this process
        return zvbench::MedirMemoria(tamanho, [](int notas) {
            GerarNotasDravel(notas);
            QTemporaryDir pasta;
            GerarArquivoFiscalDravel(ParametrosDravel(notas, pasta.path()));
        });
    }
    zvbench::LerArgumentos(argc, argv);
    BancoBench banco;
    EmpresaAtual = EmpresaDravel;
    // the smaller file (two seconds) three times: timed once, what ran beside it decided the ratio
    for (int64_t n : zvbench::Tamanhos({10000, 100000}))
        zvbench::Caso("gerar", Gerar)->Arg(n)->Iterations(zvbench::Fumaca() || n > 10000 ? 1 : 3)->Unit(benchmark::kSecond);
    QTemporaryDir pastaLancamentos;
    zvbench::CasoEmTurnos("lancamentos_titulos", TitulosBench, [](int64_t) { GerarTitulosDravel(); }, TurnosLancamentos(pastaLancamentos.path()))
        ->Unit(benchmark::kMillisecond);
    int status = zvbench::Executar(argc, argv);
    if (!zvbench::Fumaca()) {
        if (!zvbench::AlvoRazao("gerar 100000 / 10000", "gerar/100000", "gerar/10000", 11)) status = 1;
        if (!zvbench::AlvoRazao("lancamentos / titulos (50000)", "lancamentos/" + std::to_string(TitulosBench), "titulos/" + std::to_string(TitulosBench), 3)) status = 1;
        const double menor = zvbench::PicoEmProcesso(10000), maior = zvbench::PicoEmProcesso(100000);
        if (!zvbench::Alvo("memoria 100000 / 10000", menor > 0 && maior > 0 ? maior / menor : -1, 1.2)) status = 1;
    }
    return zvbench::Concluir(status);
}
