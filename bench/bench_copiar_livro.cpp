// Taking a base book's prices into a derived book, the refresh of its channel prices included,
// costs at most 2x the bare INSERT ... SELECT of those rows, and 100 000 products at most 2.2x
// 50 000 (the two copies and the bare statements of the larger timed in turns). The bare statements write the rows the copy writes: the book's price rows, their
// tabelas_preco rows, their rows in the six channel tables and their price history rows (one
// per price row written, with the book's company, the stock costs and the channel prices), each
// into a table of the same shape and indexes without triggers. (Against the price rows alone the
// copy writes nine times the rows; that ratio is reported too, without a target. Before the
// history rows were part of the baseline, the ratio without them is printed too, for
// information: see docs/desempenho.md, Baselines.)
// The products are generated for book 39700 (base) and 39701 (derived) and stay in the
// database; run it on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_copiar_livro [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int PrimeiroProdutoCopia = 397000000;
std::map<std::pair<std::string, int>, double> g_temposCopia;   // (case, size) -> seconds per call
int g_geradosCopia = 0;
// tables the copy writes: the price rows, then the refresh's, then the history
constexpr const char *kTabelasCopia[] = {"preco", "tabelas_preco", "tp_tl", "tp_bl", "tp_av", "tp_tl_ncontr", "tp_bl_ncontr", "tp_av_ncontr", "hist_tp"};
constexpr int kPrimeiraCanal = 2, kFimCanais = 8;   // the channel tables in kTabelasCopia: [2, 8)

// Products "PRODUTO COPIA nnnnnnnnnn", one packaging each, priced 10,00 in the base book, which
// offers two columns.
void GerarProdutosCopia(int quantidade)
{
    if (g_geradosCopia >= quantidade) return;
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpsta) values (39700, 'LIVRO BASE BENCH', 'SP', 'A') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into clp (clpcod, clpdes, clpqtdedias) values (39700, 'VISTA BENCH', 0), (39701, 'PRAZO BENCH', 30) "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) values (39701, 39700, -3), (39701, 39701, 4) "
                                   "on conflict do nothing"));
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from preco where precolpcod = 39700")));
    if (existentes < quantidade) {
        const QVariantList faixa{PrimeiroProdutoCopia + existentes + 1, PrimeiroProdutoCopia + quantidade};
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select g, 'PRODUTO COPIA ' || lpad(cast(g as varchar), 10, '0') "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), "
                                       "(select last_value from uve_uvecod_seq)))"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispven) select g, 'UNIDADE', 'UN', 1, 'S' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precovlvendafuturo) "
                                       "select 39700, g, 10, 10 from generate_series(cast(:0 as integer), cast(:1 as integer)) g "
                                       "on conflict do nothing"),
                        faixa);
    }
    // the derived book over the first "quantidade" products of the base: the base keeps only those
    ExecutarComando(QStringLiteral("delete from preco where precolpcod = 39700 and precoprocod > :0"), PrimeiroProdutoCopia + quantidade);
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpsta, lplpcod, lplpperc) values (39701, 'LIVRO DERIVADO BENCH', 'SP', 'A', 39700, 10) "
                                   "on conflict (lpcod) do update set lplpcod = 39700, lplpperc = 10"));
    // the bare statements' tables: the shape and indexes of the real ones, no triggers
    for (const char *tabela : kTabelasCopia) {
        const QString nome = QString::fromLatin1(tabela);
        ExecutarComando(QStringLiteral("drop table if exists bench_%1").arg(nome));
        ExecutarComando(QStringLiteral("create table bench_%1 (like %1 including all)").arg(nome));
    }
    for (const char *tabela : {"pro", "uve", "preco", "lpclp"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(tabela));
    g_geradosCopia = quantidade;
}

void Medir(benchmark::State &s, const char *caso, const QString &preparo, const QStringList &comandos)
{
    GerarProdutosCopia(int(s.range(0)));
    double total = 0;
    for (auto _ : s) {
        ExecutarComando(preparo);
        const auto t0 = std::chrono::steady_clock::now();
        if (comandos.size() > 1) ExecutarComando(QStringLiteral("begin"));
        for (const QString &comando : comandos) ExecutarComando(comando);
        if (comandos.size() > 1) ExecutarComando(QStringLiteral("commit"));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (s.iterations() > 0) g_temposCopia[{caso, int(s.range(0))}] = total / double(s.iterations());
}

// The copies of 50 000 and 100 000 products are timed in turns (fumaca.h): timed as cases apart,
// minutes apart, their ratio followed what ran beside each (1.79x to 2.86x in runs of every
// program). The largest size copies the base book 39700 into 39701; a smaller one has a base of
// its own, 39702 with the first n products of 39700, copied into 39703, so both stand side by
// side. Each copy finds its derived book empty, emptied just before it, untimed.
std::vector<int64_t> g_tamanhosCopia;

int LivroDerivado(int64_t n) { return n == g_tamanhosCopia.back() ? 39701 : 39703; }

void PrepararCopia(int64_t n)
{
    GerarProdutosCopia(int(g_tamanhosCopia.back()));
    if (LivroDerivado(n) == 39701) return;
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpsta) values (39702, 'LIVRO BASE MENOR BENCH', 'SP', 'A') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpsta, lplpcod, lplpperc) values (39703, 'LIVRO DERIVADO MENOR BENCH', 'SP', 'A', 39702, 10) "
                                   "on conflict (lpcod) do update set lplpcod = 39702, lplpperc = 10"));
    ExecutarComando(QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) values (39703, 39700, -3), (39703, 39701, 4) "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("delete from preco where precolpcod = 39702 and precoprocod > :0"), PrimeiroProdutoCopia + int(n));
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precovlvendafuturo) "
                                   "select 39702, precoprocod, precovlvendaatual, precovlvendafuturo from preco "
                                   "where precolpcod = 39700 and precoprocod <= :0 on conflict do nothing"),
                    PrimeiroProdutoCopia + int(n));
    ExecutarComando(QStringLiteral("vacuum analyze preco"));
}

void EsvaziarDerivado(int64_t n) { ExecutarComando(QStringLiteral("delete from preco where precolpcod = :0"), LivroDerivado(n)); }

void CopiarLivro(int64_t n) { ExecutarComando(QStringLiteral("select f_copiar_livro(:0)"), LivroDerivado(n)); }

const QString kInsertPrecoBruto = QStringLiteral(
    "insert into bench_preco (acao, precocadhorario, precodisp, precoperccom, precolpcod, precoprocod, "
    "precovlvendafuturo, precovlvendaatual, precomargideal, precopercdesc, precopercaum) "
    "select 'PRECIFICAÇÃO - CÓPIA DE LIVRO', now(), precodisp, precoperccom, 39701, precoprocod, precovlvendafuturo * 1.1, "
    "precovlvendaatual * 1.1, precomargideal, precopercdesc, precopercaum from preco where precolpcod = 39700");

// The price rows alone.
void InsertSelectPreco(benchmark::State &s)
{
    Medir(s, "insert select preco", QStringLiteral("truncate bench_preco"), {kInsertPrecoBruto});
}

// The bare statements of every row the copy writes but the history.
QStringList ComandosLinhasPreco()
{
    QStringList comandos{kInsertPrecoBruto, QStringLiteral(
        "insert into bench_tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_disp, tp_preco_venda, tp_preco_venda_balcao, tp_preco_venda_forca, "
        "tp_preco_venda_telem, tp_desconto_produto, tp_acrescimo_produto, tp_mg_ideal, tp_comissao, tp_percncontricms) "
        "select precolpcod, precoprocod, precodisp, precovlvendaatual, precovlvendaatual, precovlvendaatual, precovlvendaatual, "
        "precopercdesc, precopercaum, precomargideal, precoperccom, coalesce(precopercncontr, 0) from bench_preco")};
    for (int i = kPrimeiraCanal; i < kFimCanais; ++i)
        comandos << QStringLiteral(
            "insert into bench_%1 (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_39700, tp_cl_39701) "
            "select p.precolpcod, u.uveprocod, u.uvecod, p.precovlvendaatual * u.uvemult * 0.97, p.precovlvendaatual * u.uvemult * 1.04 "
            "from bench_preco p join uve u on u.uveprocod = p.precoprocod and u.uvedispven = 'S'").arg(QString::fromLatin1(kTabelasCopia[i]));
    return comandos;
}

QString LimparTabelasBrutas()
{
    QString limpar = QStringLiteral("truncate");
    for (const char *tabela : kTabelasCopia) limpar += QStringLiteral("%1 bench_%2").arg(limpar.size() > 8 ? "," : "", QString::fromLatin1(tabela));
    return limpar;
}

// Every row the copy writes, by bare statements in one transaction: a price history row for
// each price row, with the book's company, the product's stock costs in it and the channel
// prices just written, as the history keeps them.
QStringList ComandosTodos()
{
    return ComandosLinhasPreco() << QStringLiteral(
        "insert into bench_hist_tp (hist_tp_empparcod, hist_tp_tp_pro_codigo, hist_tp_tp_lp_codigo, hist_tp_funparcod, hist_tp_dt, "
        "hist_tp_tp_disp, hist_tp_estcustoant, hist_tp_estcre, hist_tp_tp_stp, hist_tp_tp_comissao, hist_tp_tp_mg_ideal, "
        "hist_tp_tp_preco_venda, hist_tp_tp_preco_venda_balcao, hist_tp_tp_preco_venda_forca, hist_tp_tp_preco_venda_telem, "
        "hist_tp_tp_desconto_produto, hist_tp_tp_acrescimo_produto, hist_tp_perc_cred_extra, hist_tp_tp_percncontricms, "
        "hist_tp_estaliqipi, hist_tp_tp_marjprinc, hist_tp_tp_dua) "
        "select l.lpempparcod, p.precoprocod, p.precolpcod, p.precocadusuparcod, now(), p.precodisp, e.estcustoant, e.estcustoreal, "
        "t.tp_stp, p.precoperccom, p.precomargideal, p.precovlvendaatual, t.tp_preco_venda_balcao, t.tp_preco_venda_forca, "
        "t.tp_preco_venda_telem, p.precopercdesc, p.precopercaum, t.tp_perc_cred_extra, p.precopercncontr, e.estaliqipi, "
        "t.tp_marjprinc, t.tp_dua "
        "from bench_preco p join lp l on l.lpcod = p.precolpcod "
        "left join est e on e.estprocod = p.precoprocod and e.estempparcod = l.lpempparcod "
        "left join bench_tabelas_preco t on t.tp_lp_codigo = p.precolpcod and t.tp_pro_codigo = p.precoprocod");
}

// The bare tables are made empty for each size, and emptied before each call. Real tables in
// use keep statistics of their rows; these get them once per size (filled by the bare
// statements, analysed, emptied) and are left out of autovacuum, which could analyse one while
// it is empty and have the next statements planned for no rows (a join of 100 000 rows by 100 000
// took minutes once so, against seconds).
int g_tabelasBrutasAnalisadas = 0;
void AnalisarTabelasBrutas(int quantidade)
{
    GerarProdutosCopia(quantidade);
    if (g_tabelasBrutasAnalisadas == quantidade) return;
    ExecutarComando(LimparTabelasBrutas());
    ExecutarComando(QStringLiteral("begin"));
    for (const QString &comando : ComandosTodos()) ExecutarComando(comando);
    ExecutarComando(QStringLiteral("commit"));
    for (const char *tabela : kTabelasCopia) {
        const QString nome = QStringLiteral("bench_") + QString::fromLatin1(tabela);
        ExecutarComando(QStringLiteral("alter table %1 set (autovacuum_enabled = false)").arg(nome));
        ExecutarComando(QStringLiteral("analyze ") + nome);
    }
    ExecutarComando(LimparTabelasBrutas());
    g_tabelasBrutasAnalisadas = quantidade;
}

void InsertSelect(benchmark::State &s)
{
    AnalisarTabelasBrutas(int(s.range(0)));
    Medir(s, "insert select", LimparTabelasBrutas(), ComandosTodos());
}

// The same without the history rows: the baseline before they were part of it.
void InsertSelectSemHistorico(benchmark::State &s)
{
    AnalisarTabelasBrutas(int(s.range(0)));
    Medir(s, "insert select sem historico", LimparTabelasBrutas(), ComandosLinhasPreco());
}

// The bare statements of the larger copy, timed in turns with the two copies (fumaca.h): as a
// case apart they were timed minutes before the copies and the ratio followed what ran beside
// each (1.23x and 2.13x in two runs of every program). They find their tables emptied just
// before them, untimed.
zvbench::Turno TurnoInsertSelect()
{
    return {"InsertSelect",
            [] {
                ExecutarComando(QStringLiteral("begin"));
                for (const QString &comando : ComandosTodos()) ExecutarComando(comando);
                ExecutarComando(QStringLiteral("commit"));
            },
            [] { ExecutarComando(LimparTabelasBrutas()); }};
}

double Tempo(const char *caso, int n)
{
    const auto i = g_temposCopia.find({caso, n});
    return i == g_temposCopia.end() ? 0 : i->second;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({1000, 50000, 100000})) {
            zvbench::Caso("InsertSelectPreco", InsertSelectPreco)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(3);
            zvbench::Caso("InsertSelectSemHistorico", InsertSelectSemHistorico)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(3);
            zvbench::Caso("InsertSelect", InsertSelect)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(3);
        }
        g_tamanhosCopia = zvbench::Fumaca() ? zvbench::Tamanhos({1000}) : std::vector<int64_t>{50000, 100000};
        zvbench::CasoTamanhosEmTurnosRestaurados(
            "CopiarLivro", g_tamanhosCopia,
            [](int64_t n) {
                PrepararCopia(n);
                if (n == g_tamanhosCopia.back()) AnalisarTabelasBrutas(int(n));
            },
            EsvaziarDerivado, CopiarLivro, {TurnoInsertSelect()})
            ->Unit(benchmark::kMillisecond)
            // seven turns: the copy of 100 000 moves between 4 and 5.4 s beside other programs,
            // and of three runs one slow copy beside a quick bare turn made the median (2.04x in
            // a run of every program, 1.35x-1.49x alone); with five, 100 000 / 50 000 went 1.71x
            // and 2.33x, and the copy over its bare statements 2.31x, in runs of every program
            ->Iterations(zvbench::Fumaca() ? 1 : 7);
        status = zvbench::Executar(argc, argv);
        const double copia = zvbench::Tempo(zvbench::NomeTurnoTamanho("CopiarLivro", 100000, 100000)),
                     bruto = zvbench::Tempo("InsertSelect/100000");
        // both ratios turn by turn (the three works take the same turns; Alvos.h, AlvoRazao)
        zvbench::AlvoRazao("f_copiar_livro de 100 000 / INSERT ... SELECT", zvbench::NomeTurnoTamanho("CopiarLivro", 100000, 100000),
                           "InsertSelect/100000", 2.0);
        zvbench::AlvoRazao("f_copiar_livro de 100 000 / 50 000", zvbench::NomeTurnoTamanho("CopiarLivro", 100000, 100000),
                           zvbench::NomeTurnoTamanho("CopiarLivro", 50000, 100000), 2.2);
        // the bare statements' own growth in the same run: what the machine's memory and disk do
        // with twice the rows, with no program in between
        const double brutoMetade = Tempo("insert select", 50000);
        std::printf("INSERT ... SELECT de 100 000 / 50 000: %.2fx (sem alvo)\n", bruto > 0 && brutoMetade > 0 ? bruto / brutoMetade : -1.0);
        const double semHistorico = Tempo("insert select sem historico", 100000);
        std::printf("f_copiar_livro de 100 000 / INSERT ... SELECT sem o histórico: %.2fx (sem alvo)\n",
                    copia > 0 && semHistorico > 0 ? copia / semHistorico : -1.0);
        const double soPreco = Tempo("insert select preco", 100000);
        std::printf("f_copiar_livro de 100 000 / INSERT ... SELECT só das linhas de preço: %.2fx (sem alvo)\n",
                    copia > 0 && soPreco > 0 ? copia / soPreco : -1.0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_copiar_livro: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
