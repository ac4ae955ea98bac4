// The producer invoice on the demo data, as a newcomer types it: the demo's rural producer,
// the product he sells (not the demo's first) found by its code with its packaging, one
// instalment, the posting under the demo's producer operation, and the stock risen.
#include "EstradaTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "purchasing/orders/produtor/NotaProdutor.h"
#include "purchasing/orders/produtor/FormNFProd.h"
#include "purchasing/orders/produtor/ProdutoNotaProdutor.h"
#include "framework/output/FormImpressoras.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QDate>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Builds a producer invoice in memory, stores its item and its instalment, posts it through
// TServicoNotaProdutor and checks the result in the database. The first case compares the
// invoice's status and the rise in stock; the second loads the posted invoice in its window and
// prints it, which takes the status from NA to IM. Both choose the supplier and the product by the
// smallest code among the demo's rows, and both post through the same helper. The packaging comes
// from one lookup, used for the posting and again for the expected stock.
class NotaProdutorDemonstracaoTest : public EstradaTeste {
protected:
    // The demo's rural producer delivering qtde packagings of the product (found by its code)
    // for total, one instalment, posted under the demo's producer operation.
    static TNotaProdutor PostarNotaDemonstracao(int fornecedor, int produto, int qtde, int total)
    {
        // Installed before the service is used and cleared after Postar, so the titles' posting is
        // in place just for this invoice.
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        // The search takes text as typed, so the code goes in as a string; the result also brings
        // the packaging the item needs.
        const ProdutoEncontrado achado = LocalizarProdutoNotaProdutor(QString::number(produto), BuscaProduto::Codigo, Empresa, fornecedor);
        EXPECT_EQ(achado.produto, produto);
        const TEmbalagemProdutoNP emb = CarregarEmbalagemNotaProdutor(Empresa, produto, achado.embalagem);
        // A multiple of zero would make the expected rise in stock zero too, and the first case
        // would then pass on an invoice that moved nothing.
        EXPECT_GT(emb.mult, Decimal());
        TServicoNotaProdutor s;
        // Answers yes to the service's questions in place of a dialog.
        s.confirmar = [](const QString &) { return true; };
        TNotaProdutor n;
        n.empresa = Empresa;
        n.fornecedor = fornecedor;
        // The same operation whose layout the printing case looks up, so a change here must be
        // made there too.
        n.operacao = 2750;
        n.emissao = n.saida = QDate::currentDate();
        TItemNotaProdutor i;
        i.produto = produto;
        i.embalagem = achado.embalagem;
        i.unidade = emb.unidade;
        i.mult = emb.mult;
        i.qtde = Decimal(qtde);
        // The value of the whole line, not of one packaging: 5 packagings for 250 are 50 each. The
        // ICMS base is the full total.
        i.total = i.bcICMS = Decimal(total);
        i.cfop = 1101;
        i.cst = QStringLiteral("000");
        // The same note goes through the item, the instalment and the posting; its number is not
        // set here, and the cases read it from the returned note.
        s.GravarItem(n, i);
        TParcelaNotaProdutor p;
        p.numero = 1;
        p.cobranca = PrimeiraCobranca();
        // The one instalment carries the whole total, so the instalments add up to the invoice.
        p.valor = Decimal(total);
        p.vencimento = QDate::currentDate().addDays(30);
        s.GravarParcela(n, p, QDate::currentDate());
        s.Postar(n);
        DefinirLancamentoTitulos(nullptr);
        return n;
    }
    // How many stock units one packaging counts for, found as the posting finds it; with a
    // multiple of 12, 5 packagings are 60 units.
    static Decimal Multiplo(int fornecedor, int produto)
    {
        const ProdutoEncontrado achado = LocalizarProdutoNotaProdutor(QString::number(produto), BuscaProduto::Codigo, Empresa, fornecedor);
        return CarregarEmbalagemNotaProdutor(Empresa, produto, achado.embalagem).mult;
    }
};

TEST_F(NotaProdutorDemonstracaoTest, ProdutorRuralEntregaOSegundoProduto)
{
    const int fornecedor = Contar(QStringLiteral("select min(forparcod) from forn where fortforcod = 'PR'"));
    ASSERT_GT(fornecedor, 0);
    const int produto = Contar(QStringLiteral("select min(fpeprocod) from fpe where fpeforparcod = :0 and fpeempparcod = :1"),
                               QVariantList{fornecedor, Empresa});
    ASSERT_GT(produto, 0);
    // A product other than the first shows that the search went by the code asked.
    EXPECT_NE(produto, PrimeiroProduto());
    // Read before the posting because just the difference is compared; the case then does not
    // depend on the demo's opening stock.
    const Decimal antes = Numero(QStringLiteral("select estqtde from est where estempparcod = :0 and estprocod = :1"), {Empresa, produto});
    const TNotaProdutor n = PostarNotaDemonstracao(fornecedor, produto, 5, 250);

    EXPECT_GT(n.numero, 0);
    EXPECT_EQ(Texto(QStringLiteral("select nfsta from nf where nfempparcod = :0 and nfnum = :1 and nfparcod = :2"), QVariantList{Empresa, n.numero, fornecedor}),
              QStringLiteral("NA"));
    const Decimal depois = Numero(QStringLiteral("select estqtde from est where estempparcod = :0 and estprocod = :1"), {Empresa, produto});
    EXPECT_EQ(depois - antes, Decimal(5) * Multiplo(fornecedor, produto));
}

// The producer invoice printed from its window: the printer chosen, the invoice printed in the
// layout of the demo's producer operation (a recording procedure stands for it here) and
// marked, and the count said.
TEST_F(NotaProdutorDemonstracaoTest, JanelaImprimeANotaEDizAContagem)
{
    const int fornecedor = Contar(QStringLiteral("select min(forparcod) from forn where fortforcod = 'PR'"));
    const int produto = Contar(QStringLiteral("select min(fpeprocod) from fpe where fpeforparcod = :0 and fpeempparcod = :1"),
                               QVariantList{fornecedor, Empresa});
    ASSERT_GT(produto, 0);
    const TNotaProdutor n = PostarNotaDemonstracao(fornecedor, produto, 2, 100);
    ASSERT_GT(n.numero, 0);
    // The window loads by supplier, number and series, while the printing procedure receives the
    // internal code, so both columns are needed.
    const QVariantList nota = SelecionarValor(QStringLiteral("select nfcod, nfserie from nf where nfempparcod = :0 and nfnum = :1 and nfparcod = :2"),
                                              QVariantList{Empresa, n.numero, fornecedor})
                                  .toList();
    const int layout = Contar(QStringLiteral("select eollaycod from eol where eolempparcod = :0 and eolopnfcod = 2750"), Empresa);

    // The regular layouts go in first, so that the recording procedure registered next is the one
    // left under this layout's number.
    RegistrarLayoutsNotaFiscal();
    QList<int> impressas;
    RegistrarNotaFiscalTexto(layout, [&impressas](int, const QList<int> &notas, const QString &) {
        impressas += notas;
        return true;
    });
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    QPointer<TFormNFProd> f = new TFormNFProd;
    f->show();
    f->Carregar(fornecedor, n.numero, ValorTexto(nota.value(1)));
    ASSERT_TRUE(f->tbImprimir->isEnabled());
    // The answers are queued before the click, in the order the dialogs come: the printer choice,
    // then the message with the count.
    r.responderCom([](QWidget *d) {
        auto *escolha = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(escolha, nullptr);
        escolha->CheckArq->setChecked(true);
        QTest::mouseClick(escolha->BotaoOK, Qt::LeftButton);
    });
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(f->tbImprimir, Qt::LeftButton);
    // The recording procedure refers to a local list, so it is taken out before the case ends and
    // the regular layouts are registered again.
    RegistrarNotaFiscalTexto(layout, nullptr);
    RegistrarLayoutsNotaFiscal();
    // Compares the whole list, so a second print of the same invoice fails as well as a wrong one.
    EXPECT_EQ(impressas, QList<int>{ValorInteiro(nota.value(0))});
    EXPECT_TRUE(r.textos().join(u'|').contains(QStringLiteral("Foi impressa uma"))) << r.textos().join(u'|').toStdString();
    EXPECT_EQ(Texto(QStringLiteral("select nfsta from nf where nfcod = :0"), ValorInteiro(nota.value(0))), QStringLiteral("IM"));
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
    // With no unexpected dialog and no answer left over, exactly the two queued dialogs came up.
    EXPECT_EQ(r.pendentes(), 0);
    // The pointer becomes null if the window has already been destroyed.
    if (f) f->close();
}

} // namespace
