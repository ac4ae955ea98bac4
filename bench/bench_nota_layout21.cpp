// Cost of the basket invoice form (layout 21) on the text engine.
//  - Nosso_Layout21/500: the bytes of 500 invoices of 30 items each (two customers in turn, ten
//    items of a basket of two, four instalments), as the file route writes them.
//  - Base_SelecoesNuas/n: the same invoices' bare companion statements (header, CFOP,
//    customer, tax messages, instalments, items, carrier, order, basket, its register, the
//    company's state and the basket total) read row by row, nothing formatted.
//  - Nosso_Layout21_500, Nosso_Layout21_1000 (counters of the case Nosso_Layout21/1000, whose
//    time is both): the same bytes of 500 and of 1 000 invoices timed in turns (fumaca.h), each
//    size on invoices of its own. Timed as cases apart, minutes apart in a run of every program,
//    their ratio followed what ran beside each (2.2x to 3.1x beside other programs, under 2x
//    alone).
//    Targets: Nosso_Layout21/500 at most 3x Base_SelecoesNuas/500; 1 000 invoices at most 2.2x
//    500, in turns.
//
//   bench_nota_layout21 [--fumaca] [Google Benchmark arguments]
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
#include "framework/db/FiltroSQL.h"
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

constexpr int kEmpresaL21 = 9921;
std::map<int64_t, QList<int>> g_notasL21;   // size -> its invoices' codes, in number order

void PrepararEmpresaL21()
{
    for (const char *sql : {
             "insert into mun (muncod, mundes, munufsigla) values (99211, 'CIDADE L21', 'GO') on conflict do nothing",
             "insert into par (parcod, pardes, parfan, parcnpjcpf, parmuncod, parcel) values (9921, 'EMPRESA L21', '', '', 99211, ''),"
             " (99211, 'CLIENTE L21 A', 'A', '12345678000195', 99211, ''), (99212, 'CLIENTE L21 B', 'B', '11144477735', 99211, ''),"
             " (99213, 'VENDEDOR L21', 'VEND', '', 99211, '62999990000'), (99214, 'TRANSPORTADORA L21', '', '33444555000166', 99211, '')"
             " on conflict do nothing",
             "insert into emp (empparcod) values (9921) on conflict do nothing",
             "insert into conf (confempparcod, confmensnf) values (9921, 'OBRIGADO PELA PREFERENCIA') on conflict do nothing",
             "insert into cli (cliparcod, climuncodent, cliruaent, clibaient, clicontricms) values (99211, 99211, 'RUA A', 'CENTRO', 'S'),"
             " (99212, 99211, 'RUA B', 'CENTRO', 'S') on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftopnfcod) values (9921, 'VENDA L21', 'S', 'A', 'NF', 'VE')"
             " on conflict do nothing",
             "insert into lay (laycod, laydes) values (21, 'NF 21') on conflict do nothing",
             "insert into el (elempparcod, ellaycod, elimp, elqinf) values (9921, 21, 'matricial', 25) on conflict do nothing",
             "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (9921, 9921, 21) on conflict do nothing",
             "insert into tc (tccod, tcdes, tctdoc) values (9921, 'BOLETO L21', 'BO') on conflict do nothing",
             "insert into pro (procod, prodes, proref) select 992100 + g, 'PRODUTO L21 ' || g, 'R' || g from generate_series(1, 30) g on conflict do nothing",
             "insert into car (carcod, carempparcod, carparcod) values (9921, 9921, 99214) on conflict do nothing",
             "insert into cesta (cesta_id, cesta_descricao, cesta_cst, cesta_aliq_icmse, cesta_cfope, cesta_aliq_icmsi, cesta_cfopi)"
             " values (9921, 'CESTA L21', '040', 7, 5102, 12, 6102) on conflict do nothing",
             "insert into pv (pvcod, pvempparcod, pvsta, pvparcod, pvcliparcod, pv_qtde_cestas) values (992101, 9921, 'FT', 99213, 99211, 2)"
             " on conflict do nothing",
             "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pvi_cesta_id) select 992101, 9921, 992100 + g, 0, case when g <= 10 then 9921 end"
             " from generate_series(1, 30) g where not exists (select 1 from pvi where pvipvcod = 992101)"})
        ExecutarComando(QString::fromUtf8(sql));
}

// The n invoices of a size, numbered from 100n + 1: the sizes' invoices stay side by side (the
// sizes timed in turns each read their own) and their numbers keep to the form's six digits.
const QList<int> &NotasL21(int64_t n)
{
    if (const auto it = g_notasL21.find(n); it != g_notasL21.end()) return it->second;
    if (g_notasL21.empty()) {
        // what an earlier run on this database left
        ExecutarComando(QStringLiteral("delete from cprpg where cprpgcprempparcod = :0"), kEmpresaL21);
        ExecutarComando(QStringLiteral("delete from cpr where cprempparcod = :0"), kEmpresaL21);
        ExecutarComando(QStringLiteral("delete from nfi where nfinfempparcod = :0"), kEmpresaL21);
        ExecutarComando(QStringLiteral("delete from nf where nfempparcod = :0"), kEmpresaL21);
    }
    const qlonglong primeiro = 100 * n + 1, ultimo = 100 * n + n;
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfdtsai, nfvl, nfpesobruto, nfcarcod,"
                                   " nfobs, nf_qtde_cestas, nftipofrete)"
                                   " select :0, 99211 + g % 2, cast(:1 as integer) - 1 + g, '1', 9921, 'FT', current_date, current_date, 1000, 50, 9921,"
                                   " 'ENTREGAR NO PERIODO DA MANHA, CONFERIR AS CAIXAS NA ENTREGA', 2, 'C' from generate_series(1, cast(:2 as integer)) g"),
                    {kEmpresaL21, primeiro, qlonglong(n)});
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfipuveun, nfiseq, nfigtcfopcod, nfigtcst, nfialiqicms,"
                                   " nfi_val_vendido, nfigtmens, nfi_cesta_id)"
                                   " select nfcod, 992101, 992100 + i, 1 + i % 4, 10 * (1 + i % 4), 'UN', i, 5102, '000', 18, 10,"
                                   " case when i % 7 = 0 then 'ICMS RECOLHIDO POR SUBSTITUICAO TRIBUTARIA' else '' end, case when i <= 10 then 9921 end"
                                   " from nf cross join generate_series(1, 30) i where nfempparcod = :0 and nfnum between :1 and :2"),
                    {kEmpresaL21, primeiro, ultimo});
    ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprtipo, cprdocnum, cprdocserie)"
                                   " select 99210000 + nfnum, :0, nfparcod, 'CRC', nfnum, '1' from nf where nfempparcod = :1 and nfnum between :2 and :3"),
                    {kEmpresaL21, kEmpresaL21, primeiro, ultimo});
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgtccod)"
                                   " select :0, cprcod, p, current_date + 30 * p, 250, 'A', 9921 from cpr cross join generate_series(1, 4) p"
                                   " where cprempparcod = :1 and cprdocnum between :2 and :3"),
                    {kEmpresaL21, kEmpresaL21, primeiro, ultimo});
    QList<int> codigos = CodigosNotasGeradas(kEmpresaL21, primeiro, ultimo, n, {"nf", "nfi", "cpr", "cprpg", "pvi"});
    return g_notasL21.emplace(n, std::move(codigos)).first->second;
}

void Nosso_Layout21(benchmark::State &s)
{
    const QList<int> &notas = NotasL21(s.range(0));
    EmpresaAtual = kEmpresaL21;
    for (auto _ : s) {
        if (!EscreverNotasLayout(21, notas, "CESTA L21")) {
            s.SkipWithError("no basket written");
            break;
        }
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

void Base_SelecoesNuas(benchmark::State &s)
{
    const QList<int> &notas = NotasL21(s.range(0));
    for (auto _ : s) {
        qlonglong linhas = 0;
        for (int nf : notas) {
            const auto h = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfdemi, nfdsai, nfpvcarcod, nfbcicms, nfvicms,"
                                                        " nfvp, nfvf, nfvc, nfpesob, nfpesol, nfobs, nf_qtde_cestas, opnfdes, opnftopnfcod from nf"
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
                                                        " nfigtcfopcod, (select pvi_cesta_id from pvi where pvipvcod = nfippcod and pvipvempparcod = nfinfempparcod"
                                                        " and pviprocod = nfipprocod limit 1) from nfi left join pro on procod = nfipprocod"
                                                        " where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 order by prodes"),
                                         chave);
            for (i->primeiro(); !i->eof(); i->proximo()) linhas += i->valor(0).isValid();
            SelecionarValor(QStringLiteral("select pardes, cartf, parcnpjcpf, parrua, parbai, mundes, munufsigla, parierg from car join par on carcod = :0"
                                           " and carempparcod = :1 and carparcod = parcod join mun on parmuncod = muncod"),
                            QVariantList{h->valor(7), h->valor(3)});
            SelecionarValor(QStringLiteral("select pvparcod, pardes, pvpedcli, parcel, pvdlanc from pv join par on pvcod = :0 and pvempparcod = :1"
                                           " and pvparcod = parcod"),
                            QVariantList{992101, kEmpresaL21});
            SelecionarValor(QStringLiteral("select nfi_cesta_id from nfi where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3"
                                           " and nfi_cesta_id > 0 limit 1"),
                            chave);
            SelecionarValor(QStringLiteral("select cesta_id, cesta_descricao, cesta_cst, cesta_aliq_icmse, cesta_cfope, cesta_aliq_icmsi, cesta_cfopi"
                                           " from cesta where cesta_id = :0"),
                            9921);
            SelecionarValor(QStringLiteral("select munufsigla from par join mun on parmuncod = muncod where parcod = :0"), h->valor(3));
            SelecionarValor(QStringLiteral("select sum(nfivt) from nfi where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3"
                                           " and nfi_cesta_id > 0"),
                            chave);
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
        PrepararEmpresaL21();
        const std::vector<int64_t> notas = zvbench::Tamanhos({500, 1000});
        for (int64_t n : notas) {
            zvbench::Caso("Base_SelecoesNuas", Base_SelecoesNuas)->Arg(n)->Unit(benchmark::kMillisecond);
            if (n == notas.front()) zvbench::Caso("Nosso_Layout21", Nosso_Layout21)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        // thirteen turns of both sizes, some thirty-five seconds: the minimum time would make one,
        // the ratio of three swung from 1.7x to 2.2x from one repetition to the next, the median
        // of five from 1.72x to 2.31x, and that of nine from 1.91x to 2.31x
        // A turn of 500 invoices is two runs, as long as one of 1 000 (fumaca.h,
        // CasoTamanhosEmTurnosIgualados), and the target takes the sizes' ratio turn by turn
        // (AlvoRazaoPareada): with one run a turn the shorter dodged the bursts of a busy run
        zvbench::CasoTamanhosEmTurnosIgualados(
            "Nosso_Layout21", notas,
            [](int64_t n) {
                NotasL21(n);
                EmpresaAtual = kEmpresaL21;
            },
            {},
            [](int64_t n) {
                if (!EscreverNotasLayout(21, NotasL21(n), "CESTA L21")) throw std::runtime_error("no basket written");
            })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 13);
        status = zvbench::Executar(argc, argv);
        zvbench::AlvoRazao("500 notas x 30 itens / selecoes nuas", "Nosso_Layout21/500", "Base_SelecoesNuas/500", 3.0);
        zvbench::AlvoRazaoPareada("1 000 / 500 notas", zvbench::NomeTurnoTamanho("Nosso_Layout21", 1000, notas.back()),
                           zvbench::NomeTurnoTamanho("Nosso_Layout21", 500, notas.back()), 2.2);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_nota_layout21: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
