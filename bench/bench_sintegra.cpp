// The Sintegra file of a month must grow with the month in time and not at all in memory.
//   gerar        the whole file (GerarArquivoSintegra) of a month of 10 000 and of 100 000
//                invoices of 10 items each, the two timed in turns: the larger at most 11x the
//                smaller;
//   cursor puro  the same rows read bare through the server cursor (the invoice queries of
//                records 50, 53 and 54, every column read, nothing written): the file at
//                most 3x that read at 100 000 invoices;
//   memoria      the peak resident memory of one generation, each size in a process of its
//                own (this program started again with --memoria N): 100 000 at most 1.2x
//                10 000.
// The invoices are generated for company 39201 (10 000 in January 2024, 100 000 in March
// 2024), set-based with the tables' row triggers off (CargaNotas.h), and stay in the database;
// run it on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_sintegra [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "CargaNotas.h"
#include "MemoriaProcesso.h"
#include "fumaca.h"

#include "books/sintegra/GeracaoSintegra.h"
#include "books/sintegra/NotasSintegra.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorConsulta.h"
#include "framework/output/ArquivoGerado.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int EmpresaSintegra = 39201;

// The month of a size: 10 000 invoices in January 2024, any other size in March 2024.
int MesDoTamanho(int notas) { return notas <= 10000 ? 0 : 2; }

void GerarNotasSintegra(int notas)
{
    const int mes = MesDoTamanho(notas);
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (39201, 'CIDADE SP', 'SP'), (39202, 'CIDADE RJ', 'RJ')"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod, parrua, parbai, parcep, par_end_numero)"
                                   " values (39201, 'EMPRESA BENCH SINTEGRA', '39201000000191', '110042490114', 39201, 'RUA', 'CENTRO', '01001000', '1'),"
                                   " (39210, 'CLIENTE SP', '39210000000110', '111222333444', 39201, '', '', '', ''),"
                                   " (39211, 'CLIENTE RJ', '39211000000120', '77888999', 39202, '', '', '', ''),"
                                   " (39212, 'FORNECEDOR', '39212000000130', '9012345678', 39201, '', '', '', '') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, empcontdes, empconttel) values (39201, 'CONTATO', '1133334444') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into conf (confempparcod) select 39201 where not exists (select 1 from conf where confempparcod = 39201)"));
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, climuncodent, cli_ie_ent) values (39210, 39201, '111222333444'),"
                                   " (39211, 39202, '77888999') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfesp) values (39201, 'VENDA BENCH', 'S', 'VE', 'NF'),"
                                   " (39202, 'COMPRA BENCH', 'E', 'CO', 'NF') on conflict do nothing"));
    const int existentes = ValorInteiro(SelecionarValor(
        QStringLiteral("select count(*) from nf where nfempparcod = :0 and extract(month from nfdtemi) = :1"), {EmpresaSintegra, mes + 1}));
    if (existentes >= notas) return;
    const int base = (mes + 1) * 1000000;   // invoice numbers of the month
    CarregarNotasSemGatilhos([&] {
        // one in ten an entry, one in four sales to RJ with ST, one in fifty cancelled
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdemi,"
                                       " nfcadhorario, nfdlan, nfhlan, nfvlicmsst, nfmodelo, %1)"
                                       " select nextval('nf_nfcod_seq'), :0, case when n % 10 = 0 then 39212 when n % 4 = 0 then 39211 else 39210 end,"
                                       " :1 + n, '1', case when n % 50 = 0 then 'EX' else 'IM' end, case when n % 10 = 0 then 39202 else 39201 end,"
                                       " d, d, d + time '10:00', d, time '10:00', case when n % 4 = 0 then 15 else 0 end, '55', %2"
                                       " from generate_series(1, cast(:2 as integer)) as g(n),"
                                       " lateral (select cast(:3 as date) + (n % 28) as d) dd")
                            .arg(QLatin1String(kNfGemeasZero), ZerosGemeas(kNfGemeasZero)),
                        {EmpresaSintegra, base, notas, QDate(2024, mes + 1, 1)});
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nficfopcod,"
                                       " nficstcod, nfiqtde, nfivl, nfivlipi, nfibcicms, nfivlicms, nfialiqicms, nfibcicmsst, nfivlicmsst,"
                                       " nfivlfrete, nfivldesprat, nfivldesc, %1)"
                                       " select nfcod, nfempparcod, nfparcod, nfnum, nfserie, 1000 + i, case when i % 3 = 0 then 6403 else 5102 end,"
                                       " '000', i, 10.5 * i, 0, 10.5 * i, 1.26 * i, case when i % 2 = 0 then 12 else 7 end,"
                                       " case when nfvlicmsst > 0 then 12 * i else 0 end, case when nfvlicmsst > 0 then 1.5 else 0 end,"
                                       " 0.5, 0.25, 0, %2"
                                       " from nf, generate_series(1, 10) as i where nfempparcod = :0 and nfnum between cast(:1 as integer) and cast(:2 as integer)")
                            .arg(QLatin1String(kNfiGemeasZero), ZerosGemeas(kNfiGemeasZero)),
                        {EmpresaSintegra, base + 1, base + notas});
    });
    ExecutarComando(QStringLiteral("vacuum analyze nf"));
    ExecutarComando(QStringLiteral("vacuum analyze nfi"));
}

TParametrosSintegra ParametrosBench(int notas, const QString &pasta)
{
    TParametrosSintegra p;
    p.empresa = EmpresaSintegra;
    PeriodoMesSintegra(2024, MesDoTamanho(notas), p.inicio, p.fim);
    p.pasta = pasta;
    p.especie = QStringLiteral("NF");
    p.anoTexto = QStringLiteral("2024");
    return p;
}

// The invoice queries of the file run bare through the same server cursor, every column read.
void CursorPuro(benchmark::State &s)
{
    const int notas = int(s.range(0));
    GerarNotasSintegra(notas);
    QTemporaryDir pasta;
    const TParametrosSintegra p = ParametrosBench(notas, pasta.path());
    TArquivoGerado nada(pasta.filePath(QStringLiteral("nada.txt")));
    TContextoSintegra ctx(p, nada, TControleTransacao::ObterDatabase());
    ctx.colunaDataSaida = QStringLiteral("nfdtemi");
    qint64 lidas = 0;
    for (auto _ : s) {
        ExecutarComando(QStringLiteral("begin isolation level repeatable read read only"));
        for (const TRegistroNotaSintegra r : {TRegistroNotaSintegra::R50, TRegistroNotaSintegra::R53, TRegistroNotaSintegra::R54})
            for (const bool entradas : {true, false}) {
                QVariantList valores;
                const QString sql = SqlNotasSintegra(ctx, r, entradas, valores);
                TCursorConsulta c(sql, valores, 2000, ctx.banco);
                c.abrir();
                while (c.proximo())
                    for (int i = 0; i < c.quantidadeCampos(); ++i) benchmark::DoNotOptimize(c.valor(i));
                c.fechar();
                ++lidas;
            }
        ExecutarComando(QStringLiteral("rollback"));
    }
    benchmark::DoNotOptimize(lidas);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (const int tamanho = zvbench::TamanhoMemoria(argc, argv)) {
        BancoBench banco;
        EmpresaAtual = EmpresaSintegra;
        // one file of the size in this process
        return zvbench::MedirMemoria(tamanho, [](int notas) {
            GerarNotasSintegra(notas);
            QTemporaryDir pasta;
            GerarArquivoSintegra(ParametrosBench(notas, pasta.path()));
        });
    }
    zvbench::LerArgumentos(argc, argv);
    BancoBench banco;
    EmpresaAtual = EmpresaSintegra;
    // the two files timed in turns (fumaca.h)
    QTemporaryDir pasta;
    zvbench::CasoArquivoFiscalEmTurnos([](int64_t n) { GerarNotasSintegra(int(n)); },
                                       [caminho = pasta.path()](int64_t n) { return GerarArquivoSintegra(ParametrosBench(int(n), caminho)).linhas; });
    for (int64_t n : zvbench::Tamanhos({10000, 100000}))
        zvbench::Caso("cursor puro", CursorPuro)->Arg(n)->Iterations(1)->Unit(benchmark::kSecond);
    int status = zvbench::Executar(argc, argv);
    if (!zvbench::Fumaca()) {
        if (!zvbench::AlvoArquivoFiscal()) status = 1;
        if (!zvbench::AlvoRazao("gerar / cursor puro (100000)", zvbench::NomeTurnoTamanho("gerar", 100000, 100000), "cursor puro/100000", 3))
            status = 1;
        const double menor = zvbench::PicoEmProcesso(10000), maior = zvbench::PicoEmProcesso(100000);
        if (!zvbench::Alvo("memoria 100000 / 10000", menor > 0 && maior > 0 ? maior / menor : -1, 1.2)) status = 1;
    }
    return zvbench::Concluir(status);
}
