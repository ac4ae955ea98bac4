// Cost of the continuous invoice form 15 on the text engine (its sheet count is taken from the
// same break rule as the printing, over the invoice's body lines in memory).
//  - Nosso_Layout15/200: the bytes of 200 invoices of 60 items each (ten of them in two product
//    groupings: 52 body lines on two sheets of 30, three instalments, a driver), as the file
//    route writes them.
//  - Base_SelecoesNuas/n: the same invoices' bare statements (header, CFOP, customer, tax
//    messages, instalments, items, order, driver, vehicle) read row by row, nothing formatted:
//    what one printing pass must at least read.
//  - Nosso_Layout15_200, Nosso_Layout15_400 (counters of the case Nosso_Layout15/400, whose time
//    is both): the same bytes of 200 and of 400 invoices timed in turns (fumaca.h), each size on
//    invoices of its own. Timed as cases apart, minutes apart in a run of every program, their
//    ratio followed what ran beside each (2.2x to 3.1x beside other programs, under 2x alone).
//    Targets: Nosso_Layout15/200 at most 2.2x Base_SelecoesNuas/200; 400 invoices at most 2.2x
//    200, in turns.
//
//   bench_nota_layout15 [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
// Its cases last seconds and its first target compares cases measured apart: beside other
// programs the figure measured what they did. scripts/bench.sh runs it after them, with nothing
// beside it:
// bench.sh: sozinho
#include "BancoBench.h"
#include "NotasTexto.h"
#include "fumaca.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"

#include <QCoreApplication>
#include <QTime>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

constexpr int kEmpresaL15 = 9915;
std::map<int64_t, QList<int>> g_notasL15;   // size -> its invoices' codes, in number order

void PrepararEmpresaL15()
{
    for (const char *sql : {
             "insert into mun (muncod, mundes, munufsigla) values (99151, 'CIDADE L15', 'GO') on conflict do nothing",
             "insert into par (parcod, pardes, parfan, parcnpjcpf, parmuncod, parcel, parrua, parbai) values (9915, 'EMPRESA L15', '', '', 99151, '', '', ''),"
             " (99151, 'CLIENTE L15 A', 'A', '12345678000195', 99151, '', '', ''), (99152, 'CLIENTE L15 B', 'B', '11144477735', 99151, '', '', ''),"
             " (99153, 'VENDEDOR L15', 'VEND', '', 99151, '62999990000', '', ''), (99154, 'MOTORISTA L15', '', '11144477735', 99151, '', 'RUA M', 'VILA')"
             " on conflict do nothing",
             "insert into emp (empparcod) values (9915) on conflict do nothing",
             "insert into mot (motparcod) values (99154) on conflict do nothing",
             "insert into conf (confempparcod, confmensnf) values (9915, 'OBRIGADO PELA PREFERENCIA') on conflict do nothing",
             "insert into cli (cliparcod, climuncodent, cliruaent, clibaient, clicontricms) values (99151, 99151, 'RUA A', 'CENTRO', 'S'),"
             " (99152, 99151, 'RUA B', 'CENTRO', 'S') on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftopnfcod) values (9915, 'VENDA L15', 'S', 'A', 'NF', 'VE')"
             " on conflict do nothing",
             "insert into lay (laycod, laydes) values (15, 'NF 15') on conflict do nothing",
             "insert into el (elempparcod, ellaycod, elimp, elqinf) values (9915, 15, 'matricial', 30) on conflict do nothing",
             "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (9915, 9915, 15) on conflict do nothing",
             "insert into tc (tccod, tcdes, tctdoc) values (9915, 'BOLETO L15', 'BO') on conflict do nothing",
             "insert into vei (veicod, veiplaca, veiufplaca) values (9915, 'ABC1D15', 'GO') on conflict do nothing",
             "insert into agrupamento (agr_id, agr_prodes, agr_embalagem, agr_ref, agr_un, agr_cod_barras) values (99151, 'GRUPO L15 A', 'CX', 'GA', 'CX', ''),"
             " (99152, 'GRUPO L15 B', 'FD', 'GB', 'FD', '') on conflict do nothing",
             "insert into pro (procod, prodes, proref) select 991500 + g, 'PRODUTO L15 ' || g, 'R' || g from generate_series(1, 60) g on conflict do nothing",
             "insert into est (estempparcod, estprocod, est_agrupamento) select 9915, 991500 + g, case when g <= 5 then 99151 when g <= 10 then 99152 end"
             " from generate_series(1, 60) g on conflict do nothing",
             "insert into pv (pvcod, pvempparcod, pvsta, pvparcod, pvcliparcod, pvpedcli) values (991501, 9915, 'FT', 99153, 99151, 'PC-15')"
             " on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
}

// The n invoices of a size, numbered from 100n + 1: the sizes' invoices stay side by side (the
// sizes timed in turns each read their own) and their numbers keep to the form's six digits.
const QList<int> &NotasL15(int64_t n)
{
    if (const auto it = g_notasL15.find(n); it != g_notasL15.end()) return it->second;
    if (g_notasL15.empty()) {
        // what an earlier run on this database left
        ExecutarComando(QStringLiteral("delete from cprpg where cprpgcprempparcod = :0"), kEmpresaL15);
        ExecutarComando(QStringLiteral("delete from cpr where cprempparcod = :0"), kEmpresaL15);
        ExecutarComando(QStringLiteral("delete from nfi where nfinfempparcod = :0"), kEmpresaL15);
        ExecutarComando(QStringLiteral("delete from nf where nfempparcod = :0"), kEmpresaL15);
    }
    const qlonglong primeiro = 100 * n + 1, ultimo = 100 * n + n;
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfdtsai, nfvl, nfpesobruto, nfobs,"
                                   " nftipofrete, nfveicod, nfmotcod)"
                                   " select :0, 99151 + g % 2, cast(:1 as integer) - 1 + g, '1', 9915, 'FT', current_date, current_date, 1000, 50,"
                                   " 'ENTREGAR PELA MANHA', 'C', 9915, 99154 from generate_series(1, cast(:2 as integer)) g"),
                    {kEmpresaL15, primeiro, qlonglong(n)});
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfipuveun, nfiseq, nfigtcfopcod, nfigtcst, nfialiqicms,"
                                   " nfi_val_vendido, nfigtmens)"
                                   " select nfcod, 991501, 991500 + i, 1 + i % 4, 10 * (1 + i % 4), 'UN', i, 5102, '000', 18, 10,"
                                   " case when i % 7 = 0 then 'ICMS RECOLHIDO POR SUBSTITUICAO TRIBUTARIA' else '' end"
                                   " from nf cross join generate_series(1, 60) i where nfempparcod = :0 and nfnum between :1 and :2"),
                    {kEmpresaL15, primeiro, ultimo});
    ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprtipo, cprdocnum, cprdocserie)"
                                   " select 99150000 + nfnum, :0, nfparcod, 'CRC', nfnum, '1' from nf where nfempparcod = :1 and nfnum between :2 and :3"),
                    {kEmpresaL15, kEmpresaL15, primeiro, ultimo});
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgtccod)"
                                   " select :0, cprcod, p, current_date + 30 * p, 250, 'A', 9915 from cpr cross join generate_series(1, 3) p"
                                   " where cprempparcod = :1 and cprdocnum between :2 and :3"),
                    {kEmpresaL15, kEmpresaL15, primeiro, ultimo});
    QList<int> codigos = CodigosNotasGeradas(kEmpresaL15, primeiro, ultimo, n, {"nf", "nfi", "cpr", "cprpg", "est"});
    return g_notasL15.emplace(n, std::move(codigos)).first->second;
}

void Nosso_Layout15(benchmark::State &s)
{
    const QList<int> &notas = NotasL15(s.range(0));
    EmpresaAtual = kEmpresaL15;
    for (auto _ : s) {
        if (!EscreverNotasLayout(15, notas, "FOLHA 02/02")) {
            s.SkipWithError("no second sheet written");
            break;
        }
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

void Base_SelecoesNuas(benchmark::State &s)
{
    const QList<int> &notas = NotasL15(s.range(0));
    for (auto _ : s) {
        qlonglong linhas = 0;
        for (int nf : notas) {
            const auto h = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfdemi, nfdsai, nfpvcarcod, nfbcicms, nfvicms,"
                                                        " nfvp, nfvf, nfvc, nfpesob, nfpesol, nfobs, nfmotcod, nfveicod, opnfdes, opnftopnfcod from nf"
                                                        " join opnf on opnfcod = nfopnfcod where nfcod = :0"),
                                         nf);
            const QVariantList chave{h->valor(0), h->valor(1), h->valor(2), h->valor(3)};
            SelecionarValor(QStringLiteral("select count(distinct nfigtcfopcod), min(nfigtcfopcod) from nfi where nfinfnum = :0 and nfinfserie = :1"
                                           " and nfinfparcod = :2 and nfinfempparcod = :3"),
                            chave);
            const auto c = AbrirConsulta(QStringLiteral("select p.pardes, p.parcnpjcpf, p.parierg, p.parfan, c.cliruaent, c.clibaient, c.clicepent, m.mundes,"
                                                        " m.munufsigla from par p left join cli c on c.cliparcod = p.parcod"
                                                        " left join mun m on m.muncod = c.climuncodent where p.parcod = :0"),
                                         h->valor(2));
            const auto msg = AbrirConsulta(QStringLiteral("select distinct nfigtmens from nfi join cli on nfinfparcod = cliparcod and clicontricms = 'S'"
                                                          " where trim(nfigtmens) <> '' and nfinfparcod = :0 and nfinfnum = :1 and nfinfserie = :2"
                                                          " and nfinfempparcod = :3"),
                                           QVariantList{chave[2], chave[0], chave[1], chave[3]});
            const auto pg = AbrirConsulta(QStringLiteral("select cprpgcod, cprpgdvenc, cprpgv, tctdoc from cpr join cprpg on cprtipo = 'CRC'"
                                                         " and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3"
                                                         " and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D'"
                                                         " join tc on cprpgtccod = tccod order by cprpgcprcod, cprpgcod"),
                                          chave);
            const auto i = AbrirConsulta(QStringLiteral("select nfipprocod, prodes, nfigtcst, nfipuveun, nfiqtde, nfivt, nfi_val_vendido, nfialiqicms, nfippcod,"
                                                        " nfigtcfopcod, est_agrupamento from nfi left join pro on procod = nfipprocod"
                                                        " left join est on estempparcod = nfinfempparcod and estprocod = nfipprocod"
                                                        " where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3"
                                                        " order by est_agrupamento desc, prodes"),
                                         chave);
            for (i->primeiro(); !i->eof(); i->proximo()) linhas += i->valor(0).isValid();
            SelecionarValor(QStringLiteral("select pvparcod, pardes, pvpedcli, parcel, pvcodrem from pv join par on pvcod = :0 and pvempparcod = :1"
                                           " and pvparcod = parcod"),
                            QVariantList{991501, kEmpresaL15});
            SelecionarValor(QStringLiteral("select pardes, parcnpjcpf, parrua, parbai, mundes, munufsigla, parierg from mot join par on motparcod = :0"
                                           " and motparcod = parcod join mun on parmuncod = muncod"),
                            h->valor(16));
            SelecionarValor(QStringLiteral("select veiplaca, veiufplaca from vei where veicod = :0"), h->valor(17));
            linhas += pg->quantidadeLinhas() + c->quantidadeLinhas() + msg->quantidadeLinhas();
        }
        benchmark::DoNotOptimize(linhas);
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        PrepararEmpresaL15();
        const std::vector<int64_t> notas = zvbench::Tamanhos({200, 400});
        for (int64_t n : notas) {
            zvbench::Caso("Base_SelecoesNuas", Base_SelecoesNuas)->Arg(n)->Unit(benchmark::kMillisecond);
            if (n == notas.front()) zvbench::Caso("Nosso_Layout15", Nosso_Layout15)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        // eight turns of both sizes, some eight seconds: the minimum time would make two or three,
        // and the ratio of five swung from 1.8x to 2.1x from one repetition to the next
        zvbench::CasoTamanhosEmTurnos(
            "Nosso_Layout15", notas,
            [](int64_t n) {
                NotasL15(n);
                EmpresaAtual = kEmpresaL15;
            },
            [](int64_t n) {
                if (!EscreverNotasLayout(15, NotasL15(n), "FOLHA 02/02")) throw std::runtime_error("no second sheet written");
            })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 8);
        status = zvbench::Executar(argc, argv);
        zvbench::AlvoRazao("200 notas x 60 itens / selecoes nuas", "Nosso_Layout15/200", "Base_SelecoesNuas/200", 2.2);
        zvbench::AlvoRazao("400 / 200 notas", zvbench::NomeTurnoTamanho("Nosso_Layout15", 400, notas.back()),
                           zvbench::NomeTurnoTamanho("Nosso_Layout15", 200, notas.back()), 2.2);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_nota_layout15: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
