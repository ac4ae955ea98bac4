// The demo's road through the price queries: the first product scanned at the price checker,
// typed in the price list, quoted in the three-column book and selected for the catalogue.
#include "shell/Migrador.h"
#include "support/BancoTeste.h"

#include "framework/db/Consulta.h"
#include "framework/session/Sessao.h"
#include "pricing/queries/ConsultasPreco.h"

namespace {

// The fixture keeps the test to its queries: Abrir runs a built statement with its own parameter
// values and hands over the open cursor. TearDown puts the global EmpresaAtual back to 0, or the
// company 1 set by the test would leak into the next one.
class EstradaConsultasPrecoTest : public TesteComBanco {
protected:
    void TearDown() override { EmpresaAtual = 0; }
    static std::unique_ptr<TConsulta> Abrir(const TSQLMontado &s)
    {
        auto q = std::make_unique<TConsulta>(s.sql);
        q->definirParametros(s.valores);
        q->abrir();
        return q;
    }
};

TEST_F(EstradaConsultasPrecoTest, PrimeiroProdutoDaDemonstracaoNasConsultas)
{
    // Every query below looks for rows of the demo, so a failed load ends the test here.
    TMigrador m(BancoTeste::principal());
    ASSERT_TRUE(m.carregarDemonstracao());
    EmpresaAtual = 1;
    // The barcode comes from the demo's own rows, the one with the smallest uvemult, so the test
    // does not depend on a fixed code.
    const QString barras = ValorTexto(SelecionarValor(QStringLiteral("select uvecodbar from uve where uveprocod = 90101 order by uvemult limit 1")));
    ASSERT_FALSE(barras.isEmpty());
    auto checker = Abrir(SQLConsultaPrecoProduto(barras, 1));
    ASSERT_EQ(checker->quantidadeLinhas(), 1);
    checker->primeiro();
    EXPECT_EQ(checker->inteiro(QStringLiteral("procod")), 90101);
    EXPECT_GT(checker->decimal(QStringLiteral("vlunit")), Decimal());

    auto lista = Abrir(SQLListaPrecoProduto(QStringLiteral("ARROZ"), TEstoqueConsulta::Todos, 1));
    EXPECT_GT(lista->quantidadeLinhas(), 0);

    TFiltroConsultaPreco consulta;
    consulta.livro = 1;
    consulta.produto = 90101;
    EXPECT_GT(Abrir(SQLConsultaPreco(consulta))->quantidadeLinhas(), 0);

    // the book of three plan columns
    const std::vector<TColunaCotacao> colunas = ColunasLivroCotacao(2);
    // The same column list goes on to SQLCotacaoPreco, so the statement and this count speak of
    // the same three columns.
    EXPECT_EQ(colunas.size(), 3u);
    TFiltroCotacao cotacao;
    cotacao.livro = 2;
    cotacao.empresa = 1;
    cotacao.produto = 90101;
    auto q = Abrir(SQLCotacaoPreco(cotacao, colunas));
    // An assertion, because the next lines read the first row.
    ASSERT_GT(q->quantidadeLinhas(), 0);
    q->primeiro();
    EXPECT_FALSE(q->texto(QStringLiteral("v1")).isEmpty());

    TFiltroSugestao sugestao;
    sugestao.livro = 1;
    sugestao.empresa = 1;
    EXPECT_GT(Abrir(SQLSugestaoCadastro(sugestao))->quantidadeLinhas(), 0);
}

} // namespace
