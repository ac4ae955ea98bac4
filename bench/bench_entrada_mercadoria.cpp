// The goods entry must not grow with the register nor with the invoice: a description
// fragment typed in the entry's product list ("ARROZ" in its description column, the
// supplier's products of the company, as the dialog runs it) over 300 000 products costs at
// most 3x the same search over 3 000; and posting the
// 500th item of an entry costs at most 1.5x posting the 10th. The products are generated for
// company 39830 and supplier 39831 and stay in the database; run it on a database of its own
// (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_entrada_mercadoria [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "framework/search/PadraoPesquisa.h"
#include "purchasing/entry/ConsultasEntrada.h"
#include "purchasing/entry/LancamentoEntrada.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int EmpresaEntradaBench = 39830;
constexpr int FornecedorEntradaBench = 39831;
constexpr int OperacaoEntradaBench = 39832;
constexpr int PrimeiroProdutoEntradaBench = 398300000;
std::map<int, double> g_temposBuscaEntrada;   // products -> seconds per search
int g_produtosEntrada = 0;

// Products "PRODUTO ENTRADA nnnnnnnnnn" and, the first 40, "ARROZ ENTRADA nnnnnnnnnn" (the typed
// text finds the same products whatever the register's size); one entry packaging each, stock,
// the supplier's link and a PIS/COFINS CST with an entry mapping.
void GerarProdutosEntrada(int quantidade)
{
    if (g_produtosEntrada >= quantidade) return;
    for (const char *sql : {
             "insert into par (parcod, pardes, parcnpjcpf) values (39830, 'EMPRESA BENCH ENTRADA', ''), "
             "(39831, 'FORNECEDOR BENCH ENTRADA', '39831000000100') on conflict do nothing",
             "insert into regtrib (regtribcod, regtribdes) values (39830, 'BENCH') on conflict do nothing",
             "insert into emp (empparcod, empregtribcod) values (39830, 39830) on conflict do nothing",
             "insert into conf (confempparcod) values (39830) on conflict do nothing",
             "insert into forn (forparcod) values (39831) on conflict do nothing",
             "insert into marcas (marcascod, marcasdes) values (39830, 'MARCA BENCH ENTRADA') on conflict do nothing",
             "insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_nat, cstpiscofins_aliq_pis, cstpiscofins_aliq_cofins, "
             "cstpiscofins_cstcompra) values (39830, '01', 'S', 1.65, 7.6, '50'), (39830, '50', 'E', 1.65, 7.6, '') on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfsit) "
             "values (39832, 'COMPRA BENCH', 'GC', 'E', 'CO', 'N', 'A') on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from est where estempparcod = :0"), EmpresaEntradaBench));
    if (existentes < quantidade) {
        const QVariantList faixa{PrimeiroProdutoEntradaBench + existentes + 1, PrimeiroProdutoEntradaBench + quantidade};
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, promarcascod) select g, case when g <= 398300040 then 'ARROZ ENTRADA ' "
                                       "else 'PRODUTO ENTRADA ' end || lpad(cast(g as varchar), 10, '0'), 39830 "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), "
                                       "(select last_value from uve_uvecod_seq)))"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispentr) select g, 'CAIXA 12', 'CX', 12, 'S' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estcstpiscofinscod) select 39830, g, 100, '01' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpemult) select 39831, 39830, g, 12 "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        for (const char *tabela : {"pro", "uve", "est", "fpe"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(tabela));
    }
    g_produtosEntrada = quantidade;
}

// The window's product list with the fragment typed in its description column, as the search
// dialog runs it: the list opened by the lookup (50 rows), then the typed text searched on the
// selected column, which rewrites the statement to compare and sort (descending) by that
// column's expression (TFormL::ExecutarBusca).
void BuscaDescricaoEntrada(benchmark::State &s)
{
    GerarProdutosEntrada(int(s.range(0)));
    TContextoConsultaEntrada c;
    c.Empresa = EmpresaEntradaBench;
    c.Parceiro = FornecedorEntradaBench;
    c.TipoOperacao = QStringLiteral("CO");
    const TSQLConsultaEntrada lista = ObterSQLConsultaEntrada(TCampoConsultaEntrada::Produto, 2, c);
    // the column's name as the server gives it (the dialog's field name)
    const QString coluna = QStringLiteral("descrição");
    const QString sql = SQLBuscaNaColuna(AcrescentarLimite(RemoverPontoVirgulaFinal(lista.SQL), 50, true), coluna, true);
    const QString padrao = PadraoPesquisa(QStringLiteral("ARROZ"), true, coluna);
    double total = 0;
    int linhas = 0;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        TConsulta q(sql);
        q.definirParametros(QVariantList{padrao} + lista.Parametros);
        q.abrir();
        linhas = q.quantidadeLinhas();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (linhas != 40) s.SkipWithError("a busca nao achou os produtos gerados");
    if (s.iterations() > 0) g_temposBuscaEntrada[int(s.range(0))] = total / double(s.iterations());
}

TPainelItemEntrada PainelEntradaBench(int produto)
{
    TPainelItemEntrada p;
    p.Produto = QString::number(produto);
    p.Embalagem = QString::number(ValorInteiro(SelecionarValor(QStringLiteral("select min(uvecod) from uve where uveprocod = :0"), produto)));
    p.EmbalagemDes = QStringLiteral("CAIXA 12");
    p.UN = QStringLiteral("CX");
    p.Qtde = QStringLiteral("2");
    p.Mult = QStringLiteral("12");
    p.Valor = QStringLiteral("100");
    p.BCICMS = QStringLiteral("100");
    p.AliqICMS = QStringLiteral("18");
    p.VLICMS = QStringLiteral("18");
    p.CST = QStringLiteral("000");
    p.CFOP = QStringLiteral("1102");
    return p;
}

// An entry typed item by item: the post of item n (its checks, PIS/COFINS, the entry rule,
// the running totals) with n - 1 items already posted.
// An entry with n - 1 items posted, made before each run of the nth (untimed), and that item.
struct EntradaPronta {
    TLancamentoEntrada lancamento{EmpresaEntradaBench, 0};
    TPainelItemEntrada item;
};
std::map<int64_t, std::unique_ptr<EntradaPronta>> g_entradas;

void PrepararEntrada(int64_t posicao)
{
    // the entry of the run before freed first: freed after the new one is made, its memory went
    // back to the system just before the timed post, which then paid for fresh pages (1.4 ms
    // against 0.4 ms for the 499th post of the same entry)
    g_entradas.erase(posicao);
    auto e = std::make_unique<EntradaPronta>();
    TLancamentoEntrada &l = e->lancamento;
    l.Novo();
    l.AplicarOperacao(OperacaoEntradaBench);
    l.DefinirParceiro(FornecedorEntradaBench);
    for (int i = 1; i < int(posicao); ++i) {
        auto p = PainelEntradaBench(PrimeiroProdutoEntradaBench + 100 + i);
        l.IncluirItemPedido(p);
    }
    e->item = PainelEntradaBench(PrimeiroProdutoEntradaBench + 100 + int(posicao));
    g_entradas[posicao] = std::move(e);
}

void PostarItemEntrada(int64_t posicao)
{
    EntradaPronta &e = *g_entradas.at(posicao);
    e.lancamento.IncluirItemPedido(e.item);
    if (e.lancamento.QueryNFI.quantidadeRegistros() != posicao) throw std::runtime_error("o item nao entrou");
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({3000, 300000}))
            zvbench::Caso("BuscaDescricaoEntrada", BuscaDescricaoEntrada)->Arg(n)->Unit(benchmark::kMillisecond);
        // the 10th and the 500th item timed in turns, seven of each, each on an entry made for it
        // just before, untimed: as cases apart, one posting of a few milliseconds each, what ran
        // beside each decided the ratio (1.06x and 2.45x in two runs)
        const std::vector<int64_t> posicoes = zvbench::Tamanhos({10, 500});
        zvbench::CasoTamanhosEmTurnosRestaurados(
            "PostarItemEntrada", posicoes, [](int64_t n) { GerarProdutosEntrada(std::max(int(n) + 10, 3000)); }, PrepararEntrada, PostarItemEntrada)
            ->Iterations(zvbench::Fumaca() ? 1 : 7)
            ->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        const auto razao = [](const std::map<int, double> &m, int maior, int menor) {
            const auto a = m.find(maior), b = m.find(menor);
            return a != m.end() && b != m.end() && b->second > 0 ? a->second / b->second : -1.0;
        };
        if (!zvbench::Alvo("busca por descrição na entrada, 300 000 / 3 000 produtos", razao(g_temposBuscaEntrada, 300000, 3000), 3.0)) status = 1;
        if (!zvbench::AlvoRazao("item lançado na entrada, 500º / 10º", zvbench::NomeTurnoTamanho("PostarItemEntrada", 500, 500),
                                zvbench::NomeTurnoTamanho("PostarItemEntrada", 10, 500), 1.5))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_entrada_mercadoria: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
