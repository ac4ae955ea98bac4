// Compositions: the totals of the demo cake (each row rounded to four places), only materials
// with a real cost above 0 offered, the change refused while an 'AA' order uses the product,
// the three tables saved whole, the price rows of a kit in every book lacking one (zeros where
// no material is priced, none for a 'PR' product), and a cost item in use kept.
#include "ProducaoTeste.h"

#include "framework/core/Excecao.h"
#include "production/composition/ComposicaoProduto.h"
#include "production/composition/window/FormICustoPro.h"

namespace {

class ComposicaoProdutoTest : public ProducaoTeste {};

TEST_F(ComposicaoProdutoTest, TotaisDoBoloEMateriasOferecidas)
{
    TDMComposicaoPro dm;
    ASSERT_TRUE(dm.AbrirProduto(Bolo, Empresa));
    EXPECT_EQ(dm.proacabqtde, Decimal(12));
    ASSERT_EQ(dm.materias.size(), 3);
    ASSERT_EQ(dm.itensCusto.size(), 2);
    const TTotaisComposicao t = dm.Totais();
    EXPECT_EQ(t.itens, 3);
    EXPECT_EQ(t.custoMateriais, D("2.56"));   // 0,5 x 2,90 + 0,2 x 3,80 + 0,01 x 35,00
    EXPECT_EQ(t.peso, D("0.71"));
    EXPECT_EQ(t.custoProducao, D("7.06"));
    // each row rounded to four places before it is added
    dm.materias[0].custo = D("0.33333");
    dm.materias[0].prompmpqtde = D("1");
    EXPECT_EQ(dm.Totais().custoMateriais, D("0.3333") + dm.materias[1].custoTotal() + dm.materias[2].custoTotal());

    Produto(99950, "INSUMO SEM CUSTO", "10", "0", "0", "PR", 98);
    EXPECT_EQ(TDMComposicaoPro::DescreverMateriaPrima(99950, QStringLiteral("PR"), Empresa).prompmpcod, 0);
    EXPECT_EQ(TDMComposicaoPro::DescreverMateriaPrima(Farinha, QStringLiteral("PR"), Empresa).custo, D("2.90"));
    // the finished-product search offers no raw material; "&Buscar" finds the cake, "&Novo" does not
    const auto lista = [](bool novo) {
        auto q = AbrirConsulta(TDMComposicaoPro::SQLPesquisaProduto(novo, Empresa), QStringLiteral("%"));
        QList<int> c;
        for (; !q->eof(); q->proximo()) c << q->inteiro(QStringLiteral("Código"));
        return c;
    };
    EXPECT_TRUE(lista(false).contains(Bolo));
    EXPECT_FALSE(lista(true).contains(Bolo));
    EXPECT_FALSE(lista(true).contains(Farinha));
}

TEST_F(ComposicaoProdutoTest, AlteracaoSoSemOrdemAbertaEGravacaoInteira)
{
    const int ordem = OrdemAberta();
    EXPECT_TRUE(TDMComposicaoPro::ExisteOrdemAberta(Bolo, Empresa));
    for (const char *sta : {"SP", "PD", "EX"}) {
        ExecutarComando(QStringLiteral("update op set opsta = :0 where opcod = :1"), {QString::fromLatin1(sta), ordem});
        EXPECT_FALSE(TDMComposicaoPro::ExisteOrdemAberta(Bolo, Empresa)) << sta;
    }
    TDMComposicaoPro dm;
    ASSERT_TRUE(dm.AbrirProduto(Bolo, Empresa));
    dm.materias.removeAt(2);
    dm.IncluirMateriaPrima({Acucar, QString(), QString(), QString(), Decimal(), Decimal(), D("0.25")});
    dm.proacabqtde = Decimal(10);
    dm.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promp where prompprocod = 99801")), 2);
    EXPECT_EQ(Numero(QStringLiteral("select prompmpqtde from promp where prompprocod = 99801 and prompmpcod = 99803")), D("0.25"));
    EXPECT_EQ(Numero(QStringLiteral("select proacabqtde from proacabado where proacabprocod = 99801")), Decimal(10));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from preco where precoprocod = 99801")), 0) << "a 'PR' product gets no price";

    dm.proacabqtde = Decimal(0);
    try {
        dm.Gravar();
        ADD_FAILURE() << "gravou";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O campo: Quantidade deve ser maior que zero"));
    }
    EXPECT_EQ(Numero(QStringLiteral("select proacabqtde from proacabado where proacabprocod = 99801")), Decimal(10));
}

TEST_F(ComposicaoProdutoTest, KitRecebePrecoEmCadaLivroSemPreco)
{
    Produto(99960, "KIT CAFE DA MANHA", "0", "0", "0", "KT");
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes) values (99, 'LIVRO SEM PRECOS') on conflict do nothing"));
    // two priced materials in book 1; the kit already priced in no book
    ExecutarComando(QStringLiteral("delete from preco where precolpcod = 99"));
    const Decimal p1 = Numero(QStringLiteral("select precovlvendaatual from preco where precolpcod = 1 and precoprocod = 90101"));
    const Decimal p3 = Numero(QStringLiteral("select precovlvendaatual from preco where precolpcod = 1 and precoprocod = 90103"));
    ASSERT_GT(p1, Decimal(0));
    TDMComposicaoPro dm;
    ASSERT_TRUE(dm.AbrirProduto(99960, Empresa));
    EXPECT_EQ(dm.produto.protipo, QStringLiteral("KT"));
    dm.IncluirMateriaPrima({90101, QString(), QString(), QString(), Decimal(), Decimal(), Decimal(2)});
    dm.IncluirMateriaPrima({90103, QString(), QString(), QString(), Decimal(), Decimal(), Decimal(1)});
    dm.Gravar();
    const int livros = Contar(QStringLiteral("select count(*) from lp"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from preco where precoprocod = 99960")), livros);
    EXPECT_EQ(Numero(QStringLiteral("select precovlvendaatual from preco where precolpcod = 1 and precoprocod = 99960")), p1 * Decimal(2) + p3);
    EXPECT_EQ(Numero(QStringLiteral("select precovlvendaatual from preco where precolpcod = 99 and precoprocod = 99960")), Decimal(0));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select precodisp from preco where precolpcod = 99 and precoprocod = 99960"))).trimmed(), QString());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select acao from preco where precolpcod = 1 and precoprocod = 99960"))), QStringLiteral("INSERÇÃO"));
    // a second save leaves the books that price it alone
    dm.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from preco where precoprocod = 99960")), livros);
}

TEST_F(ComposicaoProdutoTest, ItemDeCustoEmUsoNaoEExcluido)
{
    const TDefinicaoCadastro d = DefinicaoICustoPro();
    ASSERT_EQ(d.recusasExclusao.size(), 1u);
    const int usado = Contar(QStringLiteral("select min(proicpicpcod) from proicp"));
    EXPECT_TRUE(ExisteRegistro(d.recusasExclusao[0].sql, usado));
    ExecutarComando(QStringLiteral("insert into icp (icpcod, icpdes) values (nextval('seq_icp'), 'EMBALAGEM')"));
    EXPECT_FALSE(ExisteRegistro(d.recusasExclusao[0].sql, Contar(QStringLiteral("select icpcod from icp where icpdes = 'EMBALAGEM'"))));
}

} // namespace
