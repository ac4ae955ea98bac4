// Cost of the bank slips of a loading on the file route: 2 000 open slip instalments over four
// banks (Banco do Brasil, Bradesco, Caixa, HSBC).
//  - Nosso_Boletos/n: the loading's rows as the slip print selects them, each bank's slips laid
//    out (settings read, values checked against the barcode rules) and written whole to its file.
//  - Base_SelecoesNuas/n: the bare grouping statement and the rows of every bank, read row by
//    row, nothing formatted or written.
//    Target: Nosso_Boletos at most 2x Base_SelecoesNuas (one run). At each size the two are
//    timed in turns (zvbench::CasoEmTurnos).
//
//   bench_boletos [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/data/DataSet.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "printing/invoice-layouts/BoletosBancarios.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kEmpresaBol = 9931, kCarBol = 9931, kClienteBol = 99311;
int64_t g_parcelasBol = -1;

const QString kSQLBancosBol = QStringLiteral(
    "select tcban, tcdes from nf join cpr on cprnfcod = nfcod join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
    "join tc on tccod = cprpgtccod and tctdoc = 'BO' where nfempparcod = :0 and coalesce(nfpvcarcod, 0) = :1 and coalesce(cprpgsta, 'A') not in ('D', 'X') "
    "group by tcban, tcdes order by tcban");
const QString kSQLLinhasBol = QStringLiteral(
    "select cprpgdvenc as vencimento, cprdlan as lancamento, "
    "cast(cprdocnum || '-' || coalesce(cprdocserie, '') || '/' || cprpgcod as varchar(20)) as documento, cprpgv as valor, "
    "'X' as chk, tcban, tcdes, cprpgtccod as tccod, cprpgnn, cprpgcprcod, cprpgcod, c.parcod, c.pardes, c.parcnpjcpf, "
    "coalesce(r.parfan, '') as apelido, cliruacob, clibaicob, clicepcob, mundes, munufsigla, nfrcaparcod, nfpvcarcod "
    "from nf join cpr on cprnfcod = nfcod join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
    "join tc on tccod = cprpgtccod and tctdoc = 'BO' join par c on c.parcod = nfparcod left join cli on cliparcod = nfparcod "
    "left join mun on muncod = climuncodcob left join par r on r.parcod = nfrcaparcod "
    "where nfempparcod = :0 and coalesce(nfsta, '') <> 'EX' and coalesce(cprpgsta, 'A') not in ('D', 'X') "
    "and coalesce(nfpvcarcod, 0) = :1 order by tcban, cprpgdvenc, c.parcod, cprpgcprcod, cprpgcod");

void PrepararBoletos(int64_t parcelas)
{
    if (g_parcelasBol == parcelas) return;
    for (const char *sql : {
             "insert into mun (muncod, mundes, munufsigla) values (99311, 'CIDADE BOL', 'MT') on conflict do nothing",
             "insert into par (parcod, pardes, parcnpjcpf) values (9931, 'EMPRESA BOL', '11222333000181'), (99311, 'CLIENTE BOL', '12345678000190')"
             " on conflict do nothing",
             "insert into emp (empparcod) values (9931) on conflict do nothing",
             "insert into cli (cliparcod, climuncodcob, cliruacob, clibaicob, clicepcob) values (99311, 99311, 'RUA A, 10', 'CENTRO', '78000000')"
             " on conflict do nothing",
             "insert into tc (tccod, tcdes, tctdoc, tcban) values (99311, 'BOLETO BB', 'BO', 1), (99312, 'BOLETO BRADESCO', 'BO', 237),"
             " (99313, 'BOLETO CAIXA', 'BO', 104), (99314, 'BOLETO HSBC', 'BO', 399) on conflict do nothing",
             "insert into boleto (boldes, bolcodban, bolmulta, boljuros, boldiasprot, bollin4) select 'BB BENCH', 1, 2, 6, 5, 'BENCH'"
             " where not exists (select 1 from boleto where bolcodban = 1)",
             "insert into car (carcod, carempparcod, carnum, carsta, carcadhorario) values (9931, 9931, 9931, 'MT', localtimestamp) on conflict do nothing",
             "delete from cprpg where cprpgcprempparcod = 9931", "delete from cpr where cprempparcod = 9931", "delete from nf where nfempparcod = 9931"})
        ExecutarComando(QString::fromUtf8(sql));
    // one invoice per instalment, the banks in turn
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfpvcarcod, nfsta) "
                                   "select 99310000 + g, 9931, 99311, g, '1', 9931, 'A' from generate_series(1, cast(:0 as integer)) g"),
                    QVariant::fromValue(int(parcelas)));
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdemi, cprdlan, cprdocnum, "
                                   "cprdocserie, cprsta, cprnat) select 9931, 99310000 + g, 'CRC', 99311, 99311, 99310000 + g, localtimestamp, "
                                   "localtimestamp, g, '1', 'A', 'A' from generate_series(1, cast(:0 as integer)) g"),
                    QVariant::fromValue(int(parcelas)));
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod, cprpgsta, "
                                   "cprpgparc, cprpgnn) select 9931, 99310000 + g, 1, current_date + g % 60, current_date + g % 60, 100 + g, "
                                   "99311 + g % 4, 'A', '1', lpad(g::text, 10, '0') from generate_series(1, cast(:0 as integer)) g"),
                    QVariant::fromValue(int(parcelas)));
    for (const char *t : {"nf", "cpr", "cprpg"}) ExecutarComando(QStringLiteral("analyze ") + QString::fromLatin1(t));
    g_parcelasBol = parcelas;
}

QList<int> Bancos()
{
    QList<int> r;
    auto q = AbrirConsulta(kSQLBancosBol, {kEmpresaBol, kCarBol});
    for (q->primeiro(); !q->eof(); q->proximo()) r << ValorInteiro(q->valor(0));
    return r;
}

QTemporaryDir *g_pastaBol = nullptr;

// The loading's slips, each bank's file written whole, as the file route writes it (without
// opening the editor).
void Boletos(int64_t parcelas)
{
    int impressos = 0;
    const QList<int> bancos = Bancos();
    TDataSet linhas(kSQLLinhasBol);
    linhas.definirParametros(QVariantList{kEmpresaBol, kCarBol});
    linhas.abrir();
    for (int banco : bancos) {
        const TResultadoBoletos r = BoletosDasLinhas(linhas, QStringLiteral("chk"), banco, kEmpresaBol);
        QSaveFile arquivo(g_pastaBol->filePath(QStringLiteral("Boleto_%1.txt").arg(banco)));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(r.dados) != r.dados.size() || !arquivo.commit())
            throw std::runtime_error("file not written");
        impressos += r.impressos;
    }
    if (impressos != parcelas) throw std::runtime_error("slips missing");
}

// The bare statements: the banks and every row, read out, nothing formatted or written.
void SelecoesNuas()
{
    int linhas = 0;
    const QList<int> bancos = Bancos();
    auto q = AbrirConsulta(kSQLLinhasBol, {kEmpresaBol, kCarBol});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        for (int c = 0; c < 22; ++c) benchmark::DoNotOptimize(q->valor(c));
        ++linhas;
    }
    benchmark::DoNotOptimize(bancos);
    benchmark::DoNotOptimize(linhas);
}

// The slips and their bare selects, timed in turns (zvbench::CasoEmTurnos).
void CasoBoletos(int64_t parcelas)
{
    zvbench::CasoEmTurnos("Boletos", parcelas, PrepararBoletos,
                          {{"Nosso_Boletos", [parcelas] { Boletos(parcelas); }}, {"Base_SelecoesNuas", SelecoesNuas}})
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        QTemporaryDir pasta;
        g_pastaBol = &pasta;
        for (int64_t n : zvbench::Tamanhos({40, 2000})) CasoBoletos(n);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("boletos de 2 000 parcelas / selecoes nuas", "Nosso_Boletos/2000", "Base_SelecoesNuas/2000", 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_boletos: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
