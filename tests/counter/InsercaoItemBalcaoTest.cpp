// The item insert dialog of the counter product search: the quantity-discount band of the
// typed quantity, the final value with ST, the photo, Esc and "Incluir" through the counter
// order window's IncluirItem.
#include "BalcaoBuscaTeste.h"

#include "counter/AberturaBuscaBalcao.h"
#include "counter/FormPVBalcao.h"
#include "counter/FormPVBalcaoBuscaProInsert.h"
#include "counter/InsercaoItemBalcao.h"
#include "support/RespondedorDialogos.h"
#include "support/DireitosTeste.h"

#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the insert dialog over a real order window and database rows, with its controls set or
// typed into as a user would. A typed quantity picks a discount band, which sets the sale price
// and, with ST, the final value; confirming hands a TInsercaoItemBalcao to the callback given to
// the constructor, and in the inclusion test that callback passes it to the order window. The
// tests that load item data first need an order header in the window. The last test uses a bare
// context and checks the photo flag and the order of the tax warnings.
class InsercaoItemBalcaoTest : public BalcaoBuscaTeste {
protected:
    // Runs before each test, so the inserts ignore rows that already exist. The dates are relative
    // to current_date, which keeps the band in force on whatever day the tests run. Quantities 3
    // to 9 and those above 20 fall in no band.
    void SetUp() override
    {
        BalcaoBuscaTeste::SetUp();
        EmpresaAtual = 14600;
        // bands of 14601: 2 to 2 at 1 %, 10 to 20 at 5 %
        ExecutarTodos({QStringLiteral("insert into descqtde (dqcod, dqdes, dqprocod, dquvecod, dqdtini, dqdtfim) values "
                                      "(14601, 'FAIXAS ARROZ', 14601, 146011, current_date - 1, current_date + 30) on conflict do nothing"),
                       QStringLiteral("insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa) values (14601, 2, 2, 1), (14601, 10, 20, 5) "
                                      "on conflict do nothing")});
    }

    // "&Novo" and the header of a counter order in the window.
    static void cabecalho(TFormPVBalcao &janela)
    {
        janela.tbNovoClick();
        janela.EditRca->setText(QStringLiteral("14620"));
        janela.EditCliente->setText(QStringLiteral("14610"));
        janela.EditOperacao->setText(QStringLiteral("14650"));
        janela.EditPlano->setText(QStringLiteral("14640"));
        janela.EditCobranca->setText(QStringLiteral("14630"));
        // A failed ASSERT leaves only this helper, not the test that called it, so callers check
        // HasFatalFailure() before going on.
        ASSERT_TRUE(janela.CarregarCliente());
    }

    static TLinhaBuscaPro arroz(const QString &foto = {})
    {
        TLinhaBuscaPro l;
        l.procod = 14601;
        l.uvecod = 146011;
        l.prodes = QStringLiteral("ARROZ TIPO 1 5KG");
        l.uvedes = QStringLiteral("FARDO");
        l.uveun = QStringLiteral("FD");
        l.proembmaster = 6;
        l.proarqfoto = foto;
        return l;
    }

    // Sends real key events, so the dialog reacts after each character: "10" passes through "1"
    // before it is complete.
    static void quantidade(TFormPVBalcaoBuscaProInsert &d, const QString &texto)
    {
        d.EditQtde->clear();
        QTest::keyClicks(d.EditQtde, texto);
    }
};

TEST_F(InsercaoItemBalcaoTest, FaixaDaQuantidadeEValorFinalComST)
{
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    cabecalho(janela);
    if (HasFatalFailure()) return;
    TFormPVBalcaoBuscaProInsert d(janela.contexto(), arroz(), [](const TInsercaoItemBalcao &) {});
    d.CarregarDadosDoItem();
    EXPECT_EQ(d.EditVlProduto->text(), QStringLiteral("20,0000"));
    EXPECT_EQ(d.EditQtde->text(), QStringLiteral("1"));
    EXPECT_EQ(d.EditEstoqueGerencial->text(), QStringLiteral("10"));
    EXPECT_EQ(d.EditEstoqueContabil->text(), QStringLiteral("7"));
    EXPECT_EQ(d.EditVlUnit->text(), QStringLiteral("4,0000"));
    EXPECT_TRUE(d.bbDescQtde->isEnabled());

    struct Caso { const char *qtde; const char *perc; const char *venda; const char *faixa; };
    // The cases share one dialog, so their order matters: 9 comes after 10 to show that the
    // earlier band and discount are cleared, and 20 stays last because the ST and final value
    // below are those of 20 units.
    const Caso casos[] = {
        {"10", "5,0000", "19,0000", "14601"},
        {"9", "0,00", "20,0000", ""},        // out of every band: the product price again
        {"2,5", "1,0000", "19,8000", "14601"},   // counts as 2
        {"20", "5,0000", "19,0000", "14601"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.qtde);
        quantidade(d, QString::fromLatin1(c.qtde));
        EXPECT_EQ(d.EditPercDescAplicado->text(), QString::fromLatin1(c.perc));
        EXPECT_EQ(d.EditVlVenda->text(), QString::fromLatin1(c.venda));
        EXPECT_EQ(d.EditDescQtdeCod->text(), QString::fromLatin1(c.faixa));
    }
    // 20 x 19,00 = 380,00; ST: 380 x 1,4 x 18 % - 380 x 18 % = 27,36
    const Decimal st = ValorDecimal(SelecionarValor(QStringLiteral("select frrstvlst from f_retornar_st(14600, 14600, 14601, 380)")));
    EXPECT_EQ(st, Decimal::deTexto(u"27.36"));
    // 380,00 of goods plus 27,36 of ST, shown with four decimals.
    EXPECT_EQ(d.EditPviVlFinal->text(), QStringLiteral("407,3600"));
    EXPECT_EQ(d.dados().st, st);
    // a sale price typed: the applied discount follows when it is left
    d.EditVlVenda->setText(QStringLiteral("18"));
    // setText does not emit editingFinished, so the signal is raised by hand. From 20 down to 18
    // is 2 / 20 = 10 %.
    emit d.EditVlVenda->editingFinished();
    EXPECT_EQ(d.EditPercDescAplicado->text(), QStringLiteral("10,0000"));
    janela.Desistir(false);
}

TEST_F(InsercaoItemBalcaoTest, EscNaoIncluiEEnterIncluiPeloPedido)
{
    // The responder is shared between tests; clearing it makes the count of unexpected dialogs
    // below belong to this test alone.
    RespondedorDialogos::instancia().limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    cabecalho(janela);
    if (HasFatalFailure()) return;
    const int pedido = janela.contexto().pedido;
    {
        // The callback here really inserts, so the zero count after Esc shows that it was not run,
        // rather than that it had nothing to do.
        TFormPVBalcaoBuscaProInsert d(janela.contexto(), arroz(), [&](const TInsercaoItemBalcao &i) { IncluirItemJanelaBalcao(janela, i); });
        d.CarregarDadosDoItem();
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_EQ(d.result(), int(QDialog::Rejected));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 0);

    TFormPVBalcaoBuscaProInsert d(janela.contexto(), arroz(), [&](const TInsercaoItemBalcao &i) { IncluirItemJanelaBalcao(janela, i); });
    d.CarregarDadosDoItem();
    quantidade(d, QStringLiteral("10"));
    QTest::keyClick(d.EditQtde, Qt::Key_Return);
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    auto q = AbrirConsulta(QStringLiteral("select pviqtde, pvivlven from pvi where pvipvcod = :0"), pedido);
    ASSERT_EQ(q->quantidadeLinhas(), 1);
    EXPECT_EQ(q->decimal(QStringLiteral("pviqtde")), Decimal(10));
    // The product price of 20 less the 5 % of the 10 to 20 band, so the discounted price is what
    // reaches the order.
    EXPECT_EQ(q->decimal(QStringLiteral("pvivlven")), Decimal(19));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);

    // a refusal of IncluirItem is shown by the order window, and the dialog closes all the same
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    TFormPVBalcaoBuscaProInsert caro(janela.contexto(), arroz(), [&](const TInsercaoItemBalcao &i) { IncluirItemJanelaBalcao(janela, i); });
    caro.CarregarDadosDoItem();
    caro.EditVlVenda->setText(QStringLiteral("0"));
    // The refusal message is answered while this call runs, which is why the "OK" is queued
    // beforehand.
    caro.Button1Click();
    EXPECT_EQ(caro.result(), int(QDialog::Accepted));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Informe o valor ou o desconto do produto.")))
        << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
    // Still the single row of the earlier inclusion: the refused item added nothing.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 1);
    janela.Desistir(false);
}

TEST_F(InsercaoItemBalcaoTest, FotoOuPlaceholderEAvisosDeTributacao)
{
    QTemporaryDir dir;
    const QString foto = dir.filePath(QStringLiteral("arroz.jpg"));
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    // Without a written JPG the first photo check would fail for a reason unrelated to the dialog,
    // so the test stops here.
    ASSERT_TRUE(img.save(foto, "JPG"));
    TContextoItemPedido ctx;
    TFormPVBalcaoBuscaProInsert d(ctx, arroz(foto), [](const TInsercaoItemBalcao &) {});
    d.ExibirFotoProduto(foto);
    EXPECT_TRUE(d.fotoCarregada());
    // Follows a successful load on purpose: a missing file must reset the flag, not leave the
    // previous photo's state.
    d.ExibirFotoProduto(dir.filePath(QStringLiteral("nao-existe.jpg")));
    EXPECT_FALSE(d.fotoCarregada());
    d.ExibirFotoProduto(QString());
    EXPECT_FALSE(d.fotoCarregada());

    // The flags are switched on one at a time, so each step shows the next warning in priority:
    // state tax, federal tax, NCM. At the first step all three are lacking, yet only the state one
    // is reported.
    TInsercaoItemBalcao i;
    i.linha.tribEstadual = false;
    i.linha.ufCliente = QStringLiteral("SP");
    i.linha.ncm = QStringLiteral("10063021");
    EXPECT_EQ(AvisoTributacaoItem(i), QStringLiteral("Produto sem Tributação ICMS.\r\nEstado :SP\r\nNCM:    10063021"));
    i.linha.tribEstadual = true;
    EXPECT_EQ(AvisoTributacaoItem(i), QStringLiteral("Produto sem Tributação Federal."));
    i.linha.tribFederal = true;
    // The ncm text is filled in at this point; the warning depends on temNcm, not on that text.
    EXPECT_EQ(AvisoTributacaoItem(i), QStringLiteral("Produto sem NCM."));
    i.linha.temNcm = true;
    EXPECT_TRUE(AvisoTributacaoItem(i).isEmpty());
}

} // namespace
