// The save of a goods entry must grow with its items only: saving 500 items costs at most 3x
// their bare statements (header, items, movements, stock rows, one title, in one transaction)
// and at most 2.2x saving 250 items; the entry update with future prices of 100 invoices of
// 50 items costs at most 2.2x 50 invoices. Company 49830, supplier 49831; run it on a
// database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_gravacao_entrada [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/entry/AtualizacaoEntrada.h"
#include "purchasing/entry/GravacaoEntrada.h"
#include "purchasing/entry/LancamentoEntrada.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// The SQL texts below repeat these codes as literals (49830, 49831, 49832, 498300000), so a change
// here has to be made there too. Products are numbered from PrimeiroProdutoGravBench + 1.
constexpr int EmpresaGravBench = 49830, FornecedorGravBench = 49831, OperacaoGravBench = 49832, PrimeiroProdutoGravBench = 498300000;
// Invoices per run -> mean seconds of one Atualizar call; written by AtualizarEntradas and read by
// main for the 100 / 50 target.
std::map<int, double> g_atualizar;
// g_produtos is how many products this process has prepared so far; g_numero is the running part
// of the typed invoices' numbers.
int g_produtos = 0, g_numero = 0;

// Brings the registers up to the given number of products and only adds what is lacking. The fixed
// rows, pro, est and fpe tolerate rows left by an earlier run through "on conflict"; the uve
// insert has no such clause, and the code that needs a product's package takes min(uvecod).
void Preparar(int quantidade)
{
    // DigitarEntrada calls this for each entry, so once the products are there the call must cost
    // no more than this comparison.
    if (g_produtos >= quantidade) return;
    for (const char *sql : {
             "insert into par (parcod, pardes, parcnpjcpf) values (49830, 'EMPRESA BENCH GRAVACAO', ''), (49831, 'FORNECEDOR BENCH GRAVACAO', '') "
             "on conflict do nothing",
             "insert into regtrib (regtribcod, regtribdes) values (49830, 'BENCH') on conflict do nothing",
             "insert into emp (empparcod, empregtribcod) values (49830, 49830) on conflict do nothing",
             "insert into conf (confempparcod, confusaratualizentrada) values (49830, 'S') on conflict do nothing",
             "select f_criar_sequencias_empresa(49830)",
             "insert into forn (forparcod) values (49831) on conflict do nothing",
             "insert into tc (tccod, tcdes, tctdoc) values (49830, 'BOLETO', 'BL') on conflict do nothing",
             "insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_nat, cstpiscofins_aliq_pis, cstpiscofins_aliq_cofins, "
             "cstpiscofins_cstcompra) values (49830, '01', 'S', 1.65, 7.6, '50'), (49830, '50', 'E', 1.65, 7.6, '') on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcv, opnf_nao_mov_est, opnfbloqest, opnfsit, opnftipoemissaonf) "
             "values (49832, 'COMPRA BENCH GRAVACAO', 'GC', 'E', 'CO', 'S', 'S', 'N', 'N', 'A', 'T') on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    // Only the missing products: from 0 to 500 the range is 498300001 to 498300500, and a later
    // call for 600 would add 498300501 to 498300600.
    const QVariantList faixa{PrimeiroProdutoGravBench + g_produtos + 1, PrimeiroProdutoGravBench + quantidade};
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select g, 'PRODUTO GRAVACAO ' || g "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    faixa);
    // The insert below names no uvecod, so the sequence is first raised to the highest code in the
    // table. It never moves back, and on an empty table greatest ignores the null max and keeps
    // last_value.
    ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), (select last_value from uve_uvecod_seq)))"));
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispentr) select g, 'CAIXA 12', 'CX', 12, 'S' "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                    faixa);
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estcstpiscofinscod) select 49830, g, 100, '01' "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    faixa);
    ExecutarComando(QStringLiteral("insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpemult) select 49831, 49830, g, 12 "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    faixa);
    // Gives the planner statistics on the rows just loaded before anything is timed. PostgreSQL
    // refuses vacuum inside a transaction block, so this function cannot be called from within
    // one.
    for (const char *t : {"pro", "uve", "est", "fpe"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(t));
    // Set last, so that a call that throws halfway is repeated in full by the next one.
    g_produtos = quantidade;
}

// an entry of n items of 100,00 (2 boxes of 12), one instalment
void Digitar(TLancamentoEntrada &l, int n)
{
    l.Novo();
    l.AplicarOperacao(OperacaoGravBench);
    l.DefinirParceiro(FornecedorGravBench);
    // g_numero is shared by both sizes, so no two entries of a run get the same number; the size
    // adds only an offset: 250 % 7 = 5 gives 500001 for a first entry, 500 % 7 = 3 gives 300002
    // for a second.
    l.QueryNF.campo(QStringLiteral("nfnum")).definirValor(++g_numero + 100000 * (n % 7));
    l.QueryNF.campo(QStringLiteral("nfserie")).definirValor(QStringLiteral("1"));
    l.QueryNF.campo(QStringLiteral("nfsta")).definirValor(QStringLiteral("NA"));
    l.QueryNF.campo(QStringLiteral("nfdtemi")).definirValor(QDate::currentDate());
    // The header total equals the sum of the items and the single instalment: 250 items of 100
    // make 25000 in all three places.
    l.QueryNF.campo(QStringLiteral("nfvl")).definirValor(QVariant::fromValue(Decimal(100 * n)));
    for (int i = 1; i <= n; ++i) {
        const int produto = PrimeiroProdutoGravBench + i;
        TPainelItemEntrada p;
        p.Produto = QString::number(produto);
        // One query per item, which is affordable only because typing happens outside the timed
        // part.
        p.Embalagem = QString::number(ValorInteiro(SelecionarValor(QStringLiteral("select min(uvecod) from uve where uveprocod = :0"), produto)));
        p.EmbalagemDes = QStringLiteral("CAIXA 12");
        p.UN = QStringLiteral("CX");
        p.Qtde = QStringLiteral("2");
        p.Mult = QStringLiteral("12");
        p.Valor = QStringLiteral("100");
        p.BCICMS = p.AliqICMS = p.VLICMS = QStringLiteral("0");
        // With the ICMS base, rate and value at zero, the item's whole 100 goes here.
        p.VlOutros = QStringLiteral("100");
        p.CST = QStringLiteral("000");
        p.CFOP = QStringLiteral("1102");
        l.IncluirItemPedido(p);
    }
    l.GravarParcela({QStringLiteral("1"), QStringLiteral("49830"), QStringLiteral("BOLETO"), QString::number(100 * n),
                     QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy"))});
}

// The entry of n items the next save writes, typed before its turn (untimed), with its service.
struct EntradaDigitada {
    // The order of these members matters: servico is built from lancamento, so lancamento has to
    // be constructed first and destroyed last.
    TLancamentoEntrada lancamento{EmpresaGravBench, 0};
    TServicoGravacaoEntrada servico{lancamento};
};
// Keyed by number of items. Holding pointers keeps each entry at a fixed address when it is moved
// into the map, so the service and the entry it was built from stay together.
std::map<int, std::unique_ptr<EntradaDigitada>> g_digitadas;

void DigitarEntrada(int n)
{
    // At least 500 products even for 250 items, so that both sizes work on tables of the same
    // size.
    Preparar(std::max(n, 500));
    auto e = std::make_unique<EntradaDigitada>();
    Digitar(e->lancamento, n);
    e->servico.Conferir = false;
    // Replaces the entry of the same size typed before, whose destruction therefore falls here and
    // not in the timed save.
    g_digitadas[n] = std::move(e);
}

// at() throws if no entry of this size was typed first, so a missing preparation stops the run
// instead of being measured.
void GravarEntrada(int n) { g_digitadas.at(n)->servico.Gravar(); }

// the same rows written by their bare statements
void StatementsNus(int n)
{
    // Codes start at 900000001, apart from the ones AtualizarEntradas draws from nf_nfcod_seq. The
    // variable's address is also the first argument of TControleTransacao::Executar.
    static int codigo = 900000000;
    {
        const int nf = ++codigo;
        // A single transaction for the whole invoice, as in the save it is compared with: 3
        // statements per item plus the header and the title, so 1502 for 500 items. Committing
        // each one apart would inflate this side and make the 3x target easier to meet.
        TControleTransacao::Executar(&codigo, [&] {
            // The code doubles as the invoice number. Series '9' keeps these invoices apart from
            // the typed entries ('1') and from those of AtualizarEntradas ('8').
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfvl) values (:0, 49830, 49831, :1, '9', 49832, 'NA', :2)"),
                            {nf, nf, 100 * n});
            for (int i = 1; i <= n; ++i) {
                const int produto = PrimeiroProdutoGravBench + i;
                ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiqtde, "
                                               "nfiuvemult, nfivl) values (:0, 49830, 49831, :1, '9', :2, :3, (select min(uvecod) from uve where uveprocod = :4), 2, 12, 100)"),
                                {nf, nf, i, produto, produto});
                ExecutarComando(QStringLiteral("select f_insert_estmv(49830, :0, (select min(uvecod) from uve where uveprocod = :1), 'CAIXA 12', 'CX', 12, 'E', 'GC', 2, "
                                               "'BENCH', 'BENCH', :2, 0, 49831, 49832, 'ENTRADA MERCADORIA')"),
                                {produto, produto, nf});
                // The figures match the typed item: 2 boxes of 12 are 24 units, and 100 / 24 =
                // 4.1667 per unit.
                ExecutarComando(QStringLiteral("update est set estqtdebloq = estqtdebloq + 24, estqtdeultentr = 24, estvlnfultentr = 4.1667 "
                                               "where estprocod = :0 and estempparcod = 49830"),
                                produto);
            }
            ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprvt, cprnfcod) values (49830, nextval('seq_cpr49830'), 'CPF', 49831, :0, :1)"),
                            {100 * n, nf});
        });
    }
}

// the update of n saved invoices of 50 items with future prices
void AtualizarEntradas(benchmark::State &s)
{
    const int n = int(s.range(0));
    // Repeated here so that this case also works when the benchmark arguments select it alone;
    // after the saves it returns at once.
    Preparar(500);
    // Nothing sets this back, so whatever runs later in the same database sees 'S'. The case is
    // registered after the saves for that reason to hold no surprise for them.
    ExecutarComando(QStringLiteral("update conf set confusaratualizprecofuturo = 'S' where confempparcod = 49830"));
    double total = 0;
    for (auto _ : s) {
        // Each iteration gets n new invoices in status 'NA', inserted with the benchmark's clock
        // stopped.
        s.PauseTiming();
        QList<int> notas;
        for (int k = 0; k < n; ++k) {
            const int nf = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('nf_nfcod_seq')")));
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario) "
                                           "values (:0, 49830, 49831, :1, '8', 49832, 'NA', current_date, localtimestamp)"),
                            {nf, nf});
            // Every invoice carries the same 50 products (498300001 to 498300050), so going from
            // 50 to 100 invoices doubles the items to update but not the products they touch.
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiqtde, "
                                           "nfiuvemult, nfivl, nfivlunit, nficustocompra, nficustoreal, nficadhorario) "
                                           "select :0, 49830, 49831, :1, '8', g, 498300000 + g, (select min(uvecod) from uve where uveprocod = 498300000 + g), "
                                           "2, 12, 100, 50, 100, 100, localtimestamp from generate_series(1, 50) g"),
                            {nf, nf});
            notas << nf;
        }
        TServicoAtualizacaoEntrada a(EmpresaGravBench);
        for (int nf : notas) a.AdicionarNota({nf, nf, QStringLiteral("8"), FornecedorGravBench, OperacaoGravBench, QStringLiteral("CO"), TNFEInfo()});
        s.ResumeTiming();
        // A clock of its own around Atualizar alone: the target's figure leaves out pausing and
        // resuming as well as the destruction of the service at the end of the iteration.
        const auto t0 = std::chrono::steady_clock::now();
        a.Atualizar(true, true);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // With no iterations nothing is stored, and razao in main then finds no entry for this size.
    if (s.iterations() > 0) g_atualizar[n] = total / double(s.iterations());
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before any use of Fumaca() and Tamanhos(), whose answers depend on the arguments.
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        EmpresaAtual = EmpresaGravBench;
        RegistrarRotinasPreco();
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        // the saves of 250 and 500 items and the bare statements of each, timed in turns (each
        // entry typed before its turn, untimed): as cases seconds apart, what ran beside each
        // decided the ratios (2.65x against the bare statements in a run of every program,
        // 1.27x-1.36x in others). A turn of 250 items saves two entries, so that both sizes'
        // turns last alike and meet a neighbour's burst alike (fumaca.h,
        // CasoTamanhosEmTurnosIgualados: 1.86x and 2.40x in two runs of every program with
        // one save a turn), and the targets take the ratio iteration by iteration.
        std::vector<zvbench::Turno> turnos;
        const std::vector<int64_t> tamanhos = zvbench::Tamanhos({250, 500});
        for (const int64_t n : tamanhos) {
            // Relies on the sizes being in ascending order and dividing the last one exactly: 500
            // / 250 = 2 saves a turn, 500 / 500 = 1.
            const int vezes = int(tamanhos.back() / n);
            turnos.push_back({"GravarEntrada_" + std::to_string(n), [n] { GravarEntrada(int(n)); }, [n] { DigitarEntrada(int(n)); }, vezes});
            // No preparation of its own: the statements need only the products made by the
            // Preparar(500) of the case below.
            turnos.push_back({"StatementsNus_" + std::to_string(n), [n] { StatementsNus(int(n)); }, {}, vezes});
        }
        zvbench::CasoEmTurnos("Gravacao", tamanhos.back(), [](int64_t) { Preparar(500); }, std::move(turnos))
            ->Iterations(zvbench::Fumaca() ? 1 : 9)
            ->Unit(benchmark::kMillisecond);
        for (int64_t n : zvbench::Tamanhos({50, 100}))
            zvbench::Caso("AtualizarEntradas", AtualizarEntradas)->Arg(n)->Iterations(zvbench::Fumaca() ? 1 : 3)->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        // Gives -1 when either size was not measured, as in smoke mode or under a filter, or when
        // the divisor is zero. Means of 2.0 s for 50 invoices and 4.2 s for 100 would give 2.1,
        // within the 2.2 limit.
        const auto razao = [](const std::map<int, double> &a, int x, const std::map<int, double> &b, int y) {
            const auto i = a.find(x), j = b.find(y);
            return i != a.end() && j != b.end() && j->second > 0 ? i->second / j->second : -1.0;
        };
        // All four turns belong to one case registered with the larger size, so even the 250-item
        // turns are named with "/500", as in "GravarEntrada_250/500".
        const std::string maior = "/" + std::to_string(500);
        // Each target is checked whatever the one before gave, so one run reports them all; any
        // miss makes the status 1.
        if (!zvbench::AlvoRazaoPareada("gravação de 500 itens / statements nus", "GravarEntrada_500" + maior, "StatementsNus_500" + maior, 3.0))
            status = 1;
        if (!zvbench::AlvoRazaoPareada("gravação de 500 / 250 itens", "GravarEntrada_500" + maior, "GravarEntrada_250" + maior, 2.2)) status = 1;
        if (!zvbench::Alvo("atualização de 100 / 50 notas de 50 itens", razao(g_atualizar, 100, g_atualizar, 50), 2.2)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_gravacao_entrada: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
