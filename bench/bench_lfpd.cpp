// The electronic fiscal book of a month must grow with the month in time and not at all in
// memory.
//   gerar        the whole book (GerarLivroEletronico) of a month of 10 000 and of 100 000
//                invoices of 10 items each, the two timed in turns: the larger at most 11x the
//                smaller;
//   memoria      the peak resident memory of one generation, each size in a process of its
//                own (this program started again with --memoria N): 100 000 at most 1.2x
//                10 000.
// The invoices are generated for company 39301 (10 000 in January 2024, 100 000 in March
// 2024), set-based with the tables' row triggers off (CargaNotas.h), and stay in the database;
// run it on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_lfpd [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "CargaNotas.h"
#include "MemoriaProcesso.h"
#include "fumaca.h"

#include "books/lfpd/GeracaoLFPD.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int EmpresaLFPD = 39301;

// The month of a size: 10 000 invoices in January 2024, any other size in March 2024.
int MesDoTamanho(int notas) { return notas <= 10000 ? 0 : 2; }

void GerarNotasLFPD(int notas)
{
    const int mes = MesDoTamanho(notas);
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla, muncodibge) values (39301, 'BRASILIA', 'DF', 5300108),"
                                   " (39302, 'GOIANIA', 'GO', 5208707) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod, parrua, parbai, parcep)"
                                   " values (39301, 'EMPRESA BENCH LFPD', '39301000000191', '0734567800123', 39301, 'SCS', 'ASA SUL', '70040010'),"
                                   " (39310, 'CLIENTE DF', '39310000000110', '0711122233344', 39301, '', '', ''),"
                                   " (39311, 'CLIENTE GO', '39311000000120', '105555555', 39302, '', '', ''),"
                                   " (39312, 'FORNECEDOR', '39312000000130', '9012345678', 39302, '', '', '') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, emp_cont_nome) values (39301, 'CONTADOR') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfesp, opnfsta) values"
                                   " (39301, 'VENDA BENCH', 'S', 'VE', 'NF', 'GC'), (39302, 'COMPRA BENCH', 'E', 'CO', 'NF', 'GC') on conflict do nothing"));
    const int existentes = ValorInteiro(SelecionarValor(
        QStringLiteral("select count(*) from nf where nfempparcod = :0 and extract(month from nfdtemi) = :1"), {EmpresaLFPD, mes + 1}));
    if (existentes >= notas) return;
    const int base = (mes + 1) * 1000000;   // invoice numbers of the month
    CarregarNotasSemGatilhos([&] {
        // one in ten an entry, one in four sales to GO with ST, one in fifty cancelled
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdemi,"
                                       " nfcadhorario, nfdlan, nfhlan, nfvlicmsst, nfmodelo, nfespecie, nfvlpro, nfvloutrasdesp, %1)"
                                       " select nextval('nf_nfcod_seq'), :0, case when n % 10 = 0 then 39312 when n % 4 = 0 then 39311 else 39310 end,"
                                       " :1 + n, '1', case when n % 50 = 0 then 'EX' else 'IM' end, case when n % 10 = 0 then 39302 else 39301 end,"
                                       " d, d, d + time '10:00', d, time '10:00', case when n % 4 = 0 then 15 else 0 end, '55', 'NF', 577.5, 5.5, %2"
                                       " from generate_series(1, cast(:2 as integer)) as g(n),"
                                       " lateral (select cast(:3 as date) + (n % 28) as d) dd")
                            .arg(QLatin1String(kNfGemeasZero), ZerosGemeas(kNfGemeasZero)),
                        {EmpresaLFPD, base, notas, QDate(2024, mes + 1, 1)});
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nficfopcod,"
                                       " nficstcod, nfiqtde, nfivl, nfivlipi, nfibcicms, nfivlicms, nfialiqicms, nfibcicmsst, nfivlicmsst,"
                                       " nfivlfrete, nfivldesprat, nfivldesc, nfiaprovcredicms, %1)"
                                       " select nfcod, nfempparcod, nfparcod, nfnum, nfserie, 1000 + i,"
                                       " case when nfopnfcod = 39302 then 1102 when i % 3 = 0 then 6403 else 5102 end,"
                                       " '000', i, 10.5 * i, 0, 10.5 * i, 1.26 * i, case when i % 2 = 0 then 12 else 7 end,"
                                       " case when nfvlicmsst > 0 then 12 * i else 0 end, case when nfvlicmsst > 0 then 1.5 else 0 end,"
                                       " 0.5, 0.25, 0, 'S', %2"
                                       " from nf, generate_series(1, 10) as i where nfempparcod = :0 and nfnum between cast(:1 as integer) and cast(:2 as integer)")
                            .arg(QLatin1String(kNfiGemeasZero), ZerosGemeas(kNfiGemeasZero)),
                        {EmpresaLFPD, base + 1, base + notas});
    });
    ExecutarComando(QStringLiteral("vacuum analyze nf"));
    ExecutarComando(QStringLiteral("vacuum analyze nfi"));
}

TParametrosLFPD ParametrosBench(int notas, const QString &pasta)
{
    TParametrosLFPD p;
    p.empresa = EmpresaLFPD;
    const int mes = MesDoTamanho(notas) + 1;
    p.inicio = QDate(2024, mes, 1);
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
        EmpresaAtual = EmpresaLFPD;
        // one file of the size in this process
        return zvbench::MedirMemoria(tamanho, [](int notas) {
            GerarNotasLFPD(notas);
            QTemporaryDir pasta;
            GerarLivroEletronico(ParametrosBench(notas, pasta.path()));
        });
    }
    zvbench::LerArgumentos(argc, argv);
    BancoBench banco;
    EmpresaAtual = EmpresaLFPD;
    // the two files timed in turns (fumaca.h)
    QTemporaryDir pasta;
    zvbench::CasoArquivoFiscalEmTurnos([](int64_t n) { GerarNotasLFPD(int(n)); },
                                       [caminho = pasta.path()](int64_t n) { return GerarLivroEletronico(ParametrosBench(int(n), caminho)).linhas; });
    int status = zvbench::Executar(argc, argv);
    if (!zvbench::Fumaca()) {
        if (!zvbench::AlvoArquivoFiscal()) status = 1;
        const double menor = zvbench::PicoEmProcesso(10000), maior = zvbench::PicoEmProcesso(100000);
        if (!zvbench::Alvo("memoria 100000 / 10000", menor > 0 && maior > 0 ? maior / menor : -1, 1.2)) status = 1;
    }
    return zvbench::Concluir(status);
}
