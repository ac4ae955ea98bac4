// The producer invoice on the demo data, as a newcomer types it: the demo's rural producer,
// the product he sells (not the demo's first) found by its code with its packaging, one
// instalment, the posting under the demo's producer operation, and the stock risen.
#include "EstradaTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "purchasing/orders/produtor/NotaProdutor.h"
#include "purchasing/orders/produtor/ProdutoNotaProdutor.h"

#include <QDate>

namespace {

class NotaProdutorDemonstracaoTest : public EstradaTeste {};

TEST_F(NotaProdutorDemonstracaoTest, ProdutorRuralEntregaOSegundoProduto)
{
    DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
    const int fornecedor = Contar(QStringLiteral("select min(forparcod) from forn where fortforcod = 'PR'"));
    ASSERT_GT(fornecedor, 0);
    const int produto = Contar(QStringLiteral("select min(fpeprocod) from fpe where fpeforparcod = :0 and fpeempparcod = :1"),
                               QVariantList{fornecedor, Empresa});
    ASSERT_GT(produto, 0);
    EXPECT_NE(produto, PrimeiroProduto());
    const ProdutoEncontrado achado = LocalizarProdutoNotaProdutor(QString::number(produto), BuscaProduto::Codigo, Empresa, fornecedor);
    ASSERT_EQ(achado.produto, produto);
    const TEmbalagemProdutoNP emb = CarregarEmbalagemNotaProdutor(Empresa, produto, achado.embalagem);
    ASSERT_GT(emb.mult, Decimal());
    const Decimal antes = Numero(QStringLiteral("select estqtde from est where estempparcod = :0 and estprocod = :1"), {Empresa, produto});

    TServicoNotaProdutor s;
    s.confirmar = [](const QString &) { return true; };
    TNotaProdutor n;
    n.empresa = Empresa;
    n.fornecedor = fornecedor;
    n.operacao = 2750;
    n.emissao = n.saida = QDate::currentDate();
    TItemNotaProdutor i;
    i.produto = produto;
    i.embalagem = achado.embalagem;
    i.unidade = emb.unidade;
    i.mult = emb.mult;
    i.qtde = Decimal(5);
    i.total = i.bcICMS = Decimal(250);
    i.cfop = 1101;
    i.cst = QStringLiteral("000");
    s.GravarItem(n, i);
    TParcelaNotaProdutor p;
    p.numero = 1;
    p.cobranca = PrimeiraCobranca();
    p.valor = Decimal(250);
    p.vencimento = QDate::currentDate().addDays(30);
    s.GravarParcela(n, p, QDate::currentDate());
    s.Postar(n);
    DefinirLancamentoTitulos(nullptr);

    EXPECT_GT(n.numero, 0);
    EXPECT_EQ(Texto(QStringLiteral("select nfsta from nf where nfempparcod = :0 and nfnum = :1 and nfparcod = :2"), QVariantList{Empresa, n.numero, fornecedor}),
              QStringLiteral("NA"));
    const Decimal depois = Numero(QStringLiteral("select estqtde from est where estempparcod = :0 and estprocod = :1"), {Empresa, produto});
    EXPECT_EQ(depois - antes, Decimal(5) * emb.mult);
}

} // namespace
