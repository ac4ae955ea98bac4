// A purchase order typed in its window by keys and clicks, then found in "Entrada Pedido de
// Compra": the demo's first supplier under the purchase with order (Return in his code keeps
// it) and the 28/35/42 plan, two products of his from the suggestion, each through "Incluir Item
// no Pedido" (within the screen, Return on its focused "Incluir"), saved with its number shown;
// then the order in the entry's list with its items at the order's prices, received there by
// keys: "Qtde. Entrada" typed in the grid, the invoice's number, series and issue date typed,
// "Calcular Nota" and "Gravar" clicked; the stock of both products rises by the units received
// and the order is invoiced ("FT").
#include "EstradaTeste.h"

#include "framework/search/FormPesquisa.h"
#include "framework/text/TextoParaValor.h"
#include "purchasing/entry/FormNFPedCompra.h"
#include "purchasing/orders/FormPedCompra.h"
#include "purchasing/orders/FormPedCompraIncluiPCI.h"
#include "shell/DespachoRotinas.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

class PedidoCompraPorTeclasTest : public EstradaTeste {
protected:
    static void DigitarTeclasPC(QLineEdit *e, const QString &texto)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        if (!e->inputMask().isEmpty()) QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, texto);
    }
    static void TabTeclasPC()
    {
        if (QWidget *foco = QApplication::focusWidget()) QTest::keyClick(foco, Qt::Key_Tab);
    }
    static void AbaTeclasPC(QTabWidget *t, const QString &titulo)
    {
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == titulo) QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
        ASSERT_EQ(t->tabText(t->currentIndex()), titulo);
    }
    // The grid, or the editor of one of its cells, holds the window's keyboard (a message
    // closed offscreen may leave no window active until the next key).
    static bool focoNaGradePC(QTableWidget *g)
    {
        QWidget *f = g->window()->focusWidget();
        return f && (f == g || g->isAncestorOf(f));
    }
    // A click on the cell of the grid's row whose column holds the text.
    static int ClicarLinhaTeclasPC(QTableWidget *g, int coluna, const QString &texto) { return ClicarLinhaDaGrade(g, coluna, texto); }
};

TEST_F(PedidoCompraPorTeclasTest, PedidoDigitadoERecebidoPelaEntradaDoPedido)
{
    const int fornecedor = Contar(QStringLiteral("select min(forparcod) from forn join par on parcod = forparcod where fortforcod = 'RE' "
                                                 "and coalesce(parsit, 'A') <> 'I'"));
    const QList<int> produtos = InteirosDaConsulta(
        QStringLiteral("select f.fpeprocod from fpe f join est e on e.estprocod = f.fpeprocod and e.estempparcod = f.fpeempparcod "
                       "where f.fpeforparcod = :0 and f.fpeempparcod = 1 order by f.fpeprocod limit 2"),
        fornecedor, QStringLiteral("fpeprocod"));
    ASSERT_EQ(produtos.size(), 2);
    const int plano = Contar(QStringLiteral("select min(plpgcod) from plpg where plpgcondicao = '28;35;42' and plpgdisp = 'S'"));
    ASSERT_GT(plano, 0);
    auto &r = RespondedorDialogos::instancia();

    // ---- the order, typed
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formpedcompra")));
    auto *pc = JanelaDaClasse<TFormPedCompra>();
    ASSERT_NE(pc, nullptr);
    AtivarJanela(pc);
    const QRect tela = pc->screen()->availableGeometry();
    EXPECT_TRUE(tela.contains(pc->frameGeometry())) << pc->frameGeometry().height() << " > " << tela.height();
    QTest::mouseClick(pc->tbNovo, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), pc->EditOpnfCod);
    QTest::keyClicks(pc->EditOpnfCod, QStringLiteral("1910"));
    TabTeclasPC();
    EXPECT_FALSE(pc->EditOpnfDes->text().isEmpty());
    DigitarTeclasPC(pc->EditForCod, QString::number(fornecedor));
    // Return in the supplier: his defaults, no list, the supplier stays
    QTest::keyClick(pc->EditForCod, Qt::Key_Return);
    EXPECT_EQ(r.textos().size(), 0) << r.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(pc->EditForCod->text(), QString::number(fornecedor));
    EXPECT_FALSE(pc->EditForDes->text().isEmpty());
    EXPECT_EQ(pc->EditOpnfCod->text(), QStringLiteral("1910"));
    DigitarTeclasPC(pc->EditPlpgCod, QString::number(plano));
    TabTeclasPC();
    EXPECT_FALSE(pc->EditPlpgDes->text().isEmpty());
    if (pc->EditTcCod->text().isEmpty()) {
        DigitarTeclasPC(pc->EditTcCod, QString::number(PrimeiraCobranca()));
        TabTeclasPC();
    }
    AbaTeclasPC(pc->PageControl, QStringLiteral("Itens/Busca"));
    QTest::mouseClick(pc->bbSelPro, Qt::LeftButton);
    const int colunaCodigo = 1;
    for (int p : produtos) {
        SCOPED_TRACE(p);
        ASSERT_GE(ClicarLinhaTeclasPC(pc->GridSugestao, colunaCodigo, QString::number(p)), 0);
        bool cabe = false;
        r.responderCom([&cabe](QWidget *w) {
            auto *d = qobject_cast<TFormPedCompraIncluiPCI *>(w);
            ASSERT_NE(d, nullptr);
            const QRect area = d->screen()->availableGeometry();
            cabe = area.contains(d->frameGeometry()) && d->bbIncluirItem->isVisible();
            QApplication::setActiveWindow(d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            EXPECT_EQ(d->focusWidget(), d->EditVlEmbalagem);
            d->EditVlEmbalagem->setFocus();
            QTest::keyClick(d->EditVlEmbalagem, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->EditVlEmbalagem, QStringLiteral("120,00"));
            QTest::keyClick(d->EditVlEmbalagem, Qt::Key_Tab);
            QTest::mouseClick(d->EditQtde, Qt::LeftButton);
            QTest::keyClicks(d->EditQtde, QStringLiteral("7"));
            // Tab to "Incluir" and Return on it
            for (int k = 0; k < 40 && QApplication::focusWidget() && QApplication::focusWidget() != d->bbIncluirItem
                            && QApplication::focusWidget() != d->bbCancelar;
                 ++k)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), d->bbIncluirItem);
            QTest::keyClick(d->bbIncluirItem, Qt::Key_Return);
            EXPECT_FALSE(d->isVisible());
            if (d->isVisible()) d->reject();
        });
        QTest::keyClick(pc->GridSugestao, Qt::Key_Return);
        EXPECT_TRUE(cabe);
    }
    ASSERT_EQ(pc->GridItens->rowCount(), 2) << r.textos().join(QStringLiteral(" | ")).toStdString();
    // no representative, and the save's question
    r.responder(QStringLiteral("Não"));
    r.responder(QStringLiteral("Sim"));
    QTest::mouseClick(pc->tbGravar, Qt::LeftButton);
    const int pedido = Contar(QStringLiteral("select max(pccod) from pc where pcforparcod = :0 and pcsta = 'AA' and pcempparcod = 1"), fornecedor);
    ASSERT_GT(pedido, 0) << r.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(pc->Estado(), TFormPedCompra::Consulta);
    EXPECT_EQ(pc->EditPcCod->text(), QString::number(pedido));
    pc->close();

    // ---- received against the order
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formnfpedcompra")));
    auto *nf = JanelaDaClasse<TFormNFPedCompra>();
    ASSERT_NE(nf, nullptr);
    AtivarJanela(nf);
    r.responderCom([pedido](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p);
        auto *v = p->findChild<QTableView *>();
        ASSERT_TRUE(v);
        for (int i = 0; i < v->model()->rowCount(); ++i)
            if (v->model()->index(i, 0).data().toInt() == pedido) v->setCurrentIndex(v->model()->index(i, 0));
        QTest::keyClick(v, Qt::Key_Return);
    });
    QTest::mouseClick(nf->tbNovo, Qt::LeftButton);
    ASSERT_EQ(nf->EditPed->text(), QString::number(pedido));
    ASSERT_EQ(nf->DBGridItensPedido->rowCount(), 2);
    AbaTeclasPC(nf->PageControl, QStringLiteral("Itens do Pedido"));
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE(l);
        // the price of the order's line
        EXPECT_EQ(nf->DBGridItensPedido->item(l, 4)->text(), QStringLiteral("840,00"));
        // the product's description, as the order's packaging names it
        EXPECT_FALSE(nf->DBGridItensPedido->item(l, 2)->text().trimmed().isEmpty());
    }

    // ---- the arriving quantities typed in "Qtde. Entrada", the header, Calcular Nota, Gravar
    Usuario u(nf);
    const Decimal estoqueAntes[] = {Estoque(produtos[0]).quantidade, Estoque(produtos[1]).quantidade};
    const QString chegam[] = {QStringLiteral("5"), QStringLiteral("7")};
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE(l);
        ASSERT_TRUE(u.clicarCelula(QStringLiteral("DBGridItensPedido"), l, 7));
        ASSERT_TRUE(focoNaGradePC(nf->DBGridItensPedido)) << "the click leaves the focus in the grid's cell";
        if (l == 0) {
            // more than ordered: refused, and the keys go on in the same cell
            u.responder(QStringLiteral("OK"));
            u.digitar(QStringLiteral("9"));
            u.enter();
            EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A Qtde de Entrada não pode ser maior do que a Qtde pedida."))) << Usuario::dialogos().toStdString();
            EXPECT_EQ(u.celula(QStringLiteral("DBGridItensPedido"), l, 7), QStringLiteral("0,00"));
            EXPECT_TRUE(focoNaGradePC(nf->DBGridItensPedido)) << Usuario::nomeFoco().toStdString();
            EXPECT_EQ(nf->DBGridItensPedido->currentRow(), l);
            EXPECT_EQ(nf->DBGridItensPedido->currentColumn(), 7);
        }
        u.digitar(chegam[l]);
        u.enter();
        EXPECT_EQ(u.celula(QStringLiteral("DBGridItensPedido"), l, QStringLiteral("Qtde. Entrada")), chegam[l] + QStringLiteral(",00"));
    }
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    ASSERT_TRUE(u.clicar(QStringLiteral("Cabeçalho da Nota")));
    ASSERT_TRUE(u.preencher(QStringLiteral("DBEdit_nfnum"), QStringLiteral("770123")));
    ASSERT_TRUE(u.preencher(QStringLiteral("DBEdit_nfserie"), QStringLiteral("1")));
    ASSERT_TRUE(u.focar(QStringLiteral("DBEdit_nfdemi")));
    u.tecla(Qt::Key_Home);
    u.digitar(hoje.toString(QStringLiteral("ddMMyyyy")));
    u.tab();
    EXPECT_EQ(u.texto(QStringLiteral("DBEdit_nfdsai")), hoje.toString(QStringLiteral("dd/MM/yyyy"))) << "the departure takes the issue date";
    // back to the order's items: a header edit left, the grid keeps what was typed
    ASSERT_TRUE(u.clicar(QStringLiteral("Itens do Pedido")));
    ASSERT_TRUE(u.clicarCelula(QStringLiteral("DBGridItensPedido"), 0, 7));
    EXPECT_TRUE(focoNaGradePC(nf->DBGridItensPedido)) << Usuario::nomeFoco().toStdString();
    EXPECT_EQ(u.celula(QStringLiteral("DBGridItensPedido"), 0, 7), QStringLiteral("5,00"));
    EXPECT_FALSE(u.habilitado(QStringLiteral("tbGravar")));
    const qsizetype dialogosAntes = r.textos().size();
    ASSERT_TRUE(u.clicar(QStringLiteral("Calcular Nota")));
    EXPECT_EQ(r.textos().size(), dialogosAntes) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(u.clicar(QStringLiteral("Itens da Nota")));
    ASSERT_EQ(u.linhas(QStringLiteral("DBGrid2")), 2);
    EXPECT_EQ(u.celula(QStringLiteral("DBGrid2"), 0, QStringLiteral("Total")), QStringLiteral("600,00"));
    EXPECT_EQ(u.celula(QStringLiteral("DBGrid2"), 1, QStringLiteral("Total")), QStringLiteral("840,00"));
    EXPECT_FALSE(u.celula(QStringLiteral("DBGrid2"), 0, QStringLiteral("Descrição")).trimmed().isEmpty());
    // the 28/35/42 plan's three instalments, scaled to the invoice
    ASSERT_TRUE(u.clicar(QStringLiteral("Pagamento")));
    ASSERT_EQ(u.linhas(QStringLiteral("DBGridCP")), 3);
    Decimal parcelas;
    for (int l = 0; l < 3; ++l) parcelas += TextoParaValor(u.celula(QStringLiteral("DBGridCP"), l, QStringLiteral("Valor")));
    EXPECT_EQ(parcelas, Decimal(1440));
    EXPECT_EQ(u.celula(QStringLiteral("DBGridCP"), 0, QStringLiteral("Vencimento")), hoje.addDays(28).toString(QStringLiteral("dd/MM/yyyy")));
    ASSERT_TRUE(u.habilitado(QStringLiteral("tbGravar")));
    ASSERT_TRUE(u.clicar(QStringLiteral("tbGravar")));
    EXPECT_EQ(r.textos().size(), dialogosAntes) << Usuario::dialogos().toStdString();

    // ---- what the database holds: the invoice, the stock raised by the units, the order invoiced
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 770123 and nfserie = '1' and nfparcod = :0 and nfempparcod = 1"), fornecedor), 1);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(produtos[k]);
        const Decimal mult = Numero(QStringLiteral("select pciuvemult from pci where pcipccod = :0 and pciprocod = :1"), {pedido, produtos[k]});
        EXPECT_EQ(Estoque(produtos[k]).quantidade - estoqueAntes[k], TextoParaValor(chegam[k]) * mult);
    }
    EXPECT_EQ(Texto(QStringLiteral("select pcsta from pc where pccod = :0 and pcempparcod = 1"), pedido), QStringLiteral("FT"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                    "where cprdocnum = 770123 and cprparcod = :0"),
                     fornecedor),
              3);
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(QStringLiteral(" | ")).toStdString();
}

} // namespace
