// Cost of a branch transfer (GravarTransferencia: checks, taxes, both invoices, movements,
// blocked quantity) against the bare statements of its rows in one transaction: the two
// headers and NF-e rows, two items, two movements and the stock updates per product.
// Targets: 200 items at most 3x the bare statements; the time per item at 200 items at most
// 1.5x the time per item at 50 (linear in items). The transfer and its bare statements are
// timed in turns at each size (zvbench::CasoEmTurnos), and the transfer of 50 and of 200 items
// in turns too (zvbench::CasoTamanhosEmTurnosRestaurados): both sizes move the same products.
// What a run wrote is undone before every run, untimed.
//
//   bench_transferencia [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "stock/transfers/TransferenciaEstoque.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kOrigem = 99920, kDestino = 99921;
int g_dono = 0;

void Preparar()
{
    static bool feito = false;
    if (feito) return;
    feito = true;
    for (const char *sql : {
             "insert into mun (muncod, mundes, munufsigla) values (99920, 'BENCH SP', 'SP'), (99921, 'BENCH RJ', 'RJ') on conflict do nothing",
             "insert into regtrib (regtribcod, regtribdes) values (99920, 'BENCH') on conflict do nothing",
             "insert into par (parcod, pardes, parfan, parmuncod) values (99920, 'BENCH ORIGEM', 'ORIGEM', 99920), "
             "(99921, 'BENCH DESTINO', 'DESTINO', 99921) on conflict do nothing",
             "insert into emp (empparcod, empregtribcod) values (99920, 99920), (99921, 99920) on conflict do nothing",
             "insert into gt (gtcod, gtdes, gtaliqicms, gtcstcod, gtcfopcod, gtisento) values (99920, 'BENCH 12', 12, '000', 6152, 'N') on conflict do nothing",
             "insert into trib (tribgtcod, tribregtribcod, tribuforig, tribufdest, tribncm) values (99920, 99920, 'SP', 'RJ', '99920000') "
             "on conflict do nothing",
             "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (99920, 'BENCH RJ', 'RJ', 99920) on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod, opnfesp, opnfcorresp, opnfpis_cst) values "
             "(99951, 'BENCH TRANSF', 'GC', 'A', 'S', 'TF', 'NF', 99952, '50') on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod, opnfesp, opnfcfopcode, opnfcfopcodi, opnfpis_cst, "
             "opnfbloqest) values (99952, 'BENCH ENTRADA', 'GC', 'A', 'E', 'TF', 'NF', 1152, 2152, '50', 'S') on conflict do nothing",
             "insert into el (elempparcod, ellaycod, elseq, elserie) values (99920, 99920, 0, '9') on conflict do nothing",
             "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (99920, 99951, 99920) on conflict do nothing",
             "insert into pro (procod, prodes, proncm) select 9992000 + i, 'BENCH TRANSF ' || i, '99920000' from generate_series(1, 200) i "
             "on conflict do nothing",
             "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvetipo) select 9992000 + i, 9992000 + i, 'UNIDADE', 'UN', 1, 'P' "
             "from generate_series(1, 200) i on conflict do nothing",
             "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estcustoreal) select e, 9992000 + i, 100000000, 100000000, 2 "
             "from generate_series(1, 200) i cross join (values (99920), (99921)) as x (e) on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    EmpresaAtual = kOrigem;
    ParceiroUsuarioLogado = kOrigem;
    UsuarioLogado = QStringLiteral("zorvane");
}

TTransferencia Transferencia(int64_t n)
{
    TTransferencia t;
    t.origem = kOrigem;
    t.destino = kDestino;
    t.operacao = 99951;
    for (int i = 1; i <= n; ++i) t.itens << TItemTransferencia{9992000 + i, 9992000 + i, QStringLiteral("1"), {}};
    return t;
}

// Both branches as prepared, before every run: their invoices with the NF-e rows and items,
// their movements and the stock the runs moved. The entry invoices ("NA") must not pile up:
// every save sums the blocked quantity of all of them (f_tratar_bloqueada).
void Restaurar()
{
    for (const char *sql : {
             "delete from nfe where nfenfcod in (select nfcod from nf where nfempparcod in (99920, 99921))",
             "delete from nf where nfempparcod in (99920, 99921)",
             "delete from estmv where estmvprocod between 9992001 and 9992200 and estmvempparcod in (99920, 99921)",
             "update est set estqtde = 100000000, estqtdecont = 100000000, estqtdebloq = 0 where estempparcod in (99920, 99921) "
             "and estprocod between 9992001 and 9992200 and (estqtde <> 100000000 or estqtdecont <> 100000000 or estqtdebloq <> 0)"})
        ExecutarComando(QString::fromUtf8(sql));
}

void Gravar(const TTransferencia &t)
{
    if (GravarTransferencia(t, &g_dono).notaEntrada <= 0) throw std::runtime_error("the transfer wrote no entry invoice");
}

// The rows of a transfer of n items by their own statements, in one transaction.
void Comandos(int n)
{
    TControleTransacao::Executar(&g_dono, [&] {
        int notas[2];
        for (int k = 0; k < 2; ++k) {
            notas[k] = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('nf_nfcod_seq')")));
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod) "
                                           "values (:0, :1, :2, :3, '9', 'FT', 99951)"),
                            {notas[k], k == 0 ? kOrigem : kDestino, k == 0 ? kDestino : kOrigem, notas[k]});
            ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie) values (:0, :1, 1, '9')"),
                            {notas[k], k == 0 ? kOrigem : kDestino});
        }
        for (int i = 1; i <= n; ++i)
            for (int k = 0; k < 2; ++k) {
                const int empresa = k == 0 ? kOrigem : kDestino;
                ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfivl) "
                                               "values (:0, :1, :2, :3, :4, 1, 2)"),
                                {notas[k], empresa, i, 9992000 + i, 9992000 + i});
                ExecutarComando(QStringLiteral("update est set estqtde = estqtde + :0 where estempparcod = :1 and estprocod = :2"),
                                {k == 0 ? -1 : 1, empresa, 9992000 + i});
                ExecutarComando(QStringLiteral("insert into estmv (estmvempparcod, estmvprocod, estmvnatcod, estmvqtde, estmvdoccod) "
                                               "values (:0, :1, :2, 1, :3)"),
                                {empresa, 9992000 + i, k == 0 ? QStringLiteral("S") : QStringLiteral("E"), notas[k]});
            }
    });
}

// Ten iterations: one runs every side once (about a second at 200 items), and the usual two
// seconds would give a case three of them.
int64_t Vezes() { return zvbench::Fumaca() ? 1 : 10; }

// The transfer of n items and its bare statements, timed in turns; one run of each first,
// unmeasured, so the first timed one finds the statements as the others do.
void CasoTransferenciaEComandos(int64_t n)
{
    auto t = std::make_shared<TTransferencia>();
    zvbench::CasoEmTurnos("TransferenciaEComandos", n,
                          [t](int64_t itens) {
                              Preparar();
                              *t = Transferencia(itens);
                              if (zvbench::Fumaca()) return;
                              Restaurar();
                              Gravar(*t);
                              Restaurar();
                              Comandos(int(itens));
                          },
                          {{"Nossa_Transferencia", [t] { Gravar(*t); }, Restaurar}, {"Puro_Comandos", [n] { Comandos(int(n)); }, Restaurar}})
        ->Iterations(Vezes())
        ->Unit(benchmark::kMillisecond);
}

// The transfer of each size, the sizes timed in turns (the smaller runs once first, unmeasured).
void CasoTamanhos()
{
    auto t = std::make_shared<std::map<int64_t, TTransferencia>>();
    zvbench::CasoTamanhosEmTurnosRestaurados(
        "Transferencia", zvbench::Tamanhos({50, 200}),
        [t](int64_t n) {
            Preparar();
            (*t)[n] = Transferencia(n);
        },
        [](int64_t) { Restaurar(); }, [t](int64_t n) { Gravar(t->at(n)); })
        ->Iterations(Vezes())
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
        for (int64_t n : zvbench::Tamanhos({50, 200})) CasoTransferenciaEComandos(n);
        CasoTamanhos();
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("transferência / comandos puros, 200 itens", "Nossa_Transferencia/200", "Puro_Comandos/200", 3.0)) status = 1;
        if (!zvbench::AlvoLinear("transferência por item, 200 / 50 itens", zvbench::NomeTurnoTamanho("Transferencia", 50, 200), 50,
                                 zvbench::NomeTurnoTamanho("Transferencia", 200, 200), 200, 1.5))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_transferencia: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
