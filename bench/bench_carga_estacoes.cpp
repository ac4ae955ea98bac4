// Many stations at once on the demo database: N stations, each a thread with its own
// connection as the program's login (TControleTransacao::DefinirDatabaseDaEstacao), each
// running a fixed number of operations of the day's mix through the services the windows call:
//   - an order of five items saved by the order window's save (GravarPedido), 35 %;
//   - a counter order of five items saved (GravarPedidoBalcao, handed to the cash desk) and
//     invoiced at the cashier (FaturarPedidoNoServidor), 25 %;
//   - a receivable settled by the settlement window's save (TListaSelecao, GravarBaixaTitulos),
//     15 %, one of the station's customer's open titles;
//   - a stock adjustment of one item (GravarAjusteEstoque), 10 %;
//   - a search: the cashier's queue (FilaCaixaBalcao) and the order left in typing
//     (BuscarPedidoEmDigitacao), 15 %.
// Three rounds, each with its own N = 1 baseline (tests/support/CargaEstacoes.h has the saves
// and the checks):
//   - spread: the lines as a distributor's sales are, 60 % on five hot products, the rest over
//     a catalogue of 200 with stock to spare; each station its own representative and customer;
//   - shared: the demo's shape, one customer and one representative for every station, the
//     lines over 20 products of tens of units each, sold without stock (it goes negative);
//   - long: the shared shape for a day's worth of orders left open (at 50 stations 600
//     operations each, about 10 000 orders), its order saves' median of the last tenth at most
//     1.3x that of the first tenth.
// Each round reports, per operation, its throughput, p50 and p95, and counts the deadlocks and
// serialization failures that reached a caller, the runner's give-ups, the unexpected errors and,
// apart, the business refusals; then it runs the checks of the run (no number twice, stock equal
// to its movements, reservation equal to its orders, each settled title with one cash movement
// of its value, no order left in typing), and what the active sessions waited on, sampled. A check that fails
// fails the case.
// Targets, after a full run (N = 1 and N = 50): at 50 stations no deadlock, serialization
// failure, give-up or error reaching a caller (reported as that count + 1, at most 1); the mix's
// throughput at 50 at least 4x its throughput at 1 (stated as 1's over 50's, at most 0.25); the
// p95 of each operation at 50 at most 15x its median at 1. Smoke mode: 2 stations, 4 operations
// each, the checks only.
// It measures many sessions at once and needs free processors:
// bench.sh: sozinho
//
//   bench_carga_estacoes [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "../tests/support/CargaEstacoes.h"

#include "counter/CaixaBalcao.h"
#include "finance/cash/BaixaTitulos.h"
#include "finance/cash/ListaSelecao.h"
#include "finance/cash/SelecaoBaixa.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/session/Sessao.h"
#include "sales/orders/ServicoPedido.h"
#include "stock/adjustments/DMAjusteEst.h"
#include "stock/adjustments/GravacaoAjusteEst.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <atomic>
#include <libpq-fe.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kEmpresa = 38240;
constexpr int kPrimeiroProduto = 38300;
constexpr int kProdutos = 200;
constexpr int kQuentes = 5;

constexpr int kPrimeiroCompartilhado = 38520;   // the shared round's 20 products
constexpr int kCompartilhados = 20;

constexpr int kCaixa = 38240;
constexpr int kTitulosIniciais = 3000;   // sixty a customer: enough for a round of 160 operations a station
constexpr int kEstacoesMaximas = 50;

enum Forma { FormaEspalhada, FormaCompartilhada, FormaLonga, kFormas };
const char *const kNomesForma[kFormas] = {"espalhada", "compartilhada", "longa"};

enum Operacao { OpPedido, OpBalcao, OpBaixa, OpAjuste, OpBusca, kOperacoes };
const char *const kNomesOperacao[kOperacoes] = {"pedido de 5 itens", "balcão gravado e faturado", "baixa de título a receber", "ajuste de estoque",
                                                 "buscas"};

// 160 a station: a round of about fifteen seconds at 50 stations. In rounds of 40 (four seconds)
// the p95 was mostly the round's start, fifty sessions opened at the same instant, each planning
// its statements at its first calls (docs/desempenho.md), not the stations' day.
int g_operacoesPorEstacao = 160;
constexpr int kOperacoesLongas = 600;
carga::TMundoCarga g_mundo;

// A company of its own in the demo database, with its invoice series, parties, charge type,
// plan and a catalogue of 200 products with plenty of stock.
void PrepararMundo()
{
    for (const char *sql : {
             "insert into par (parcod, pardes, parcnpjcpf, parsit) values (38240, 'EMPRESA CARGA', '11111111000191', 'A'), "
             "(38241, 'CLIENTE CARGA', '12345678000199', 'A'), (38242, 'RCA CARGA', '', 'A'), (38243, 'BALCONISTA CARGA', '', 'A') on conflict do nothing",
             "insert into emp (empparcod) values (38240) on conflict do nothing",
             "insert into conf (confempparcod) values (38240) on conflict do nothing",
             "update conf set conf_usa_pv_orc = 'N' where confempparcod = 38240",
             "insert into cli (cliparcod, clilim) values (38241, 1000000000) on conflict do nothing",
             "insert into rca (rcaparcod) values (38242) on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est, opnftopnfcod, opnfsit) "
             "values (38240, 'VENDA CARGA', 'S', 'G', 'G', 'S', 'N', 'VE', 'A') on conflict do nothing",
             "insert into lay (laycod, laydes) values (38240, 'NFE CARGA') on conflict do nothing",
             "insert into el (elempparcod, ellaycod, elseq, elserie) select 38240, 38240, 0, '1' "
             "where not exists (select 1 from el where elempparcod = 38240 and ellaycod = 38240)",
             "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (38240, 38240, 38240) on conflict do nothing",
             "insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax, tctipo) values (38240, 'DINHEIRO CARGA', 'DH', 'S', 0, 0, 'DINHEIRO') "
             "on conflict do nothing",
             "insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values (38240, 'A VISTA CARGA', 0, 1, 'S', 'P') "
             "on conflict do nothing",
             "insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (38240, 'SEM ICMS CARGA', 0, 5102, 5102) on conflict do nothing",
             // the settlements: the company's till, the revenue account the invoices' titles
             // carry, and the cash charge type posting to the till
             "insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (38240, 38240, 'CAIXA CARGA', 'CAIXA') on conflict do nothing",
             "insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id) "
             "values (38240, 'RECEITA CARGA', '9.38240', 'R', 'A', 'A', 0) on conflict do nothing",
             "update opnf set opnf_conta_id = 38240 where opnfcod = 38240",
             "update tc set tcbaidoc = 'N', tclancx = 'S', tccancdoc = 'N' where tccod = 38240",
         })
        ExecutarComando(QString::fromLatin1(sql));
    const QVariantList faixa{kPrimeiroProduto, kPrimeiroProduto + kProdutos - 1};
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm) select g, 'PRODUTO CARGA ' || g, '10063021' "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    faixa);
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun, uvedispven) select g * 10 + 1, g, 'UNIDADE', 1, 'P', "
                                   "'UN', 'S' from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    faixa);
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) select 38240, g, 10000000, "
                                   "'N', 38240, 38240 from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    faixa);
    // the shared round's products: tens of units each, sold without stock
    const QVariantList compartilhados{kPrimeiroCompartilhado, kPrimeiroCompartilhado + kCompartilhados - 1};
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm) select g, 'PRODUTO DEMO CARGA ' || g, '10063021' "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    compartilhados);
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun, uvedispven) select g * 10 + 1, g, 'UNIDADE', 1, 'P', "
                                   "'UN', 'S' from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    compartilhados);
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) select 38240, g, 20 + g % 50, "
                                   "'N', 38240, 38240 from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    compartilhados);
    ExecutarComando(QStringLiteral("update conf set conftravaprodutosemestoque = 'N' where confempparcod = 38240"));
    // every station its representative and its customer, as a distributor's stations serve
    // their own (the representative's balance is held by each of his saves)
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parsit) select 38600 + g, 'RCA CARGA ' || g, '', 'A' "
                                   "from generate_series(0, cast(:0 as integer) - 1) g union all select 38700 + g, 'CLIENTE CARGA ' || g, '12345678000199', 'A' "
                                   "from generate_series(0, cast(:0 as integer) - 1) g on conflict do nothing"),
                    kEstacoesMaximas);
    ExecutarComando(QStringLiteral("insert into rca (rcaparcod) select 38600 + g from generate_series(0, cast(:0 as integer) - 1) g on conflict do nothing"), kEstacoesMaximas);
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, clilim) select 38700 + g, 1000000000 from generate_series(0, cast(:0 as integer) - 1) g on conflict do nothing"),
                    kEstacoesMaximas);
    // the customers' open titles the first settlements find
    ExecutarComando(QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, doc_notafiscal, docdlan, docdvenc, "
                                   "docdsta, doc_conta_id) select 38240, 'CRC', 'LA', 10 + g % 90, g, 38240, 38700 + g % cast(:1 as integer), 'CARGA' || g, localtimestamp, "
                                   "current_date + 30, localtimestamp, 38240 from generate_series(1, :0) g"),
                    {kTitulosIniciais, kEstacoesMaximas});
    // and the shared customer's, for the settlements of the shared rounds
    ExecutarComando(QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, doc_notafiscal, docdlan, docdvenc, "
                                   "docdsta, doc_conta_id) select 38240, 'CRC', 'LA', 10 + g % 90, 100000 + g, 38240, 38241, 'CARGA C' || g, localtimestamp, "
                                   "current_date + 30, localtimestamp, 38240 from generate_series(1, :0) g"),
                    kTitulosIniciais);
    EmpresaAtual = kEmpresa;
    ParceiroUsuarioLogado = 38243;
    g_mundo.empresa = kEmpresa;
    g_mundo.cliente = 38241;
    g_mundo.rca = 38242;
    g_mundo.operacao = 38240;
    g_mundo.plano = 38240;
    g_mundo.cobranca = 38240;
    g_mundo.usuario = 38243;
    g_mundo.produtos.clear();
    for (int p = kPrimeiroProduto; p < kPrimeiroProduto + kProdutos; ++p) g_mundo.produtos.append({p, p * 10 + 1});
    for (int p = kPrimeiroCompartilhado; p < kPrimeiroCompartilhado + kCompartilhados; ++p) g_mundo.produtos.append({p, p * 10 + 1});
}

// A product as a distributor's sales fall: 60 % on the hot few, the rest over the catalogue.
Forma g_forma = FormaEspalhada;

int SortearProduto(std::mt19937 &s)
{
    // the shared rounds: any of the 20 (their index in the world after the catalogue)
    if (g_forma != FormaEspalhada) return kProdutos + std::uniform_int_distribution<int>(0, kCompartilhados - 1)(s);
    if (std::uniform_int_distribution<int>(0, 99)(s) < 60) return std::uniform_int_distribution<int>(0, kQuentes - 1)(s);
    return std::uniform_int_distribution<int>(kQuentes, kProdutos - 1)(s);
}

QList<carga::TLinhaCarga> CincoLinhas(std::mt19937 &s)
{
    QList<carga::TLinhaCarga> l;
    while (l.size() < 5) {
        const int p = SortearProduto(s);
        if (std::none_of(l.begin(), l.end(), [p](const carga::TLinhaCarga &x) { return x.produto == p; }))
            l.append({p, std::uniform_int_distribution<int>(1, 6)(s)});
    }
    return l;
}

void AjustarEstoque(std::mt19937 &s)
{
    // in the shared rounds the 20 products' stock is below what the orders reserve, where an
    // adjustment in or out is refused (the free stock would stay below zero): the warehouse
    // there counts the rest of the catalogue
    const int indice = g_forma == FormaEspalhada ? SortearProduto(s) : std::uniform_int_distribution<int>(0, kProdutos - 1)(s);
    const auto &[produto, embalagem] = g_mundo.produtos.at(indice);
    TDMAjusteEst dm(nullptr);
    dm.Q.zerarParametros();
    dm.Q.abrir();
    dm.Q.inserir();
    dm.Q.campo(QStringLiteral("ajusteestmotivo")).definirValor(QStringLiteral("CONTAGEM"));
    dm.Q.campo(QStringLiteral("ajusteestesp")).definirValor(QStringLiteral("G"));
    TDataSet &i = dm.QAjusteEstI;
    i.acrescentar();
    i.campo(QStringLiteral("ajusteestiprocod")).definirValor(produto);
    i.campo(QStringLiteral("ajusteestiuvecod")).definirValor(embalagem);
    i.campo(QStringLiteral("ajusteestiuvedes")).definirValor(QStringLiteral("UNIDADE"));
    i.campo(QStringLiteral("ajusteestiuveun")).definirValor(QStringLiteral("UN"));
    i.campo(QStringLiteral("ajusteestiuvemult")).definirValor(1);
    const bool saida = std::uniform_int_distribution<int>(0, 1)(s) == 0;
    i.campo(QStringLiteral("ajusteestinatureza")).definirValor(saida ? QStringLiteral("S") : QStringLiteral("E"));
    i.campo(QStringLiteral("ajusteestiqtde")).definirValor(QVariant::fromValue(Decimal(std::uniform_int_distribution<int>(1, 5)(s))));
    i.gravar();
    GravarAjusteEstoque(dm, &dm);
}

// The settlement window: the company's open receivables listed, one of them marked and paid
// today, "Gravar" on the company's till at the value listed. Returns the title and its value.
std::pair<int, Decimal> Baixar(std::mt19937 &s, int cliente)
{
    TListaSelecao lista;
    TFiltrosBaixa f;
    f.qualquerData = true;
    f.parceiro = cliente;
    lista.Selecionar(SQLDocumentosAbertos(f.lado, false), ValoresDocumentosAbertos(kEmpresa, false, QDate::currentDate()), CondicoesDocumentosAbertos(f),
                     OrdemDocumentosAbertos());
    const int n = lista.Q.quantidadeRegistros();
    if (n == 0) throw Excecao(QStringLiteral("Nenhum título em aberto."));
    lista.Q.primeiro();
    for (int k = std::uniform_int_distribution<int>(0, n - 1)(s); k > 0; --k) lista.Q.proximo();
    const int doc = lista.Q.campo(QStringLiteral("doccod")).inteiro();
    const Decimal valor = lista.Q.campo(QStringLiteral("valor_pag")).decimal();
    lista.Q.editar();
    lista.Q.campo(QStringLiteral("check")).definirTexto(QStringLiteral("X"));
    lista.Q.campo(QStringLiteral("docdpag")).definirValor(QDateTime(QDate::currentDate(), QTime()));
    lista.Q.gravar();
    TOpcoesBaixa o;
    o.caixa = kCaixa;
    bool feita = false;
    lista.ComMarcados(QStringLiteral("Selecione ao menos um documento."), [&](TDataSet &marcados) { feita = GravarBaixaTitulos(marcados, o); });
    if (!feita) throw Excecao(QStringLiteral("Baixa não feita."));
    return {doc, valor};
}

void Buscar()
{
    FilaCaixaBalcao(kEmpresa, false);
    BuscarPedidoEmDigitacao(kEmpresa, g_mundo.usuario, true);
}

struct Medidas {
    std::array<std::vector<double>, kOperacoes> segundos;                    // of the operations done
    std::vector<std::pair<double, double>> pedidos;                          // order saves: when each ended (s into the round), its time
    std::array<std::map<carga::Desfecho, int>, kOperacoes> desfechos;
    QList<std::pair<int, Decimal>> baixados;                                 // title, value settled
    QStringList exemplos;                                                    // a few messages of what went wrong
};

// One station: its connection, then its operations, the kind of each drawn from the mix.
void Estacao(int estacao, int operacoes, std::chrono::steady_clock::time_point inicio, Medidas &m, std::mutex &trava)
{
    Medidas minhas;
    try {
        auto banco = std::make_unique<TBancoDados>(QStringLiteral("estacao_%1").arg(estacao));
        banco->definirServico(QStringLiteral("zorvane"));
        banco->conectar();
        carga::TEstacaoCarga conexao(std::move(banco));
        std::mt19937 sorteio(unsigned(1000 + estacao));
        carga::TMundoCarga mundo = g_mundo;
        if (g_forma == FormaEspalhada) {
            mundo.rca = 38600 + estacao % kEstacoesMaximas;
            mundo.cliente = 38700 + estacao % kEstacoesMaximas;
        }
        std::array<bool, kOperacoes> feitas{};
        for (int k = 0; k < operacoes; ++k) {
            const int n = std::uniform_int_distribution<int>(0, 99)(sorteio);
            const Operacao op = n < 35 ? OpPedido : n < 60 ? OpBalcao : n < 75 ? OpBaixa : n < 85 ? OpAjuste : OpBusca;
            QString mensagem;
            const auto t0 = std::chrono::steady_clock::now();
            const carga::Desfecho d = carga::Classificar(
                [&] {
                    switch (op) {
                    case OpPedido: carga::GravarPedidoCarga(mundo, CincoLinhas(sorteio)); break;
                    case OpBalcao: carga::GravarEFaturarBalcaoCarga(mundo, CincoLinhas(sorteio)); break;
                    case OpBaixa: minhas.baixados.append(Baixar(sorteio, mundo.cliente)); break;
                    case OpAjuste: AjustarEstoque(sorteio); break;
                    default: Buscar(); break;
                    }
                },
                &mensagem);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ++minhas.desfechos[op][d];
            // a station's first call of each operation reads its session's catalogues and
            // plans the statements (a station of the day has been logged in for hours): done,
            // not timed, at 1 station as at 50
            const bool primeira = !feitas[op];
            if (d == carga::Desfecho::Feito) feitas[op] = true;
            if (d == carga::Desfecho::Feito && !primeira) minhas.segundos[op].push_back(s);
            if (d == carga::Desfecho::Feito && op == OpPedido)
                minhas.pedidos.push_back({std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(), s});
            else if (minhas.exemplos.size() < 3) minhas.exemplos << QStringLiteral("%1 (%2): %3").arg(QString::fromUtf8(kNomesOperacao[op]),
                                                                                                     QString::fromUtf8(carga::NomeDesfecho(d)), mensagem);
        }
    } catch (const std::exception &e) {
        ++minhas.desfechos[OpBusca][carga::Desfecho::Erro];
        minhas.exemplos << QString::fromUtf8(e.what());
    }
    const std::lock_guard<std::mutex> g(trava);
    for (int op = 0; op < kOperacoes; ++op) {
        m.segundos[op].insert(m.segundos[op].end(), minhas.segundos[op].begin(), minhas.segundos[op].end());
        for (const auto &[d, n] : minhas.desfechos[op]) m.desfechos[op][d] += n;
    }
    m.baixados += minhas.baixados;
    m.pedidos.insert(m.pedidos.end(), minhas.pedidos.begin(), minhas.pedidos.end());
    for (const QString &e : minhas.exemplos)
        if (m.exemplos.size() < 8) m.exemplos << e;
}

// What the stations wait on while they run: a connection of its own samples the active
// sessions of the database every 200 ms, each as its wait (or "CPU") and the start of its
// statement; the most frequent are printed after the round.
class Amostrador {
public:
    Amostrador()
    {
        m_fio = std::thread([this] {
            PGconn *c = PQconnectdb("service=zorvane");
            if (PQstatus(c) != CONNECTION_OK) {
                PQfinish(c);
                return;
            }
            while (!m_fim) {
                // an advisory lock waited for is named by what it guards
                static const std::string consulta = std::string("select coalesce(wait_event_type || ':' || wait_event, 'CPU') || coalesce((select ' [' || "
                                        "case l.classid when hashtext('est.portao')::oid then 'portão do estoque' "
                                        "when hashtext('car.carnum')::oid then 'número do carregamento' when 17191 then 'saldo flexível' "
                                        "when f_chave_atendimento()::oid then 'atendimento da empresa' "
                                        "when hashtext('reserva.empresa')::oid then 'reserva da empresa' "
                                        "when f_chave_atendimento_produto(") + std::to_string(kEmpresa) + ")::oid then 'atendimento do produto' "
                                        "else case when l.objsubid = 1 then 'produto da nota' else l.classid::text end end || ']' "
                                        "from pg_locks l where l.pid = a.pid and l.locktype = 'advisory' and not l.granted limit 1), '') || ' ' || "
                                        "left(regexp_replace(query, '\\s+', ' ', 'g'), 50) from pg_stat_activity a "
                                        "where datname = current_database() and state = 'active' and pid <> pg_backend_pid()";
                PGresult *r = PQexec(c, consulta.c_str());
                if (PQresultStatus(r) == PGRES_TUPLES_OK) {
                    const std::lock_guard<std::mutex> g(m_trava);
                    for (int i = 0; i < PQntuples(r); ++i) ++m_contagem[PQgetvalue(r, i, 0)];
                    ++m_amostras;
                }
                PQclear(r);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            PQfinish(c);
        });
    }
    ~Amostrador()
    {
        m_fim = true;
        m_fio.join();
    }
    void Imprimir(size_t quantos = 6)
    {
        const std::lock_guard<std::mutex> g(m_trava);
        std::vector<std::pair<int, std::string>> v;
        for (const auto &[k, n] : m_contagem) v.push_back({n, k});
        std::sort(v.rbegin(), v.rend());
        std::printf("  esperas das sessões ativas (%d amostras):\n", m_amostras);
        for (size_t i = 0; i < v.size() && i < quantos; ++i) std::printf("    %6d  %s\n", v[i].first, v[i].second.c_str());
    }

private:
    std::atomic<bool> m_fim{false};
    std::mutex m_trava;
    std::map<std::string, int> m_contagem;
    int m_amostras = 0;
    std::thread m_fio;
};

double Percentil(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// What each round gave, by its number of stations.
struct Rodada {
    double segundos = 0;
    int feitas = 0;
    std::array<double, kOperacoes> p50{}, p95{};
    int falhasAoUsuario = 0;   // deadlocks, serialization failures, give-ups and errors
    double crescimento = 0;    // the order saves' median of the last tenth over the first tenth
};
std::map<std::pair<int64_t, int64_t>, Rodada> g_rodadas;   // by shape and number of stations

void Estacoes(benchmark::State &s)
{
    g_forma = Forma(s.range(0));
    const int n = int(s.range(1));
    const int operacoes = g_forma == FormaLonga && n > 1 && !zvbench::Fumaca() ? kOperacoesLongas : g_operacoesPorEstacao;
    for (auto _ : s) {
        const carga::TInicioCarga inicio = carga::MarcarInicioCarga(kEmpresa);
        Medidas m;
        std::mutex trava;
        std::vector<std::thread> fios;
        auto amostrador = std::make_unique<Amostrador>();
        const auto t0 = std::chrono::steady_clock::now();
        for (int e = 0; e < n; ++e) fios.emplace_back(Estacao, e, operacoes, t0, std::ref(m), std::ref(trava));
        for (auto &f : fios) f.join();
        const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        s.SetIterationTime(segundos);

        Rodada r;
        r.segundos = segundos;
        std::printf("\nrodada %s, %d estação(ões), %d operações cada, %.1f s:\n", kNomesForma[g_forma], n, operacoes, segundos);
        std::printf("  %-28s %6s %6s %8s %9s %9s %8s %8s %8s %6s\n", "operação", "feitas", "recusa", "op/s", "p50 ms", "p95 ms", "deadlock", "serializ",
                    "desist", "erro");
        for (int op = 0; op < kOperacoes; ++op) {
            auto &d = m.desfechos[op];
            const int feitas = d[carga::Desfecho::Feito];
            r.feitas += feitas;
            r.p50[op] = Percentil(m.segundos[op], 0.50);
            r.p95[op] = Percentil(m.segundos[op], 0.95);
            r.falhasAoUsuario += d[carga::Desfecho::Deadlock] + d[carga::Desfecho::Serializacao] + d[carga::Desfecho::Desistencia] + d[carga::Desfecho::Erro];
            std::printf("  %-28s %6d %6d %8.1f %9.1f %9.1f %8d %8d %8d %6d\n", kNomesOperacao[op], feitas, d[carga::Desfecho::Recusa],
                        segundos > 0 ? feitas / segundos : 0.0, r.p50[op] * 1000, r.p95[op] * 1000, d[carga::Desfecho::Deadlock],
                        d[carga::Desfecho::Serializacao], d[carga::Desfecho::Desistencia], d[carga::Desfecho::Erro]);
            s.counters[std::string("p95_") + std::to_string(op)] = benchmark::Counter(r.p95[op]);
        }
        // the order saves as the day's open orders pile up: the median of each tenth by when
        // they ended, the last over the first
        std::sort(m.pedidos.begin(), m.pedidos.end());
        if (m.pedidos.size() >= 20) {
            const size_t decimo = m.pedidos.size() / 10;
            std::vector<double> primeiro, ultimo;
            for (size_t i = 0; i < decimo; ++i) {
                primeiro.push_back(m.pedidos[i].second);
                ultimo.push_back(m.pedidos[m.pedidos.size() - 1 - i].second);
            }
            r.crescimento = Percentil(primeiro, 0.5) > 0 ? Percentil(ultimo, 0.5) / Percentil(primeiro, 0.5) : 0;
            std::printf("  pedidos: %zu, mediana do primeiro décimo %.1f ms, do último %.1f ms (%.2fx)\n", m.pedidos.size(),
                        Percentil(primeiro, 0.5) * 1000, Percentil(ultimo, 0.5) * 1000, r.crescimento);
        }
        for (const QString &e : m.exemplos) std::printf("  - %s\n", e.toUtf8().constData());
        amostrador->Imprimir();
        amostrador.reset();
        s.counters["ops_por_s"] = benchmark::Counter(segundos > 0 ? r.feitas / segundos : 0);
        s.counters["falhas"] = benchmark::Counter(r.falhasAoUsuario);
        QStringList quebradas;
        for (const carga::TVerificacaoCarga &v : carga::VerificarCarga(inicio, m.baixados)) {
            std::printf("  verificação %-55s %s\n", v.nome.toUtf8().constData(), v.falhas == 0 ? "ok" : QByteArray::number(v.falhas).constData());
            if (v.falhas != 0) quebradas << v.nome;
        }
        std::fflush(stdout);
        g_rodadas[{g_forma, n}] = r;
        if (!quebradas.isEmpty()) {
            s.SkipWithError(("verificações quebradas: " + quebradas.join(QStringLiteral(", "))).toStdString().c_str());
            break;
        }
        if (zvbench::Fumaca() && r.falhasAoUsuario > 0) {
            s.SkipWithError("falhas chegaram às estações");
            break;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        DefinirAberturaGerenciadorImpressao([](const QString &, const QString &) {});
        PrepararMundo();
        if (zvbench::Fumaca()) g_operacoesPorEstacao = 4;
        for (int64_t forma : zvbench::Fumaca() ? std::vector<int64_t>{FormaEspalhada, FormaCompartilhada}
                                               : std::vector<int64_t>{FormaEspalhada, FormaCompartilhada, FormaLonga})
            for (int64_t n : zvbench::Fumaca() ? std::vector<int64_t>{2} : std::vector<int64_t>{1, 50})
                zvbench::CasoTempoManual("Estacoes", Estacoes)->Args({forma, n})->Iterations(1)->Unit(benchmark::kSecond);
        status = zvbench::Executar(argc, argv);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_carga_estacoes: %s\n", e.what());
        return 1;
    }
    for (int forma = 0; forma < kFormas && !zvbench::Fumaca(); ++forma) {
        if (!g_rodadas.count({forma, 1}) || !g_rodadas.count({forma, 50})) continue;
        const Rodada &um = g_rodadas[{forma, 1}], &cinquenta = g_rodadas[{forma, 50}];
        const std::string rodada = std::string(kNomesForma[forma]) + ": ";
        if (!zvbench::Alvo(rodada + "falhas às estações em 50 + 1 (1: nenhuma)", cinquenta.falhasAoUsuario + 1, 1.0)) status = 1;
        const double vazao1 = um.feitas / um.segundos, vazao50 = cinquenta.feitas / cinquenta.segundos;
        if (!zvbench::Alvo(rodada + "vazão de 1 estação / de 50", vazao50 > 0 ? vazao1 / vazao50 : -1, 0.25)) status = 1;
        for (int op = 0; op < kOperacoes; ++op)
            if (!zvbench::Alvo(rodada + "p95 em 50 / p50 em 1: " + kNomesOperacao[op], um.p50[op] > 0 ? cinquenta.p95[op] / um.p50[op] : -1, 15.0))
                status = 1;
        if (forma == FormaLonga && !zvbench::Alvo(rodada + "pedidos: mediana do último décimo / do primeiro", cinquenta.crescimento > 0 ? cinquenta.crescimento : -1, 1.3))
            status = 1;
    }
    return zvbench::Concluir(status);
}
