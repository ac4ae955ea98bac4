// Purchases, transfers, prices and production on the demo, walked by keys and clicks as a new
// user walks them: a branch transfer that moves the physical stock and waits blocked at the
// receiving branch until its entry update releases it.
#include "EstradaTeste.h"

#include "framework/search/FormPesquisa.h"
#include "framework/text/TextoParaValor.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/Consulta.h"
#include "pricing/formation/SimulacaoPreco.h"
#include "pricing/queries/ConsultasPreco.h"
#include "desk/FormPVCB.h"
#include "production/baskets/window/FormBuscaOrdemCesta.h"
#include "production/baskets/window/FormCestaEP.h"
#include "production/baskets/window/FormCestaOP.h"
#include "purchasing/entry/FormAtuEntr.h"
#include "stock/adjustments/FormAjusteEst.h"
#include "purchasing/entry/FormNF.h"
#include "purchasing/entry/LancamentoEntrada.h"
#include "purchasing/entry/FormNFPedCompra.h"
#include "purchasing/orders/FormPedCompra.h"
#include "purchasing/orders/FormPedCompraIncluiPCI.h"
#include "shell/DespachoRotinas.h"
#include "stock/transfers/FormTransfEstoque.h"
#include "support/JanelaTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QHeaderView>
#include <QComboBox>
#include <QDate>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Checks stock, purchasing, pricing and basket windows by working them as a user would and then
// comparing the database with what was shown. Except for the plan columns, which are tested on
// queries alone, each test opens a window by its routine key, fetches it by class and drives it
// with keys and clicks. Answers to dialogs go into the shared responder's queue before the action
// that opens them, in the order the dialogs appear. Quantities are mostly compared with values
// read at the start, so the tests depend on differences rather than on the demo's absolute stock.
class ComprasDemonstracaoTest : public EstradaTeste {
protected:
    static constexpr int Filial = 2701;
    static constexpr int Produto = 90104;

    // The two quantities are kept apart because they move differently: a transfer raises both at
    // the destination, while the release lowers only the blocked one.
    struct EstoqueEmpresa {
        Decimal fisico, bloqueado;
    };
    static EstoqueEmpresa EstoqueDe(int empresa, int produto)
    {
        // The coalesce turns a null quantity into zero, but only in an existing row; it does not
        // supply a row for a product the company does not have.
        return {Numero(QStringLiteral("select coalesce(estqtde, 0) from est where estempparcod = :0 and estprocod = :1"), {empresa, produto}),
                Numero(QStringLiteral("select coalesce(estqtdebloq, 0) from est where estempparcod = :0 and estprocod = :1"), {empresa, produto})};
    }
    static Decimal QtdeCompra(int produto)
    {
        // The stored on-order figure of company 1, read to be compared with what AChegar computes
        // from the orders themselves.
        return Numero(QStringLiteral("select coalesce(estqtdecompra, 0) from est where estempparcod = 1 and estprocod = :0"), produto);
    }
    // What the open orders of the company still bring of the product, in base units.
    static Decimal AChegar(int produto)
    {
        // A null or zero multiplier counts as 1: 10 boxes with multiplier 12 bring 120 units, 10
        // with multiplier 0 bring 10. Only orders in status 'AA' enter, so an order that leaves
        // that status drops out of the sum. The outer coalesce gives zero when no row matches,
        // where sum alone would give null.
        return Numero(QStringLiteral("select coalesce(sum(i.pciqtde * case when coalesce(i.pcimultentr, 0) > 0 then i.pcimultentr else 1 end), 0) "
                                     "from pci i join pc p on p.pccod = i.pcipccod where p.pcempparcod = 1 and p.pcsta = 'AA' and i.pciprocod = :0"),
                      produto);
    }
    // The code typed in the focused field, then Tab.
    static void CodigoETab(Usuario &u, const QString &controle, const QString &codigo)
    {
        // A failed ASSERT leaves only this helper, before the Tab; the calling test goes on and
        // shows the failure again at its own next check.
        ASSERT_TRUE(u.preencher(controle, codigo));
        u.tab();
    }
};

// 3 units of 90104 sent from company 1 to the Campinas branch: they leave 1's stock, wait
// blocked at 2701 and the message says so; at 2701 the entry update releases them.
TEST_F(ComprasDemonstracaoTest, TransferenciaMoveEstoqueELiberacaoDesbloqueia)
{
    ASSERT_GT(Contar(QStringLiteral("select count(*) from emp where empparcod = :0"), Filial), 0);
    auto &r = RespondedorDialogos::instancia();
    // Both companies are read before anything is typed; the later checks add or subtract 3 from
    // these values.
    const EstoqueEmpresa origemAntes = EstoqueDe(Empresa, Produto), destinoAntes = EstoqueDe(Filial, Produto);
    ASSERT_GE(origemAntes.fisico, Decimal(3));

    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formtransestoque")));
    auto *t = JanelaDaClasse<TFormTransfEstoque>();
    ASSERT_NE(t, nullptr);
    Usuario u(t);
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    CodigoETab(u, QStringLiteral("EditEmpOrigCod"), QString::number(Empresa));
    CodigoETab(u, QStringLiteral("DBEditEmpDestCod"), QString::number(Filial));
    CodigoETab(u, QStringLiteral("DBEdit9"), QStringLiteral("5152"));
    EXPECT_FALSE(t->EditOpNFDes->text().isEmpty()) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(u.preencher(QStringLiteral("Edit10"), QString::number(Produto)));
    // two packagings: the list asks which, the unit chosen
    r.responderCom(EscolherNaLista(QStringLiteral("UNIDADE"), 3));
    // Enter looks the product up and opens the packaging list, so the answer has to be in the
    // queue already.
    u.enter();
    Usuario::processar();
    ASSERT_TRUE(u.preencher(QStringLiteral("EditQtde"), QStringLiteral("3")));
    u.enter();
    ASSERT_EQ(t->DBGrid2->rowCount(), 1) << Usuario::dialogos().toStdString();
    // Answers the message shown by the save. Its text is read right after the click, while it is
    // still the responder's last one.
    u.responder(QStringLiteral("OK"));
    ASSERT_TRUE(u.clicar(QStringLiteral("tbGravar")));
    const QString mensagem = r.ultimoTexto();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Transferência gravada: Nota"))) << Usuario::dialogos().toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Saíram do estoque da empresa 1"))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QString::number(Produto) + QStringLiteral(" - "))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("bloqueada na empresa 2701"))) << mensagem.toStdString();

    const EstoqueEmpresa origem = EstoqueDe(Empresa, Produto), destino = EstoqueDe(Filial, Produto);
    EXPECT_EQ(origem.fisico, origemAntes.fisico - Decimal(3));
    EXPECT_EQ(destino.fisico, destinoAntes.fisico + Decimal(3));
    EXPECT_EQ(destino.bloqueado, destinoAntes.bloqueado + Decimal(3));
    // The receiving branch gets its own invoice, with company 1 as the partner and status 'NA'.
    // The highest code is taken as the one just stored.
    const int nota = Contar(QStringLiteral("select max(nfcod) from nf where nfempparcod = :0 and nfparcod = 1 and nfsta = 'NA'"), Filial);
    ASSERT_GT(nota, 0);
    // The branch's grid is searched by invoice number, not by internal code, so the number is read
    // as well.
    const int numero = Contar(QStringLiteral("select nfnum from nf where nfcod = :0"), nota);
    t->close();

    // ---- at the branch: the entry update of that invoice
    EmpresaAtual = Filial;
    // The current company was switched to the branch first, so that the window opens for the
    // receiving side and lists its pending invoices.
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formatuentr")));
    auto *a = JanelaDaClasse<TFormAtuEntr>();
    ASSERT_NE(a, nullptr);
    Usuario ua(a);
    ASSERT_TRUE(ua.clicar(QStringLiteral("Qualquer data")));
    ASSERT_TRUE(ua.clicar(QStringLiteral("tbSelecionar")));
    // The row is found by the number in column 2 and then marked with Space in column 1; the
    // release works on marked rows.
    const int linha = ua.linhaCom(QStringLiteral("DBGridFornNF"), 2, QString::number(numero));
    ASSERT_GE(linha, 0) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(ua.espacoNaCelula(QStringLiteral("DBGridFornNF"), linha, 1));
    // Answers are used in order: "Sim" for the question, "OK" for the release message. A further
    // "OK" is queued only if this was the branch's last pending invoice, because the reselected
    // list is then empty and says so. With one other 'NA' invoice the count is 1 and no third
    // answer is queued.
    ua.responder(QStringLiteral("Sim"));
    ua.responder(QStringLiteral("OK"));
    // the list selected again after the release: nothing left pending
    if (Numero(QStringLiteral("select count(*) from nf where nfempparcod = :0 and nfsta = 'NA' and nfcod <> :1"), {Filial, nota}) == Decimal(0))
        ua.responder(QStringLiteral("OK"));
    ASSERT_TRUE(ua.clicar(QStringLiteral("tbLiberar")));
    EXPECT_TRUE(r.textos().join(u'|').contains(QStringLiteral("Estoque liberado!"))) << Usuario::dialogos().toStdString();
    EXPECT_EQ(Texto(QStringLiteral("select nfsta from nf where nfcod = :0"), nota), QStringLiteral("SA"));
    // The release takes back only the block: after 3 units arrived, the blocked quantity returns
    // to its starting value while the physical one stays 3 higher.
    EXPECT_EQ(EstoqueDe(Filial, Produto).bloqueado, destinoAntes.bloqueado);
    EXPECT_EQ(EstoqueDe(Filial, Produto).fisico, destinoAntes.fisico + Decimal(3));
    // Esc closes the window
    ua.esc();
    Usuario::processar();
    EXPECT_FALSE(a->isVisible());
    // Zero means that no dialog came up without a queued answer, so an extra message or question
    // anywhere on the way fails the test.
    EXPECT_EQ(r.naoEsperados(), 0) << Usuario::dialogos().toStdString();
}

// An order typed in 601 for supplier 143 (90104 x 10 and 90103 x 5 at the 18 % and CST 000 its
// item dialog shows) keeps those taxes with the operation's CFOP; received in 27601 the invoice's
// items carry them, the ICMS boxes show 18 % of the base, and the quantity on order of both
// products is what the open orders still bring.
TEST_F(ComprasDemonstracaoTest, PedidoGuardaTributosAteAEntrada)
{
    constexpr int fornecedor = 143;
    // Parallel to qtdes: the same index gives the product and its quantity, 90104 with 10 and
    // 90103 with 5.
    const int produtos[] = {90104, 90103};
    const char *qtdes[] = {"10", "5"};
    auto &r = RespondedorDialogos::instancia();
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formpedcompra")));
    auto *pc = JanelaDaClasse<TFormPedCompra>();
    ASSERT_NE(pc, nullptr);
    Usuario u(pc);
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    CodigoETab(u, QStringLiteral("EditOpnfCod"), QStringLiteral("1910"));
    CodigoETab(u, QStringLiteral("EditForCod"), QString::number(fornecedor));
    EXPECT_FALSE(pc->EditForDes->text().isEmpty()) << Usuario::dialogos().toStdString();
    // The supplier may bring its own payment plan and charge type; they are typed only when its
    // lookup left them empty.
    if (pc->EditPlpgCod->text().isEmpty()) CodigoETab(u, QStringLiteral("EditPlpgCod"), QString::number(PrimeiroPlano()));
    if (pc->EditTcCod->text().isEmpty()) CodigoETab(u, QStringLiteral("EditTcCod"), QString::number(PrimeiraCobranca()));
    ASSERT_TRUE(u.clicar(QStringLiteral("Itens/Busca")));
    QTest::mouseClick(pc->bbSelPro, Qt::LeftButton);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(produtos[k]);
        ASSERT_GE(ClicarLinhaDaGrade(pc->GridSugestao, 1, QString::number(produtos[k])), 0);
        QString aliquota, cst;
        // Runs while the Return key below is being handled, so capturing the loop's locals by
        // reference is sound. The tax fields are copied out before anything is typed, to record
        // what the dialog proposed. If the dialog never opens, both strings stay empty and the
        // checks after the key fail.
        r.responderCom([&, k](QWidget *w) {
            auto *d = qobject_cast<TFormPedCompraIncluiPCI *>(w);
            ASSERT_NE(d, nullptr);
            // The focus calls and key presses below need an active window, so the dialog is
            // activated and waited for first.
            QApplication::setActiveWindow(d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            aliquota = d->EditAliq->text();
            cst = d->EditCST->text();
            d->EditVlEmbalagem->setFocus();
            // Selects the proposed price so that the typed one replaces it instead of being added
            // to it; the Tab afterwards leaves the field.
            QTest::keyClick(d->EditVlEmbalagem, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->EditVlEmbalagem, QStringLiteral("100,00"));
            QTest::keyClick(d->EditVlEmbalagem, Qt::Key_Tab);
            QTest::mouseClick(d->EditQtde, Qt::LeftButton);
            QTest::keyClick(d->EditQtde, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->EditQtde, QString::fromLatin1(qtdes[k]));
            QTest::mouseClick(d->bbIncluirItem, Qt::LeftButton);
            // Closes the dialog if the item was refused, so that the test gets back to its checks
            // instead of waiting on an open dialog.
            if (d->isVisible()) d->reject();
        });
        QTest::keyClick(pc->GridSugestao, Qt::Key_Return);
        EXPECT_EQ(aliquota, QStringLiteral("18,00"));
        EXPECT_EQ(cst, QStringLiteral("000"));
    }
    ASSERT_EQ(pc->GridItens->rowCount(), 2) << Usuario::dialogos().toStdString();
    // The save asks two questions, and the queue order matters: the first gets "Não", the second
    // "Sim".
    r.responder(QStringLiteral("Não"));
    r.responder(QStringLiteral("Sim"));
    QTest::mouseClick(pc->tbGravar, Qt::LeftButton);
    const int pedido = Contar(QStringLiteral("select max(pccod) from pc where pcforparcod = :0 and pcsta = 'AA' and pcempparcod = 1"), fornecedor);
    ASSERT_GT(pedido, 0) << Usuario::dialogos().toStdString();
    for (int p : produtos) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Numero(QStringLiteral("select pcialiqicms from pci where pcipccod = :0 and pciprocod = :1"), {pedido, p}), Decimal(18));
        EXPECT_EQ(Texto(QStringLiteral("select pcigtcst from pci where pcipccod = :0 and pciprocod = :1"), QVariantList{pedido, p}), QStringLiteral("000"));
        // The item's CFOP is 1102 although the operation typed in the header is 1910: the item
        // takes the code that goes with the operation, not the operation's own number.
        EXPECT_EQ(Contar(QStringLiteral("select pcigtcfopcod from pci where pcipccod = :0 and pciprocod = :1"), QVariantList{pedido, p}), 1102);
        // The stored figure must equal the sum over the open orders, including any that the demo
        // already had for the product.
        EXPECT_EQ(QtdeCompra(p), AChegar(p));
    }
    pc->close();

    // ---- received in 27601: all of both items
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formnfpedcompra")));
    auto *nf = JanelaDaClasse<TFormNFPedCompra>();
    ASSERT_NE(nf, nullptr);
    AtivarJanela(nf);
    QStringList titulos;
    // The order code is captured by value and the titles by reference, since they are checked
    // after the list has closed.
    r.responderCom([pedido, &titulos](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p);
        auto *v = p->findChild<QTableView *>();
        ASSERT_TRUE(v);
        for (int c = 0; c < v->model()->columnCount(); ++c) titulos << v->model()->headerData(c, Qt::Horizontal).toString();
        // Moves to the row whose first column holds the order. Without a match the current row
        // stays, Return takes another order and the comparison of EditPed fails.
        for (int i = 0; i < v->model()->rowCount(); ++i)
            if (v->model()->index(i, 0).data().toInt() == pedido) v->setCurrentIndex(v->model()->index(i, 0));
        QTest::keyClick(v, Qt::Key_Return);
    });
    QTest::mouseClick(nf->tbNovo, Qt::LeftButton);
    ASSERT_EQ(nf->EditPed->text(), QString::number(pedido));
    // the order's company column is called so
    EXPECT_TRUE(titulos.contains(QStringLiteral("Empresa"))) << titulos.join(u'|').toStdString();
    Usuario e(nf);
    ASSERT_TRUE(e.clicar(QStringLiteral("Itens do Pedido")));
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE(l);
        // The order's items may be listed in another sequence than they were typed, so the product
        // is read from the row and decides the quantity to enter.
        const int produto = nf->DBGridItensPedido->item(l, 0)->text().toInt();
        ASSERT_TRUE(e.clicarCelula(QStringLiteral("DBGridItensPedido"), l, 7));
        e.digitar(produto == 90104 ? QStringLiteral("10") : QStringLiteral("5"));
        e.enter();
    }
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    ASSERT_TRUE(e.clicar(QStringLiteral("Cabeçalho da Nota")));
    ASSERT_TRUE(e.preencher(QStringLiteral("DBEdit_nfnum"), QStringLiteral("7701")));
    ASSERT_TRUE(e.preencher(QStringLiteral("DBEdit_nfserie"), QStringLiteral("1")));
    ASSERT_TRUE(e.focar(QStringLiteral("DBEdit_nfdemi")));
    // Home puts the cursor at the field's first position, so that the eight digits of the date
    // fill it from the start. The date comes from the server, not from the local clock.
    e.tecla(Qt::Key_Home);
    e.digitar(hoje.toString(QStringLiteral("ddMMyyyy")));
    e.tab();
    ASSERT_TRUE(e.clicar(QStringLiteral("Calcular Nota")));
    // 18 % of the whole invoice's value (1.500,00)
    ASSERT_TRUE(e.clicar(QStringLiteral("Cabeçalho da Nota")));
    // 10 and 5 packages at 100,00 each give a base of 1.500,00, and 18 % of it is 270,00.
    EXPECT_EQ(TextoParaValor(e.texto(QStringLiteral("DBEdit_nfbcicms"))), Decimal(1500)) << Usuario::dialogos().toStdString();
    EXPECT_EQ(TextoParaValor(e.texto(QStringLiteral("DBEdit_nfvicms"))), Decimal(270));
    ASSERT_TRUE(e.clicar(QStringLiteral("Itens da Nota")));
    ASSERT_EQ(e.linhas(QStringLiteral("DBGrid2")), 2);
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(e.celula(QStringLiteral("DBGrid2"), l, QStringLiteral("Aliq ICMS")), QStringLiteral("18,00"));
        EXPECT_EQ(e.celula(QStringLiteral("DBGrid2"), l, QStringLiteral("Situação Tributária")), QStringLiteral("000"));
        EXPECT_EQ(e.celula(QStringLiteral("DBGrid2"), l, QStringLiteral("CFOP")), QStringLiteral("1102"));
    }
    ASSERT_TRUE(e.clicar(QStringLiteral("Pagamento")));
    // Checked apart from the click, so that a disabled save button is reported as such with the
    // dialogs seen so far.
    ASSERT_TRUE(e.habilitado(QStringLiteral("tbGravar"))) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(e.clicar(QStringLiteral("tbGravar")));
    const int nota = Contar(QStringLiteral("select nfcod from nf where nfnum = 7701 and nfserie = '1' and nfparcod = :0 and nfempparcod = 1"), fornecedor);
    ASSERT_GT(nota, 0) << Usuario::dialogos().toStdString();
    EXPECT_EQ(Texto(QStringLiteral("select pcsta from pc where pccod = :0"), pedido), QStringLiteral("FT"));
    for (int p : produtos) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Numero(QStringLiteral("select nfialiqicms from nfi where nfinfcod = :0 and nfiprocod = :1"), {nota, p}), Decimal(18));
        EXPECT_EQ(Texto(QStringLiteral("select nficstcod from nfi where nfinfcod = :0 and nfiprocod = :1"), QVariantList{nota, p}), QStringLiteral("000"));
        EXPECT_EQ(Contar(QStringLiteral("select nficfopcod from nfi where nfinfcod = :0 and nfiprocod = :1"), QVariantList{nota, p}), 1102);
        // The order is now 'FT' and no longer counts in AChegar. The stored figure must have
        // fallen by the received quantities for the two to stay equal.
        EXPECT_EQ(QtdeCompra(p), AChegar(p));
    }
    EXPECT_EQ(r.naoEsperados(), 0) << Usuario::dialogos().toStdString();
}

// Goods entry of supplier 143: 5 boxes of 12 of 90136 for 600,00 pass the cost check (10,00 a
// unit against 11,542); "Alterar" on the posted row and Return keep its multiplier 12; after
// the save the invoice's cost centre is still shown.
TEST_F(ComprasDemonstracaoTest, EntradaDeCaixasConfereCustoPorUnidadeEGuardaMultiplicador)
{
    constexpr int fornecedor = 143, produto = 90136, caixa = 76, centro = 10;
    const QString cnpj = Texto(QStringLiteral("select parcnpjcpf from par where parcod = :0"), fornecedor);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
    auto &r = RespondedorDialogos::instancia();
    // Read before the entry, to measure the 60 units it adds.
    const Decimal estoqueAntes = Estoque(produto).quantidade;

    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formnf")));
    auto *f = JanelaDaClasse<TFormNF>();
    ASSERT_NE(f, nullptr);
    Usuario u(f);
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    // No field is named here: the operation code goes wherever "Novo" left the focus, so this line
    // also depends on the window's initial focus.
    u.digitar(QStringLiteral("1102"));
    u.tab();
    // The supplier is identified by the tax number read from its record, and the description check
    // confirms that it was found.
    CodigoETab(u, QStringLiteral("EditCNPJ"), cnpj);
    ASSERT_FALSE(f->EditForDes->text().isEmpty()) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(u.preencher(QStringLiteral("DBEditNFNum"), QStringLiteral("9101")));
    CodigoETab(u, QStringLiteral("DBEditNFSerie"), QStringLiteral("1"));
    CodigoETab(u, QStringLiteral("DBEdit6"), hoje);
    CodigoETab(u, QStringLiteral("DBEdit7"), hoje);
    f->cbModelo->setFocus(Qt::TabFocusReason);
    // Steps down until the model starting with "01" is current. The bound on the last index ends
    // the loop when there is no such model.
    while (!f->cbModelo->currentText().startsWith(QStringLiteral("01")) && f->cbModelo->currentIndex() < f->cbModelo->count() - 1)
        QTest::keyClick(f->cbModelo, Qt::Key_Down);
    CodigoETab(u, QStringLiteral("EditCentroCustoCod"), QString::number(centro));
    EXPECT_FALSE(f->EditContaCod->text().isEmpty());
    CodigoETab(u, QStringLiteral("DBEdit5"), QStringLiteral("600,00"));
    CodigoETab(u, QStringLiteral("DBEdit2"), QStringLiteral("600,00"));
    QTest::mouseClick(f->RadioCIF, Qt::LeftButton);

    ASSERT_TRUE(u.clicar(QStringLiteral("Itens")));
    // Entering the product opens its packaging list, and the row is picked by packaging code 76,
    // not by its position.
    r.responderCom(LinhaDaLista(QStringLiteral("Embalagem"), QString::number(caixa)));
    CodigoETab(u, QStringLiteral("Edit10"), QString::number(produto));
    ASSERT_EQ(f->EditUveCod->text(), QString::number(caixa)) << Usuario::dialogos().toStdString();
    EXPECT_EQ(f->EditMult->text(), QStringLiteral("12"));   // the supplier's box
    ASSERT_TRUE(u.preencher(QStringLiteral("EditQtde"), QStringLiteral("5")));
    ASSERT_TRUE(u.preencher(QStringLiteral("EditValor"), QStringLiteral("600,00")));
    u.tab();
    ASSERT_TRUE(u.preencher(QStringLiteral("EditCFOP"), QStringLiteral("1102")));
    ASSERT_TRUE(u.preencher(QStringLiteral("EditCST"), QStringLiteral("000")));
    // Enter posts the item from this last field, so the focus is put here first, both for the new
    // item and for the changed one.
    ASSERT_TRUE(u.focar(QStringLiteral("EditDespNRat")));
    // no ICMS base typed: the item posted all the same
    u.responder(QStringLiteral("Sim"));
    u.enter();
    ASSERT_EQ(f->DBGrid2->model()->rowCount(), 1) << Usuario::dialogos().toStdString();
    // Reads the multiplier from the entry's dataset rather than from the grid. It moves the
    // dataset to its first record, which is the right one only because the invoice has a single
    // item.
    const auto multiplicadorDaLinha = [f] {
        TDataSet &i = f->Lancamento().QueryNFI;
        i.primeiro();
        return i.campo(QStringLiteral("nfiuvemult")).decimal();
    };
    EXPECT_EQ(multiplicadorDaLinha(), Decimal(12));

    // "Alterar" on the posted row: the row as it was, and Return keeps it
    u.responder(QStringLiteral("Alterar"));
    // The double click asks what to do with the row, and the queued "Alterar" loads it back into
    // the edit fields.
    ASSERT_TRUE(u.duploCliqueCelula(QStringLiteral("DBGrid2"), 0, 0));
    Usuario::processar();
    // The multiplier has to come back with the row. Reposted with 1, the line would be 5 units at
    // 120,00 instead of 60 at 10,00, and both the cost check and the stock would differ.
    EXPECT_EQ(f->EditMult->text(), QStringLiteral("12")) << Usuario::dialogos().toStdString();
    EXPECT_EQ(f->EditQtde->text(), QStringLiteral("5"));
    ASSERT_TRUE(u.focar(QStringLiteral("EditDespNRat")));
    u.responder(QStringLiteral("Sim"));
    u.enter();
    // Still one row: posting a changed item replaces it and adds no second one.
    ASSERT_EQ(f->DBGrid2->model()->rowCount(), 1) << Usuario::dialogos().toStdString();
    EXPECT_EQ(multiplicadorDaLinha(), Decimal(12));

    ASSERT_TRUE(u.clicar(QStringLiteral("Notas Fiscais")));
    CodigoETab(u, QStringLiteral("EditCprpgCod"), QStringLiteral("1"));
    CodigoETab(u, QStringLiteral("EditTCCod"), QString::number(PrimeiraCobranca()));
    // The single instalment covers the whole 600,00 of the invoice, and Enter in the due date adds
    // it to the grid.
    ASSERT_TRUE(u.preencher(QStringLiteral("EditCprpgValor"), QStringLiteral("600,00")));
    ASSERT_TRUE(u.preencher(QStringLiteral("MkVenc"), QDate::currentDate().addDays(28).toString(QStringLiteral("ddMMyyyy"))));
    u.enter();
    ASSERT_EQ(f->DBGridCP->model()->rowCount(), 1) << Usuario::dialogos().toStdString();

    u.responder(QStringLiteral("OK"));
    ASSERT_TRUE(u.clicar(QStringLiteral("tbGravar")));
    // Only the end of the message is compared, so other text may come before it.
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Nota fiscal gravada com sucesso!"))) << Usuario::dialogos().toStdString();
    // Stock is kept in base units: 5 boxes times 12 add 60.
    EXPECT_EQ(Estoque(produto).quantidade, estoqueAntes + Decimal(60));
    EXPECT_EQ(Contar(QStringLiteral("select nf_cc_id from nf where nfnum = 9101 and nfparcod = :0"), fornecedor), centro);
    // The fields are read again after the save, because the stored value alone would not show that
    // the window had blanked them.
    EXPECT_EQ(f->EditCentroCustoCod->text(), QString::number(centro));
    EXPECT_FALSE(f->EditCentroCustoDes->text().isEmpty());
    EXPECT_FALSE(f->EditContaCod->text().isEmpty());
    EXPECT_EQ(r.naoEsperados(), 0) << Usuario::dialogos().toStdString();
}

// The price query's and the simulation's plan columns over the demo's plans: the first plan
// of kind "P" of each column adds its "%Fin." as a percentage of the base price (2 % on
// 6,50 gives 6,63, never 13,00); a column without such a plan has no price.
TEST_F(ComprasDemonstracaoTest, ColunasDosPlanosSomamOPercentualFinanceiro)
{
    // The lowest price book that has a price for the product serves both the query and the
    // simulation, so the two can be compared.
    const int livro = Contar(QStringLiteral("select min(precolpcod) from preco where precoprocod = :0"), Produto);
    ASSERT_GT(livro, 0);
    TFiltroConsultaPreco f;
    f.livro = livro;
    f.produto = Produto;
    const TSQLMontado s = SQLConsultaPreco(f);
    auto q = AbrirConsulta(s.sql, QVariant(s.valores));
    ASSERT_FALSE(q->vazia());
    const Decimal base = q->decimal(QStringLiteral("preco"));
    ASSERT_GT(base, Decimal(0));
    // The simulation starts from the unit price the query returned, but its plan prices are
    // checked below against its own first line.
    const std::vector<TLinhaSimulacao> sim = SimularPreco(livro, Produto, q->decimal(QStringLiteral("precounit")));
    ASSERT_FALSE(sim.empty());
    // Counts the columns with a charge above zero. If every plan had 0 %, each expected price
    // would equal the base and the loop would prove nothing.
    int comPercentual = 0;
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // Several plans may share a column; the one with the lowest code decides its price and
        // title.
        auto plano = AbrirConsulta(QStringLiteral("select plpgpercfin, plpgpzmedio from plpg where plpgtipo = 'P' and plpgcol = :0 order by plpgcod limit 1"), n);
        const QString coluna = QStringLiteral("preco%1").arg(n);
        // No plan for the column: the query must give null and the simulation an empty optional,
        // not zero. The simulation's array starts at 0, so column n is at n - 1.
        if (plano->vazia()) {
            EXPECT_TRUE(q->nulo(coluna));
            EXPECT_FALSE(sim.front().precos[size_t(n - 1)].has_value());
            continue;
        }
        const Decimal perc = plano->decimal(QStringLiteral("plpgpercfin"));
        if (perc > Decimal(0)) ++comPercentual;
        // The charge is a percentage added to the base: 10,00 with 3 % gives 10,00 * (1 + 3 / 100)
        // = 10,30. Both sides are rounded to cents before they are compared.
        const Decimal esperado = base * (Decimal(1) + perc / Decimal(100));
        EXPECT_EQ(q->decimal(coluna).arredondado(2), esperado.arredondado(2)) << perc.paraTexto().toStdString();
        // Rules out a plan price that is twice the base. This holds as long as no demo plan
        // charges 100 %.
        EXPECT_NE(q->decimal(coluna).arredondado(2), (base * Decimal(2)).arredondado(2));
        EXPECT_EQ(q->texto(QStringLiteral("coldes%1").arg(n)), TituloColunaPlano(n, plano->inteiro(QStringLiteral("plpgpzmedio"))));
        ASSERT_TRUE(sim.front().precos[size_t(n - 1)].has_value());
        EXPECT_EQ(sim.front().precos[size_t(n - 1)]->arredondado(2), (sim.front().preco * (Decimal(1) + perc / Decimal(100))).arredondado(2));
        EXPECT_EQ(sim.front().coldes[size_t(n - 1)], TituloColunaPlano(n, plano->inteiro(QStringLiteral("plpgpzmedio"))));
    }
    EXPECT_GT(comPercentual, 0) << "the demo has a plan with a financial charge in a column";
}

// The demo's proposal imported into a basket order and saved: the order's total is the
// Sub.Total shown, and the sum of its items (the exploded materials close each basket line).
// A second import with nothing left to import leaves no representative's name without its code.
TEST_F(ComprasDemonstracaoTest, PedidoCestaImportadoGravaOTotalMostrado)
{
    // The import needs at least one basket proposal of company 1 in status 'PD'; without it the
    // list would have no row to take.
    ASSERT_GT(Contar(QStringLiteral("select count(*) from op where opcbpropcod is not null and opsta = 'PD' and opempparcod = 1")), 0);
    auto &r = RespondedorDialogos::instancia();
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formpvcb")));
    auto *j = JanelaDaClasse<TFormPVCB>();
    ASSERT_NE(j, nullptr);
    Usuario u(j);
    QString primeiroTitulo;
    // Runs inside the import click: it notes the first column's title, then Return takes the row
    // that is current when the list opens.
    r.responderCom([&primeiroTitulo](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p);
        primeiroTitulo = p->DBGridB->model()->headerData(0, Qt::Horizontal).toString();
        QTest::keyClick(p->DBGridB, Qt::Key_Return);
        if (p->isVisible()) p->reject();
    });
    ASSERT_TRUE(u.clicar(QStringLiteral("tbImportarOP")));
    // the list of proposals calls its first column what it holds
    EXPECT_EQ(primeiroTitulo, QStringLiteral("Proposta"));
    Usuario::processar();
    // Kept as text before the save, so that the stored total is compared with exactly what the
    // user saw.
    const QString subTotal = j->EditSubTotal->text();
    ASSERT_GT(TextoParaValor(subTotal), Decimal(0)) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(u.clicar(QStringLiteral("tbGravar")));
    const int pedido = Contar(QStringLiteral("select max(pvcod) from pv where pvcbopcod is not null and pvempparcod = 1"));
    ASSERT_GT(pedido, 0) << Usuario::dialogos().toStdString();
    const Decimal total = Numero(QStringLiteral("select pvvltotal from pv where pvcod = :0"), pedido);
    EXPECT_EQ(total, TextoParaValor(subTotal)) << subTotal.toStdString();
    // Each line is rounded before it is added. Three lines of 1,004 give 3,00 this way, while
    // rounding their sum would give 3,01, so the order's total has to be built line by line too.
    EXPECT_EQ(Numero(QStringLiteral("select sum(round(pviqtde * pvivlven, 2)) from pvi where pvipvcod = :0"), pedido), total);
    // The totals stored on the lines must agree with the same figure, not just quantity times
    // price.
    EXPECT_EQ(Numero(QStringLiteral("select sum(pvivltotal) from pvi where pvipvcod = :0"), pedido), total);
    // the basket lines as shown, each closed by its materials
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvicb b where b.pvipvcod = :0 and round(b.pviqtde * b.pvivlven, 2) <> "
                                    "(select sum(round(i.pviqtde * i.pvivlven, 2)) from pvi i where i.pvipvcod = b.pvipvcod and i.pvicbprocod = b.pviprocod)"),
                     pedido),
              0);

    // nothing left to import: the list is empty, the window holds no order
    r.responderCom([](QWidget *d) {
        // Any dialog will do here, since the list has nothing to choose; rejecting it leads to the
        // message answered by the "OK" queued next.
        if (auto *dl = qobject_cast<QDialog *>(d)) dl->reject();
    });
    r.responder(QStringLiteral("OK"));
    ASSERT_TRUE(u.clicar(QStringLiteral("tbImportarOP")));
    Usuario::processar();
    // Compares emptiness, not content: code and name must be both filled or both blank, so a name
    // without its code fails.
    EXPECT_EQ(j->DBEdit1->text().isEmpty(), j->EditRCADes->text().isEmpty())
        << j->DBEdit1->text().toStdString() << " / " << j->EditRCADes->text().toStdString();
}

// The list of open basket production orders with "Possui proposta" unticked: an order without
// a proposal shows its time blank, and no cell shows the empty-date marker.
TEST_F(ComprasDemonstracaoTest, ListaDeOrdensSemDataVazia)
{
    // The list must contain an open order without a proposal, or the blank time could not be
    // checked.
    ASSERT_GT(Contar(QStringLiteral("select count(*) from op where opsta = 'AA' and opempparcod = 1 and opcbpropcod is null")), 0);
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formcestaep")));
    auto *j = JanelaDaClasse<TFormCestaEP>();
    ASSERT_NE(j, nullptr);
    Usuario u(j);
    QStringList celulas;
    int semProposta = 0;
    // Collects the cell texts into locals that outlive the dialog; they are examined after the
    // click that opens it has returned.
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        auto *b = qobject_cast<TFormBuscaOrdemCesta *>(d);
        ASSERT_NE(b, nullptr) << d->metaObject()->className();
        // A click toggles the box, so it is made only when the box is ticked; the events processed
        // next let the list follow the change.
        if (b->cbPossuiProposta->isChecked()) QTest::mouseClick(b->cbPossuiProposta, Qt::LeftButton);
        Usuario::processar();
        EXPECT_FALSE(b->cbPossuiProposta->isChecked());
        EXPECT_EQ(b->DBGrid1->horizontalHeaderItem(2) ? b->DBGrid1->horizontalHeaderItem(2)->text() : QString(), QStringLiteral("Horário"));
        for (int l = 0; l < b->DBGrid1->rowCount(); ++l) {
            // A table widget returns a null item for a cell that was never filled, so each one is
            // tested before its text is read.
            for (int c = 0; c < b->DBGrid1->columnCount(); ++c)
                if (b->DBGrid1->item(l, c)) celulas << b->DBGrid1->item(l, c)->text();
            // An empty first column marks an order without a proposal, and its time in column 2
            // must then be blank as well.
            if (b->DBGrid1->item(l, 0) && b->DBGrid1->item(l, 0)->text().isEmpty()) {
                ++semProposta;
                EXPECT_TRUE(b->DBGrid1->item(l, 2)->text().isEmpty()) << b->DBGrid1->item(l, 2)->text().toStdString();
            }
        }
        b->reject();
    });
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    // Without at least one such row, the check inside the dialog would never have run.
    EXPECT_GT(semProposta, 0);
    for (const QString &c : celulas) EXPECT_FALSE(c.contains(QStringLiteral("1500")) || c.contains(QStringLiteral("1899"))) << c.toStdString();
}

// The basket production order: the basket typed shows its whole code and a readable description.
TEST_F(ComprasDemonstracaoTest, OrdemDeCestaMostraCodigoEDescricao)
{
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formcestaop")));
    auto *j = JanelaDaClasse<TFormCestaOP>();
    ASSERT_NE(j, nullptr);
    Usuario u(j);
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    ASSERT_TRUE(u.preencher(QStringLiteral("Editcodpro"), QStringLiteral("90151")));
    u.enter();
    Usuario::processar();
    EXPECT_EQ(j->Editcodpro->text(), QStringLiteral("90151")) << Usuario::dialogos().toStdString();
    ASSERT_FALSE(j->EditProDes->text().isEmpty());
    // Compares pixels: the text's width in the field's own font must fit inside the area left by
    // its frame. The field holding the right text is not enough, as it could still be shown cut
    // off.
    EXPECT_GE(j->Editcodpro->contentsRect().width(), j->Editcodpro->fontMetrics().horizontalAdvance(QStringLiteral("90151")));
    EXPECT_GE(j->EditProDes->contentsRect().width(), j->EditProDes->fontMetrics().horizontalAdvance(j->EditProDes->text()))
        << j->EditProDes->width() << " px for " << j->EditProDes->text().toStdString();
}

// A stock adjustment's item shows its packaging in the items' grid.
TEST_F(ComprasDemonstracaoTest, AjusteMostraAEmbalagemDoItem)
{
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formajusteest")));
    auto *j = JanelaDaClasse<TFormAjusteEst>();
    ASSERT_NE(j, nullptr);
    Usuario u(j);
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    ASSERT_TRUE(u.preencher(QStringLiteral("DBEditMotivo"), QStringLiteral("QUEBRA")));
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("UNIDADE"), 3));
    ASSERT_TRUE(u.preencher(QStringLiteral("EditProCod"), QString::number(Produto)));
    u.tab();
    Usuario::processar();
    // The description shown on entry becomes the expected value for the grid, before and after the
    // save. It must not be empty, or two blank cells would pass as equal.
    const QString embalagem = j->EditUveDes->text();
    ASSERT_FALSE(embalagem.isEmpty()) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(u.preencher(QStringLiteral("EditQtde"), QStringLiteral("1")));
    u.enter();
    ASSERT_EQ(u.linhas(QStringLiteral("GridItens")), 1) << Usuario::dialogos().toStdString();
    EXPECT_EQ(u.celula(QStringLiteral("GridItens"), 0, QStringLiteral("Embalagem")), embalagem);
    // on a 1366-wide screen the item's columns are titled and in view, up to its quantity
    j->resize(1366, 740);
    // Lets the resize take effect before the cells are measured.
    Usuario::processar();
    QTableView *grade = j->GridItens;
    for (const QString &titulo : {QStringLiteral("Referência"), QStringLiteral("Embalagem"), QStringLiteral("Natureza"), QStringLiteral("Quantidade")}) {
        int coluna = -1;
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            if (grade->model()->headerData(c, Qt::Horizontal).toString() == titulo) coluna = c;
        ASSERT_GE(coluna, 0) << titulo.toStdString();
        // The cell's rectangle is in viewport coordinates and must lie wholly inside the visible
        // area, so a column cut off at the right edge fails as well as one scrolled out of view.
        const QRect celula = grade->visualRect(grade->model()->index(0, coluna));
        EXPECT_TRUE(grade->viewport()->rect().contains(celula)) << titulo.toStdString() << " at " << celula.x() << "+" << celula.width();
    }
    // saved and shown again
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    // The save first asks, then reports; both answers are queued in that order before the click.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ASSERT_TRUE(u.clicar(QStringLiteral("tbGravar")));
    Usuario::processar();
    // The grid is read again after the save, to check that the packaging is still there once the
    // adjustment is shown again.
    ASSERT_EQ(u.linhas(QStringLiteral("GridItens")), 1) << Usuario::dialogos().toStdString();
    EXPECT_EQ(u.celula(QStringLiteral("GridItens"), 0, QStringLiteral("Embalagem")), embalagem) << Usuario::dialogos().toStdString();
}

} // namespace
