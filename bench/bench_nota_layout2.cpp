// Cost of the control copy of layout 2 (the text print of a loading's invoices).
//  - Nosso_Layout2/n: the bytes of n invoices of 30 items each (two customers in turn, half
//    the items in groupings, four instalments), as the file route writes them.
//  - Base_SelecoesNuas/n: the same invoices' bare SELECTs (header, items, order, operation,
//    party, locality, instalments) read row by row, nothing formatted.
//    Targets: Nosso_Layout2 at most 2x Base_SelecoesNuas; 1 000 invoices at most 2.2x 500. The
//    three are timed in turns over the 1 000 invoices, the smaller size their first 500.
//
//   bench_nota_layout2 [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
// Its cases last seconds and its targets compare cases measured apart: beside other programs
// the figure measured what they did. scripts/bench.sh runs it after them, with nothing beside it:
// bench.sh: sozinho
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/NotaFiscalLayout2.h"

#include <QCoreApplication>
#include <QTime>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kEmpresaL2 = 9920;
int64_t g_notasL2 = -1;
QList<int> g_codigosL2;

void PrepararEmpresaL2()
{
    for (const char *sql : {
             "insert into par (parcod, pardes, parfan, parcnpjcpf) values (9920, 'EMPRESA L2', '', ''), (99201, 'CLIENTE L2 A', 'A', '12345678000195'),"
             " (99202, 'CLIENTE L2 B', 'B', '11144477735'), (99203, 'VENDEDOR L2', 'VEND', '') on conflict do nothing",
             "insert into emp (empparcod) values (9920) on conflict do nothing",
             "insert into conf (confempparcod) values (9920) on conflict do nothing",
             "insert into mun (muncod, mundes, munufsigla) values (99201, 'CIDADE L2', 'GO') on conflict do nothing",
             "insert into cli (cliparcod, climuncodent, cliruaent, clibaient) values (99201, 99201, 'RUA A', 'CENTRO'), (99202, 99201, 'RUA B', 'CENTRO')"
             " on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp) values (9920, 'VENDA L2', 'S', 'A', 'NF') on conflict do nothing",
             "insert into tc (tccod, tcdes, tctdoc) values (9920, 'BOLETO L2', 'BOL') on conflict do nothing",
             "insert into pro (procod, prodes, proref) select 992000 + g, 'PRODUTO L2 ' || g, 'R' || g from generate_series(1, 30) g on conflict do nothing",
             "insert into agrupamento (agr_id, agr_prodes, agr_embalagem, agr_ref, agr_un, agr_cod_barras)"
             " select 9920 + g, 'GRUPO L2 ' || g, 'CX', 'G' || g, 'CX', '' from generate_series(1, 5) g on conflict do nothing",
             "insert into est (estempparcod, estprocod) select 9920, 992000 + g from generate_series(1, 30) g on conflict do nothing",
             "update est set est_agrupamento = case when estprocod - 992000 <= 15 then 9920 + (estprocod - 992000) % 5 + 1 else 0 end"
             " where estempparcod = 9920",
             "insert into pv (pvcod, pvempparcod, pvsta, pvparcod, pvcliparcod) values (992001, 9920, 'FT', 99203, 99201) on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
}

void PrepararNotasL2(int64_t n)
{
    if (g_notasL2 == n) return;
    ExecutarComando(QStringLiteral("delete from cprpg where cprpgcprempparcod = :0"), kEmpresaL2);
    ExecutarComando(QStringLiteral("delete from cpr where cprempparcod = :0"), kEmpresaL2);
    ExecutarComando(QStringLiteral("delete from nfi where nfinfempparcod = :0"), kEmpresaL2);
    ExecutarComando(QStringLiteral("delete from nf where nfempparcod = :0"), kEmpresaL2);
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfvl, nfpesobruto, nfcarcod, nfobs)"
                                   " select :0, 99201 + g % 2, g, '1', 9920, 'FT', current_date, 1000, 50, 9920,"
                                   " 'ENTREGAR NO PERIODO DA MANHA, CONFERIR AS CAIXAS NA ENTREGA' from generate_series(1, cast(:1 as integer)) g"),
                    {kEmpresaL2, qlonglong(n)});
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfipuveun, nfiseq, nfigtcfopcod, nfi_val_vendido)"
                                   " select nfcod, 992001, 992000 + i, 1 + i % 4, 10 * (1 + i % 4), 'UN', i, 5102, 10 from nf cross join generate_series(1, 30) i"
                                   " where nfempparcod = :0"),
                    kEmpresaL2);
    ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprtipo, cprdocnum, cprdocserie)"
                                   " select 99200000 + nfnum, :0, nfparcod, 'CRC', nfnum, '1' from nf where nfempparcod = :0"),
                    kEmpresaL2);
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgtccod)"
                                   " select :0, cprcod, p, current_date + 30 * p, 250, 'A', 9920 from cpr cross join generate_series(1, 4) p"
                                   " where cprempparcod = :0"),
                    kEmpresaL2);
    for (const char *t : {"nf", "nfi", "cpr", "cprpg"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(t));
    g_codigosL2.clear();
    const auto q = AbrirConsulta(QStringLiteral("select nfcod from nf where nfempparcod = :0 order by nfnum"), kEmpresaL2);
    for (q->primeiro(); !q->eof(); q->proximo()) g_codigosL2 << q->inteiro(QStringLiteral("nfcod"));
    g_notasL2 = n;
}

// The first n invoices generated (both sizes stand in the same month).
QList<int> NotasL2(int64_t n) { return g_codigosL2.mid(0, qsizetype(n)); }

void Layout2(int64_t n)
{
    EmpresaAtual = kEmpresaL2;
    TSaidaMemoria saida(false);
    EscreverNotasFiscaisLayout2(NotasL2(n), QTime(10, 0), saida);
    if (!saida.dados().contains("QTDE DE ITENS: ")) throw std::runtime_error("no invoice written");
    benchmark::DoNotOptimize(saida.dados().size());
}

void SelecoesNuas(int64_t n)
{
    qlonglong linhas = 0;
    for (int nf : NotasL2(n)) {
        const auto h = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfdemi, nfpvcarcod, nfpesob, nfvc, nfobs,"
                                                    " nfnumvol, nfvol from nf where nfcod = :0"),
                                     nf);
        const QVariantList chave{h->valor(0), h->valor(1), h->valor(2), h->valor(3)};
        const auto i = AbrirConsulta(QStringLiteral("select nfipprocod, prodes, nfipuveun, nfiqtde, nfivt, proref, nfippcod, nfigtcfopcod, gtlegenda,"
                                                    " est_agrupamento, nfi_val_vendido from nfi left join pro on procod = nfipprocod"
                                                    " left join est on estprocod = nfipprocod and estempparcod = nfinfempparcod"
                                                    " left join gt on gtcod = nfigtcod where nfinfcod = :0 order by est_agrupamento desc, prodes"),
                                     nf);
        for (i->primeiro(); !i->eof(); i->proximo()) linhas += i->valor(0).isValid();
        SelecionarValor(QStringLiteral("select pvparcod, parfan from pv join par on pvcod = :0 and pvempparcod = :1 and pvparcod = parcod"),
                        QVariantList{992001, kEmpresaL2});
        SelecionarValor(QStringLiteral("select opnfcod, opnfdes from opnf where opnfcod = :0"), h->valor(4));
        SelecionarValor(QStringLiteral("select pv_apelido from pv where pvcod = :0 and pvempparcod = :1"), QVariantList{992001, kEmpresaL2});
        const auto p = AbrirConsulta(QStringLiteral("select p.pardes, p.parcnpjcpf, c.cliruaent, m.mundes from par p left join cli c on c.cliparcod = p.parcod"
                                                    " left join mun m on m.muncod = c.climuncodent where p.parcod = :0"),
                                     h->valor(2));
        SelecionarValor(QStringLiteral("select loccod, locdes from loc where loccod = :0"), 0);
        const auto pg = AbrirConsulta(QStringLiteral("select cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, tctdoc from cpr join cprpg on cprtipo = 'CRC'"
                                                     " and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3"
                                                     " and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D'"
                                                     " left join tc on cprpgtccod = tccod order by cprpgcprcod, cprpgcod"),
                                      chave);
        linhas += pg->quantidadeLinhas() + p->quantidadeLinhas();
    }
    benchmark::DoNotOptimize(linhas);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        PrepararEmpresaL2();
        const std::vector<int64_t> tamanhos = zvbench::Tamanhos({500, 1000});
        const int64_t maior = tamanhos.back();
        // both sizes of the layout and the bare selects of the smaller timed in turns (fumaca.h),
        // over one month holding the larger size's invoices: as cases apart, each size generated
        // just before its own, the smaller was timed on a smaller month and the ratio followed
        // what ran beside it. A turn of 500 invoices is two runs, as long as one of 1 000 (fumaca.h,
        // CasoTamanhosEmTurnosIgualados), and the target takes the sizes' ratio turn by turn
        // (AlvoRazaoPareada): with one run a turn the shorter dodged the bursts of a busy run that
        // the longer took in (2.07x, 2.46x in two runs of every program); eleven turns (with seven
        // the median went from 1.87x to 2.33x between runs)
        const int64_t menor = tamanhos.front();
        zvbench::CasoTamanhosEmTurnosRestaurados("Nosso_Layout2", tamanhos, [maior](int64_t) { PrepararNotasL2(maior); }, {}, Layout2,
                                                 {{"Base_SelecoesNuas_" + std::to_string(menor), [menor] { SelecoesNuas(menor); }}}, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 11);
        status = zvbench::Executar(argc, argv);
        const auto nome = [maior](const char *turno, int64_t n) { return zvbench::NomeTurnoTamanho(turno, n, maior); };
        zvbench::AlvoRazao("500 notas x 30 itens / selecoes nuas", nome("Nosso_Layout2", 500), nome("Base_SelecoesNuas", 500), 2.0);
        zvbench::AlvoRazaoPareada("1 000 / 500 notas", nome("Nosso_Layout2", 1000), nome("Nosso_Layout2", 500), 2.2);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_nota_layout2: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
