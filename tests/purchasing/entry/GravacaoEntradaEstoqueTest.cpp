// The items, their stock movements and their stock rows as the save writes them: the items in
// the typed order, the movements in product and packaging order with the stock before each, a
// product on one item updated once, a product on several items once an item, its last entry
// being the last of its items in that order.
#include "EntradaTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/Consulta.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/entry/GravacaoEntrada.h"
#include "purchasing/entry/LancamentoEntrada.h"

#include <QDate>

namespace {

Decimal DecEstoqueGravado(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

} // namespace

class GravacaoEntradaEstoqueTest : public EntradaTeste {
protected:
    void SetUp() override
    {
        EntradaTeste::SetUp();
        RegistrarRotinasPreco();
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        for (const char *sql : {"select f_criar_sequencias_empresa(9830)",
                                "update conf set confusaratualizentrada = 'S', confusaautorizacaocpag = 'N', confusaentradacega = 'N' "
                                "where confempparcod = 9830",
                                "update est set estqtde = 7, estqtdecont = 7, estqtdebloq = 1, estqtdecompra = 0 where estempparcod = 9830"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    void TearDown() override { DefinirLancamentoTitulos(nullptr); }
};

TEST_F(GravacaoEntradaEstoqueTest, ItensMovimentosELinhasDeEstoque)
{
    // 98302 on two items (a box of 10 typed first, then units), 98301 on one, between them
    TLancamentoEntrada l(Empresa, 9834);
    l.Novo();
    l.AplicarOperacao(OpCusto);
    l.DefinirParceiro(Fornecedor);
    l.QueryNF.campo(QStringLiteral("nfnum")).definirValor(777);
    l.QueryNF.campo(QStringLiteral("nfserie")).definirValor(QStringLiteral("1"));
    l.QueryNF.campo(QStringLiteral("nftipofrete")).definirValor(QStringLiteral("C"));
    l.QueryNF.campo(QStringLiteral("nfvl")).definirValor(QVariant::fromValue(DecEstoqueGravado("140")));
    TPainelItemEntrada itensDigitados[] = {ItemEntradaTeste(98302, 98303, "2", "10", "40"), ItemEntradaTeste(98301, 98301, "3", "6", "90"),
                                           ItemEntradaTeste(98302, 98302, "5", "1", "10")};
    for (TPainelItemEntrada &p : itensDigitados) l.IncluirItemPedido(p);
    TServicoGravacaoEntrada s(l);
    s.Conferir = false;
    const int nfcod = s.Gravar();
    ASSERT_GT(nfcod, 0);

    // the items in the typed order, their codes drawn in that order
    auto i = AbrirConsulta(QStringLiteral("select nfiseq, nfiprocod, nfiuvecod, nfiqtde from nfi where nfinfcod = :0 order by nficod"), nfcod);
    const int itens[][3] = {{1, 98302, 98303}, {2, 98301, 98301}, {3, 98302, 98302}};
    for (const auto &esperado : itens) {
        ASSERT_FALSE(i->eof());
        EXPECT_EQ(i->inteiro(QStringLiteral("nfiseq")), esperado[0]);
        EXPECT_EQ(i->inteiro(QStringLiteral("nfiprocod")), esperado[1]);
        EXPECT_EQ(i->inteiro(QStringLiteral("nfiuvecod")), esperado[2]);
        i->proximo();
    }
    EXPECT_TRUE(i->eof());

    // the movements by product and packaging, each with the stock the one before it left
    auto m = AbrirConsulta(QStringLiteral("select estmvprocod, estmvuvecod, estmvqtde, estmvestqtde from estmv "
                                          "where estmvempparcod = 9830 and estmvdoccod = 777 order by estmvcod"));
    const struct {
        int produto, embalagem;
        const char *qtde, *antes;
    } movimentos[] = {{98301, 98301, "3", "7"}, {98302, 98302, "5", "7"}, {98302, 98303, "2", "12"}};
    for (const auto &esperado : movimentos) {
        ASSERT_FALSE(m->eof());
        EXPECT_EQ(m->inteiro(QStringLiteral("estmvprocod")), esperado.produto);
        EXPECT_EQ(m->inteiro(QStringLiteral("estmvuvecod")), esperado.embalagem);
        EXPECT_EQ(m->decimal(QStringLiteral("estmvqtde")), DecEstoqueGravado(esperado.qtde));
        EXPECT_EQ(m->decimal(QStringLiteral("estmvestqtde")), DecEstoqueGravado(esperado.antes));
        m->proximo();
    }
    EXPECT_TRUE(m->eof());

    // the stock rows: what came in blocked, the last entry by the last item of the product
    auto e = AbrirConsulta(QStringLiteral("select estprocod, estqtde, estqtdecont, estqtdebloq, estqtdecompra, estqtdeultentr, estvlnfultentr, "
                                          "estnfultentr, estforparcodultentr, estserieultentr, estdtultentr from est "
                                          "where estempparcod = 9830 and estprocod in (98301, 98302) order by estprocod"));
    const struct {
        int produto;
        const char *qtde, *bloqueado, *ultima, *valorUltima;
    } linhas[] = {{98301, "25", "19", "18", "5"}, {98302, "32", "26", "20", "2"}};
    for (const auto &esperado : linhas) {
        ASSERT_FALSE(e->eof());
        EXPECT_EQ(e->inteiro(QStringLiteral("estprocod")), esperado.produto);
        EXPECT_EQ(e->decimal(QStringLiteral("estqtde")), DecEstoqueGravado(esperado.qtde));
        EXPECT_EQ(e->decimal(QStringLiteral("estqtdecont")), DecEstoqueGravado(esperado.qtde));
        EXPECT_EQ(e->decimal(QStringLiteral("estqtdebloq")), DecEstoqueGravado(esperado.bloqueado));
        EXPECT_EQ(e->decimal(QStringLiteral("estqtdecompra")), Decimal());
        EXPECT_EQ(e->decimal(QStringLiteral("estqtdeultentr")), DecEstoqueGravado(esperado.ultima));
        EXPECT_EQ(e->decimal(QStringLiteral("estvlnfultentr")), DecEstoqueGravado(esperado.valorUltima));
        EXPECT_EQ(e->inteiro(QStringLiteral("estnfultentr")), 777);
        EXPECT_EQ(e->inteiro(QStringLiteral("estforparcodultentr")), Fornecedor);
        EXPECT_EQ(e->texto(QStringLiteral("estserieultentr")).trimmed(), QStringLiteral("1"));
        EXPECT_EQ(e->data(QStringLiteral("estdtultentr")), QDate::currentDate());
        e->proximo();
    }
}
