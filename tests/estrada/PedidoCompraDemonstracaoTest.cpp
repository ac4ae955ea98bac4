// The demo database has an open purchase order to try, with items, instalments adding to its
// value and its quantity on order in the stock rows.
#include "EstradaTeste.h"

#include "purchasing/orders/FormPedCompra.h"
#include "purchasing/orders/FormPedCompraIncluiPCI.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Adds no state or set-up of its own; the fixture gives these tests their own suite name on top of
// EstradaTeste.
class PedidoCompraDemonstracaoTest : public EstradaTeste {};

TEST_F(PedidoCompraDemonstracaoTest, PedidoEmAbertoComItensEParcelas)
{
    // The order is found by its status and exact remark, so a change to either in the demo data
    // stops the test at the assertion below.
    const int pedido = Contar(QStringLiteral("select min(pccod) from pc where pcsta = 'AA' and pcobs = 'Pedido de demonstração.'"));
    ASSERT_GT(pedido, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pci where pcipccod = :0"), pedido), 2);
    // A sum over no rows is null and equals nothing, so an order without instalments fails here
    // too.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pc where pccod = :0 and pcvltotal > 0 "
                                    "and pcvltotal = (select sum(pcpgvl) from pcpg where pcpgpccod = pccod)"),
                     pedido),
              1);
    // Ordered units are packages times units per package: 2 packages of 12 need at least 24 on
    // order. The test is "at least" because the stock row belongs to the product, not to one
    // order.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pci join est on estempparcod = pcipcempparcod and estprocod = pciprocod "
                                    "where pcipccod = :0 and estqtdecompra >= pciqtde * pcimultentr"),
                     pedido),
              2);
}

// A new user's first purchase order: the first supplier and entry operation, the supplier's
// plan and charge type, the first product the suggestion lists, saved with its instalments.
TEST_F(PedidoCompraDemonstracaoTest, NovoPedidoAoPrimeiroFornecedor)
{
    DarDireitos(UsuarioLogado, QStringLiteral("formpedcompra"), true, true, true);
    // A null parsit counts as active.
    const int fornecedor = Contar(QStringLiteral("select min(forparcod) from forn join par on parcod = forparcod "
                                                 "where fortforcod in ('RE', 'SE', 'CO') and coalesce(parsit, 'A') <> 'I'"));
    const int operacao = Contar(QStringLiteral("select min(opnfcod) from opnf where opnfnat = 'E' and opnftopnfcod = 'CO' "
                                               "and coalesce(opnfsit, '') <> 'I'"));
    ASSERT_GT(fornecedor, 0);
    ASSERT_GT(operacao, 0);
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormPedCompra;
    f->definirChaveMenu(QStringLiteral("formpedcompra"));
    f->show();
    f->Novo();
    f->EditOpnfCod->setText(QString::number(operacao));
    f->EditForCod->setText(QString::number(fornecedor));
    // setText does not emit editingFinished, so the step that leaving the field would run is
    // called by hand.
    f->SairFornecedor();
    EXPECT_FALSE(f->EditForDes->text().isEmpty());
    EXPECT_FALSE(f->EditPlpgCod->text().isEmpty());
    EXPECT_FALSE(f->EditTcCod->text().isEmpty());
    f->PageControl->setCurrentIndex(TFormPedCompra::PgItensBusca);
    f->SelecionarSugestao();
    // Row 0 is added below, so an empty suggestion has to stop the test here.
    ASSERT_FALSE(f->Sugestao().isEmpty());
    // Queued before the call that opens the dialog. A failed ASSERT inside only leaves the lambda;
    // the item count checked afterwards stops the test itself.
    r.responderCom([](QWidget *w) {
        auto *d = qobject_cast<TFormPedCompraIncluiPCI *>(w);
        ASSERT_NE(d, nullptr);
        d->EditVlEmbalagem->setText(QStringLiteral("24,00"));
        // setText clears the modified flag, so it is set again after the text, as typing would
        // leave it.
        d->EditVlEmbalagem->setModified(true);
        d->SairValorEmbalagem();
        d->EditQtde->setText(QStringLiteral("2"));
        d->QuantidadeDigitada();
        d->bbIncluirItem->click();
    });
    f->AdicionarProdutoSugestao(0);
    ASSERT_EQ(f->DM->Pedido.itens.size(), 1);
    // no representative: go on; the save's question; the supplier's minimum order: go on
    for (const char *resposta : {"Não", "Sim", "Sim"}) r.responder(QString::fromUtf8(resposta));
    ASSERT_TRUE(f->Gravar()) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("valor mínimo para pedido"))) << r.ultimoTexto().toStdString();
    const int pedido = f->DM->Pedido.codigo;
    // 2 packages at 24,00 give the 48.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pc where pccod = :0 and pcsta = 'AA' and pcvltotal = 48"), pedido), 1);
    // Instalments also cover the IPI, which pcvltotal leaves out: with 4.80 of it they would have
    // to sum to 52.80.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pc where pccod = :0 and pcvltotal + pcvlipi = (select sum(pcpgvl) from pcpg where pcpgpccod = pccod)"),
                     pedido),
              1);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from pcpg where pcpgpccod = :0"), pedido), 0);
}

} // namespace
