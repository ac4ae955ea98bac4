// NF-e costs.
//  1. Building, signing and validating notes of 50 items, 100 in a row: the 100th note costs
//     at most 1.2x the 2nd, as the schemas are parsed once per run (counters nota2_us,
//     nota100_us and razao_100_2 of the case Nosso_CemNotasAssinadasValidadas). A note lasts
//     milliseconds: the 2nd stands for the mean of the 2nd to the 11th of each of five runs of
//     the hundred, the 100th for that of the 91st to the 100th.
//  2. The counter NF-e's source statements (invoices, the parties they name, items, products)
//     for 100 invoices over 2 million generated items, against a bare SELECT of those items
//     by key; the target is at most 2x (compare Nosso_ConsultaNFe100Notas with
//     Libpq_ItensPorChave100Notas). The items are generated once into the database,
//     set-based with the tables' row triggers off (CargaNotas.h), so a full run takes minutes.
//
//   bench_nfe [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once on its smallest size, no timing asserted (fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "edocs/nfe/ConfiguracaoNFe.h"
#include "edocs/nfe/ConsultaNFe.h"
#include "edocs/nfe/EscritorNFe.h"
#include "edocs/xml/AssinadorXML.h"
#include "edocs/xml/ValidadorXML.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kEmpresa = 27901;
constexpr int kNotasConsulta = 100;

QTemporaryDir *g_pasta = nullptr;
const char *const kSenha = "bench-pfx";

// A throwaway self-signed A1 certificate (serial 0xBE01) in the run's folder.
TCertificadoA1 certificado()
{
    static std::optional<TCertificadoA1> c;
    if (c) return *c;
    const QString pasta = g_pasta->path();
    const QString chave = QDir(pasta).filePath(QStringLiteral("k.pem")), cert = QDir(pasta).filePath(QStringLiteral("c.pem"));
    QProcess req;
    req.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                                          QStringLiteral("-nodes"), QStringLiteral("-keyout"), chave, QStringLiteral("-out"), cert,
                                          QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=BENCH"),
                                          QStringLiteral("-set_serial"), QStringLiteral("0xBE01")});
    req.waitForFinished(60000);
    QProcess p12;
    p12.start(QStringLiteral("openssl"), {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-inkey"), chave, QStringLiteral("-in"),
                                          cert, QStringLiteral("-out"), QDir(pasta).filePath(QStringLiteral("b.pfx")), QStringLiteral("-passout"),
                                          QStringLiteral("pass:") + QLatin1String(kSenha)});
    p12.waitForFinished(60000);
    c = TArmazemCertificados(pasta, SenhaPar(QLatin1String(kSenha))).Localizar(QStringLiteral("BE01"));
    return *c;
}

// A note of that many items with every group the counter writes.
TNotaNFe nota(int numero, int itens)
{
    TNotaNFe n;
    TIdeNFe &i = n.ide;
    i.cUF = 35;
    i.nNF = numero;
    i.cNF = SortearCodigoNumericoNFe(numero);
    i.natOp = QStringLiteral("VENDA DE MERCADORIA");
    i.serie = 1;
    i.dhEmi = QDateTime(QDate(2026, 12, 10), QTime(9, 30));
    i.cMunFG = 3550308;
    i.tpAmb = 2;
    i.verProc = QStringLiteral("Zorvane");
    n.emitente = {QStringLiteral("11222333000181"), QStringLiteral("DISTRIBUIDORA"), QStringLiteral("DISTRIB"),
                  {QStringLiteral("RUA DAS FLORES"), QStringLiteral("10"), {}, QStringLiteral("CENTRO"), 3550308, QStringLiteral("SAO PAULO"),
                   QStringLiteral("SP"), QStringLiteral("01001000"), 1058, QStringLiteral("BRASIL"), QString()},
                  QStringLiteral("110042490114"), {}, 3};
    n.dest.CNPJ = QStringLiteral("99999999000191");
    n.dest.xNome = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    n.dest.ender = n.emitente.ender;
    for (int k = 1; k <= itens; ++k) {
        TItemNFe it;
        it.nItem = k;
        it.cProd = QString::number(1000 + k);
        it.xProd = QStringLiteral("PRODUTO %1").arg(k);
        it.NCM = QStringLiteral("22021000");
        it.CFOP = QStringLiteral("5102");
        it.uCom = it.uTrib = QStringLiteral("UN");
        it.qCom = it.qTrib = Decimal(2);
        it.vUnCom = it.vUnTrib = Decimal(10);
        it.vProd = Decimal(20);
        it.icms.grupo = QStringLiteral("ICMS00");
        for (auto [t, v] : {std::pair{"orig", "0"}, {"CST", "00"}, {"modBC", "3"}, {"vBC", "20.00"}, {"pICMS", "18.0000"}, {"vICMS", "3.60"}})
            it.icms.add(QString::fromLatin1(t), QString::fromLatin1(v));
        it.pis.grupo = QStringLiteral("PISNT");
        it.pis.add(QStringLiteral("CST"), QStringLiteral("04"));
        it.cofins.grupo = QStringLiteral("COFINSNT");
        it.cofins.add(QStringLiteral("CST"), QStringLiteral("04"));
        n.det.append(it);
        n.total.vBC += Decimal(20);
        n.total.vICMS += Decimal::deTexto(u"3.60");
        n.total.vProd += Decimal(20);
    }
    n.total.vNF = n.total.vProd;
    n.pag = {TPagamentoNFe{0, QStringLiteral("01"), {}, n.total.vNF}};
    MontarChaveNFe(n);
    return n;
}

void Nosso_CemNotasAssinadasValidadas(benchmark::State &s)
{
    const int quantas = int(s.range(0)), itens = int(s.range(1));
    const TCertificadoA1 cert = certificado();
    const SenhaPar senha{QString::fromLatin1(kSenha)};
    const QString schema = QDir(PastaSchemasNFe()).filePath(QStringLiteral("nfe_v4.00.xsd"));
    QList<TNotaNFe> notas;
    for (int k = 1; k <= quantas; ++k) notas << nota(k, itens);
    // ten notes at the start (the first, which parses the schemas, left out) and ten at the end
    constexpr int kJanela = 10;
    double segunda = 0, ultima = 0;
    int nSegunda = 0, nUltima = 0;
    for (auto _ : s) {
        for (int k = 0; k < notas.size(); ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            const QByteArray xml = TAssinadorXML::Assinar(EscreverNFe(notas[k]), QStringLiteral("infNFe"), notas[k].Id, cert, senha);
            const QStringList erros = TValidadorXML::Validar(xml, schema);
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            if (!erros.isEmpty()) throw std::runtime_error(erros.first().toStdString());
            if (k >= 1 && k <= kJanela) segunda += us, ++nSegunda;
            if (k >= 1 && k >= notas.size() - kJanela) ultima += us, ++nUltima;
        }
    }
    if (nSegunda == 0 || nUltima == 0) return;
    segunda /= nSegunda;
    ultima /= nUltima;
    s.counters["nota2_us"] = segunda;
    s.counters["nota100_us"] = ultima;
    s.counters["razao_100_2"] = segunda > 0 ? ultima / segunda : 0;
}

// 100 invoices of the generated company, spread over its whole range.
QList<int> notasDaConsulta()
{
    auto q = AbrirConsulta(QStringLiteral("select nfcod from nf where nfempparcod = :0 order by nfcod"), kEmpresa);
    QList<int> todas;
    for (q->primeiro(); !q->eof(); q->proximo()) todas << q->inteiro(QStringLiteral("nfcod"));
    QList<int> r;
    const int passo = std::max<int>(1, int(todas.size() / kNotasConsulta));
    for (int k = 0; k < todas.size() && r.size() < kNotasConsulta; k += passo) r << todas.at(k);
    return r;
}

// The generated invoices: `itens` items in invoices of 10, made once.
void gerarItens(int64_t itens)
{
    const int notas = int(itens / 10);
    // a larger size adds the invoices it lacks after those of a smaller one (numbers go on)
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(max(nfnum), 0) from nf where nfempparcod = :0"), kEmpresa));
    if (existentes >= notas) return;
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla, muncodibge) values (27990, 'SAO PAULO', 'SP', 3550308) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parbai, parcep, parmuncod) values "
                                   "(27901, 'EMPRESA BENCH', 'BENCH', '11222333000181', '110042490114', 'RUA', 'BAIRRO', '01001000', 27990), "
                                   "(27902, 'CLIENTE BENCH', 'CLIENTE', '60701190000104', '', 'RUA', 'BAIRRO', '01001000', 27990) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, emp_crt) values (27901, 3) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta, opnfnat, opnftopnfcod, opnfcpr) values "
                                   "(27991, 'VENDA', 'NF', 'C', 'S', 'VE', 'N') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm) select 2790000 + g, 'PRODUTO ' || g, '22021000' "
                                   "from generate_series(1, 50) g on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes) select 2790000 + g, 2790000 + g, 'UN' "
                                   "from generate_series(1, 50) g on conflict do nothing"));
    // set-based, with the row triggers off (CargaNotas.h): 2 000 000 items in well under a minute
    CarregarNotasSemGatilhos([&] {
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nftipoemissao, nfdtemi, nfdemi, "
                                       "nfvl, nfvc, nftipofrete, nftf, nfcadhorario, nfdlan, nfhlan, %1) "
                                       "select nextval('nf_nfcod_seq'), :0, 27902, g, '1', 27991, 'P', date '2026-12-10', date '2026-12-10', "
                                       "200, 200, 'C', 'C', localtimestamp, cast(localtimestamp as date), cast(localtimestamp as time), %2 "
                                       "from generate_series(cast(:1 as integer), cast(:2 as integer)) g")
                            .arg(QLatin1String(kNfGemeasZero), ZerosGemeas(kNfGemeasZero)),
                        {kEmpresa, existentes + 1, notas});
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nfipprocod, "
                                       "nfiuvecod, nfiuveun, nfiqtde, nfivlunit, nfivv, nfivl, nfivt, nficfopcod, nfigtcfopcod, nficstcod, "
                                       "nfigtcst, nficstpiscofinscod, %1) "
                                       "select nfcod, nfempparcod, nfparcod, nfnum, nfserie, 2790000 + i, 2790000 + i, 2790000 + i, 'UN', 2, "
                                       "10, 10, 20, 20, 5102, 5102, '000', '000', '04', %2 "
                                       "from nf cross join generate_series(1, 10) i where nfempparcod = :0 and nfnum > :1")
                            .arg(QLatin1String(kNfiGemeasZero), ZerosGemeas(kNfiGemeasZero)),
                        {kEmpresa, existentes});
    });
    ExecutarComando(QStringLiteral("analyze nf"));
    ExecutarComando(QStringLiteral("analyze nfi"));
}

void Nosso_ConsultaNFe100Notas(benchmark::State &s)
{
    gerarItens(s.range(0));
    const QList<int> codigos = notasDaConsulta();
    const TConsultasNFe sql = MontarConsultasNFe();
    for (auto _ : s) {
        const TResultadoConsultasNFe r = AbrirConsultasNFe(sql, codigos, kEmpresa);
        benchmark::DoNotOptimize(r.itens->quantidadeLinhas() + r.notas->quantidadeLinhas() + r.produtos->quantidadeLinhas());
    }
}

void Libpq_ItensPorChave100Notas(benchmark::State &s)
{
    gerarItens(s.range(0));
    const QByteArray codigos = ListaCodigosSQL(notasDaConsulta()).toLatin1();
    const char *v[1] = {codigos.constData()};
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    for (auto _ : s) {
        PGresult *r = PQexecParams(c, "select * from nfi where nfinfcod = any($1::integer[])", 1, nullptr, v, nullptr, nullptr, 0);
        if (Falhou(s, r, PGRES_TUPLES_OK)) break;
        benchmark::DoNotOptimize(PQntuples(r));
        PQclear(r);
    }
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        QTemporaryDir pasta;
        g_pasta = &pasta;
        const BancoBench banco;
        const bool f = zvbench::Fumaca();
        zvbench::Caso("Nosso_CemNotasAssinadasValidadas", Nosso_CemNotasAssinadasValidadas)->Args({f ? 3 : 100, f ? 5 : 50})->Iterations(f ? 1 : 5);
        for (int64_t itens : zvbench::Tamanhos({2000, 2000000})) {
            zvbench::Caso("Libpq_ItensPorChave100Notas", Libpq_ItensPorChave100Notas)->Arg(itens);
            zvbench::Caso("Nosso_ConsultaNFe100Notas", Nosso_ConsultaNFe100Notas)->Arg(itens);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::Alvo("100ª nota / 2ª nota", zvbench::Contador("Nosso_CemNotasAssinadasValidadas/100/50", "razao_100_2"), 1.2)) status = 1;
        if (!zvbench::AlvoRazao("fontes da NF-e / itens por chave (2 000 000 itens)", "Nosso_ConsultaNFe100Notas/2000000", "Libpq_ItensPorChave100Notas/2000000", 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_nfe: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
