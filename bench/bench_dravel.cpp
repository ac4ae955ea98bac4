// The Dravel export must grow with the period in time and not at all in memory.
//   gerar        the whole fiscal file (GerarArquivoFiscalDravel) of a month of 10 000 and of
//                100 000 invoices of 10 items each, every invoice with its NF-e record and
//                every sale with a title of two instalments, the two timed in turns: the larger
//                at most 11x the smaller;
//   memoria      the peak resident memory of one fiscal file, each size in a process of its
//                own (this program started again with --memoria N): 100 000 at most 1.2x
//                10 000.
// The invoices are generated for company 39401 (10 000 in January 2024, 100 000 in March
// 2024), set-based with the invoice tables' row triggers off (CargaNotas.h), and stay in the
// database; run it on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
// The accounting-entries file is bench_dravel_lancamentos.
//
//   bench_dravel [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "CargaNotas.h"
#include "DravelBench.h"
#include "MemoriaProcesso.h"
#include "fumaca.h"

#include "books/dravel/ArquivoFiscalDravel.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

int MesDravel(int notas) { return notas <= 10000 ? 1 : 3; }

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
    // the two files timed in turns (fumaca.h)
    QTemporaryDir pastaGerar;
    zvbench::CasoArquivoFiscalEmTurnos([](int64_t n) { GerarNotasDravel(int(n)); },
                                       [pasta = pastaGerar.path()](int64_t n) { return GerarArquivoFiscalDravel(ParametrosDravel(int(n), pasta)).linhas; });
    int status = zvbench::Executar(argc, argv);
    if (!zvbench::Fumaca()) {
        if (!zvbench::AlvoArquivoFiscal()) status = 1;
        const double menor = zvbench::PicoEmProcesso(10000), maior = zvbench::PicoEmProcesso(100000);
        if (!zvbench::Alvo("memoria 100000 / 10000", menor > 0 && maior > 0 ? maior / menor : -1, 1.2)) status = 1;
    }
    return zvbench::Concluir(status);
}
