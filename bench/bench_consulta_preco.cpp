// The price checker must not grow with the register: a barcode scanned over 300 000 products
// priced in 10 books costs at most 1.5x the same over 30 000. One page of the price quotation
// (100 rows into the grid) costs at most 2x its bare SELECT. The products are generated for
// company 39500 (books 39500 to 39509, the first its default book) and stay in the database;
// run it on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_consulta_preco [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "pricing/queries/ConsultasPreco.h"
#include "pricing/queries/GradePreco.h"

#include <QApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int EmpresaConsultaPreco = 39500;
constexpr int PrimeiroProdutoConsultaPreco = 395000000;
int g_produtosConsultaPreco = 0;

// Products "PRODUTO CONSULTA nnnnnnnnnn" with one sellable packaging and barcode each, stock,
// and a price in each of the ten books; the channel tables of the default book for the first
// 1 000 products (the quotation's page).
void GerarProdutosConsultaPreco(int quantidade)
{
    if (g_produtosConsultaPreco >= quantidade) return;
    for (const char *sql : {
             "insert into par (parcod, pardes) values (39500, 'EMPRESA BENCH CONSULTA PRECO') on conflict do nothing",
             "insert into emp (empparcod) values (39500) on conflict do nothing",
             "insert into conf (confempparcod) values (39500) on conflict do nothing",
             "update conf set conflpcod = 39500 where confempparcod = 39500",
             "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lpsta) select g, 'LIVRO BENCH CONSULTA ' || g, 'SP', 39500, 'A' "
             "from generate_series(39500, 39509) g on conflict do nothing",
             "insert into clp (clpcod, clpdes, clpqtdedias) values (39501, 'VISTA BENCH', 0), (39502, 'PRAZO BENCH', 30) on conflict do nothing",
             "insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) values (39500, 39501, -2), (39500, 39502, 3) on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from est where estempparcod = :0"), EmpresaConsultaPreco));
    if (existentes < quantidade) {
        const QVariantList faixa{PrimeiroProdutoConsultaPreco + existentes + 1, PrimeiroProdutoConsultaPreco + quantidade};
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proref) select g, 'PRODUTO CONSULTA ' || lpad(cast(g as varchar), 10, '0'), "
                                       "'R' || g from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), (select last_value from uve_uvecod_seq)))"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedivunit, uvetipo, uvedispven, uvecom, uvecodbar) "
                                       "select g, 'UNIDADE', 'UN', 1, 1, 'P', 'S', 'S', '9' || lpad(cast(g as varchar), 12, '0') "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select 39500, g, 100 "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        // the ten books' prices written at once; the channel tables only where the quotation reads
        ExecutarComando(QStringLiteral("alter table preco disable trigger user"));
        ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) "
                                       "select l, g, 10, 0, 0 from generate_series(cast(:0 as integer), cast(:1 as integer)) g "
                                       "cross join generate_series(39500, 39509) l on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("alter table preco enable trigger user"));
        ExecutarComando(QStringLiteral("select f_atualizar_tabelas_preco(39500, array(select generate_series(395000001, 395001000)))"));
        for (const char *tabela : {"pro", "uve", "est", "preco", "tabelas_preco", "tp_tl"})
            ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(tabela));
    }
    g_produtosConsultaPreco = quantidade;
}

// A barcode scanned in the price checker: the middle product's.
void VerificadorCodigoBarras(benchmark::State &s)
{
    const int n = int(s.range(0));
    GerarProdutosConsultaPreco(n);
    const QString codigo = QStringLiteral("9") + QString::number(PrimeiroProdutoConsultaPreco + n / 2).rightJustified(12, u'0');
    int linhas = 0;
    for (auto _ : s) linhas = ConsultarPrecoProduto(codigo, EmpresaConsultaPreco)->quantidadeLinhas();
    if (linhas != 1) s.SkipWithError("o codigo de barras nao achou o produto");
}

TSQLMontado SQLPaginaCotacao()
{
    TFiltroCotacao f;
    f.livro = 39500;
    f.empresa = EmpresaConsultaPreco;
    return SQLCotacaoPreco(f, ColunasLivroCotacao(39500));
}

// The bare SELECT of a quotation page.
void CotacaoSelect(benchmark::State &s)
{
    GerarProdutosConsultaPreco(30000);
    const TSQLMontado sql = SQLPaginaCotacao();
    int linhas = 0;
    for (auto _ : s) {
        TConsulta q(sql.sql);
        q.definirParametros(sql.valores);
        q.abrir();
        linhas = q.quantidadeLinhas();
    }
    if (linhas != kLimiteCotacao) s.SkipWithError("a cotacao nao trouxe uma pagina");
}

// The window's page: the book's columns read, the statement built and opened, the grid filled.
void CotacaoPagina(benchmark::State &s)
{
    GerarProdutosConsultaPreco(30000);
    QTableWidget grade;
    for (auto _ : s) {
        const TSQLMontado sql = SQLPaginaCotacao();
        TConsulta q(sql.sql);
        q.definirParametros(sql.valores);
        q.abrir();
        PreencherGradePreco(&grade, q, {{QStringLiteral("procod"), QStringLiteral("Produto"), {}, 0, false, false}, {QStringLiteral("des"), QStringLiteral("Descrição"), {}, 0, false, false},
                                        {QStringLiteral("qtdeDisp"), QStringLiteral("Est. Disp."), {}, 0, false, false}, {QStringLiteral("v1"), QStringLiteral("VISTA"), {}, 0, false, false},
                                        {QStringLiteral("v2"), QStringLiteral("PRAZO"), {}, 0, false, false}});
    }
    if (grade.rowCount() != kLimiteCotacao) s.SkipWithError("a grade nao recebeu a pagina");
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({30000, 300000}))
            zvbench::Caso("VerificadorCodigoBarras", VerificadorCodigoBarras)->Arg(n)->Unit(benchmark::kMillisecond);
        zvbench::Caso("CotacaoSelect", CotacaoSelect)->Unit(benchmark::kMillisecond);
        zvbench::Caso("CotacaoPagina", CotacaoPagina)->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("verificador por codigo de barras, 300 000 / 30 000 produtos", "VerificadorCodigoBarras/300000",
                                "VerificadorCodigoBarras/30000", 1.5))
            status = 1;
        if (!zvbench::AlvoRazao("pagina da cotacao / seu SELECT", "CotacaoPagina", "CotacaoSelect", 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_consulta_preco: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
