// The retail book pricing on the demo: the menu entry, the retail book priced by markup and its
// derived book of offers; a newcomer's road — the demo's first product in the retail book, a
// markup of 40 typed, the ideal price taken to the future and the current price, saved: the
// book price, its history and the derived book's price follow.
#include "estrada/EstradaTeste.h"

#include "pricing/formation/PrecificacaoLivro.h"
#include "pricing/formation/SelecaoPrecificacao.h"

namespace {

class PrecificacaoVarejoDemonstracaoTest : public EstradaTeste {};

TEST_F(PrecificacaoVarejoDemonstracaoTest, DemonstracaoTrazLivroDeVarejoELivroDerivado)
{
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from menu where menuform = 'formprecificacaolivro' and menuativo = 'S'")), 1);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from preco where precolpcod = 2840 and precomarkupideal > 0")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select lplpcod from lp where lpcod = 2841")), 2840);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from preco where precolpcod = 2841")),
              Contar(QStringLiteral("select count(*) from preco where precolpcod = 2840")));
}

TEST_F(PrecificacaoVarejoDemonstracaoTest, RecemChegadoPrecificaOPrimeiroProdutoPeloMarkup)
{
    const int produto = PrimeiroProduto();
    TFiltrosPrecificacao f;
    f.livros = {2840};
    f.produtos = {produto};
    TPrecificacaoLivro livro;
    livro.Carregar(LerPrecosLivro(f));
    ASSERT_EQ(livro.Linhas.size(), 1u);
    ASSERT_TRUE(livro.Linhas[0].temTrib) << "the demo's first product has its tax group in SP";
    livro.Editando = true;
    // a purchase cost to price on, as the last entry gives it
    if (!(livro.Linhas[0].estcustocompra > Decimal(0)))
        livro.Alterar(0, [](TLinhaPrecificacao &l) { l.estcustocompra = Decimal(10); });
    ASSERT_TRUE(livro.Digitar(0, TColunaVarejo::MarkupIdeal, Decimal(40)));
    const TCalculoLinhaVarejo c = CalcularLinhaVarejo(livro.Linhas[0]);
    ASSERT_FALSE(c.indeterminado);
    EXPECT_EQ(c.vlvendaideal.arredondadoPar(2), (livro.Linhas[0].estcustocompra * Decimal(14) / Decimal(10)).arredondadoPar(2));
    EXPECT_EQ(livro.IdealParaFuturo(), 0);
    EXPECT_EQ(livro.FuturoParaAtual(), 0);
    const Decimal novo = livro.Linhas[0].precovlvendaatual;
    static const int dono = 0;
    livro.Gravar(&dono, UsuarioDemo);
    EXPECT_TRUE(livro.Pendentes().empty());
    EXPECT_EQ(Numero(QStringLiteral("select precovlvendaatual from preco where precolpcod = 2840 and precoprocod = :0"), produto), novo);
    EXPECT_EQ(Numero(QStringLiteral("select precomarkupideal from preco where precolpcod = 2840 and precoprocod = :0"), produto), Decimal(40));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from hist_tp where hist_tp_tp_lp_codigo = 2840 and hist_tp_tp_pro_codigo = :0 "
                                    "and hist_tp_funparcod = :1"),
                     QVariantList{produto, UsuarioDemo}),
              1);
    // the offers book follows, 5 % below
    EXPECT_EQ(Numero(QStringLiteral("select precovlvendaatual from preco where precolpcod = 2841 and precoprocod = :0"), produto).arredondadoPar(2),
              (novo * Decimal::deTexto(u"0.95")).arredondadoPar(2));
}

} // namespace
