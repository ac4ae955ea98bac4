// The entry window offscreen, as a user types: an operation that asks for an order, the
// supplier by CNPJ, the list of his approved orders of the logged company, items by code,
// reference and barcode, a product he does not deliver, the tax boxes, an item posted, and
// the supplier that cannot change any more.
#include "EntradaTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/CustoProduto.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormPesquisa.h"
#include "pricing/PoliticaCusto.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/entry/FormNF.h"
#include "support/DireitosTeste.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QDate>
#include <QTabWidget>
#include <QTest>

namespace {

// Dialogs are answered from a queue: a test gives RespondedorDialogos its answer or handler first
// and only then does what opens the dialog, because the dialog runs inside that call. SetUp
// empties the queue and TearDown checks it, so a dialog more or a dialog less than planned fails
// the test.
class FormNFTest : public EntradaTeste {
protected:
    void SetUp() override
    {
        EntradaTeste::SetUp();
        // The responder is a single instance shared by the tests, so answers and texts left by an
        // earlier one are dropped here, before this test queues its own.
        RespondedorDialogos::instancia().limpar();
        // The creator is called with a product and a supplier and hands over a new policy through
        // the unique_ptr, so no policy is shared between two calls.
        DefinirCriadorPoliticaCusto([](int produto, int fornecedor) -> std::unique_ptr<IPoliticaCusto> {
            return std::make_unique<TPoliticaCusto>(produto, fornecedor);
        });
        // Set before DarDireitos below, which receives this login. The user row is inserted with
        // "on conflict do nothing", so a row left from an earlier run does no harm.
        UsuarioLogado = QStringLiteral("entrada98");
        ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('entrada98', '', 9834) on conflict do nothing"));
        // The rights are given under the key "formnf", the same one the tests pass to
        // definirChaveMenu. Change one and the other has to follow.
        DarDireitos(UsuarioLogado, QStringLiteral("formnf"), true, true, true);
    }
    void TearDown() override
    {
        // A dialog nobody queued an answer for fails the test here, with the texts of the dialogs
        // shown in the message to tell which one it was.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
        // The opposite case: an answer still queued means that an expected dialog did not open.
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
    // Stands for typing in a box and leaving it. setText alone does not emit editingFinished, so
    // the signal is emitted by hand and the window's exit handling runs before sair returns. The
    // focus itself does not move; tests that depend on it use real focus changes instead.
    static void sair(QLineEdit *e, const QString &texto)
    {
        e->setText(texto);
        Q_EMIT e->editingFinished();
    }
    // A new invoice of 60,00 with its item and instalment, ready to be saved (its boxes
    // filled as set-up): the window shown, not yet active.
    TFormNF *EntradaProntaParaGravar()
    {
        RegistrarRotinasPreco();
        // This setting is global. Each test that calls this helper sets it back to nullptr as its
        // last step, and a new caller has to do the same.
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        ExecutarComando(QStringLiteral("select f_criar_sequencias_empresa(9830)"));
        // Operation 98316 is set here to move stock; the test of a successful save counts one
        // estmv row for document 9001.
        ExecutarComando(QStringLiteral("update opnf set opnf_nao_mov_est = 'N' where opnfcod = 98316"));
        auto *f = new TFormNF;
        f->definirChaveMenu(QStringLiteral("formnf"));
        f->show();
        f->tbNovo->click();
        // The operation goes before the CNPJ: the window refuses a CNPJ while there is no
        // operation and empties the box, which would leave the invoice without a supplier.
        sair(f->DBEditOPNFCod, QStringLiteral("98316"));
        sair(f->EditCNPJ, QStringLiteral("11222333000181"));
        // With no model chosen the save stops asking for the invoice key. Index 1 gets past that
        // check, as GravarMostraAPrimeiraRecusa shows.
        f->cbModelo->setCurrentIndex(1);
        f->EditCentroCustoCod->setText(QStringLiteral("9830"));
        f->EditContaCod->setText(QStringLiteral("9830"));
        // From here on the entry behind the window is written directly, so the boxes' exit
        // handlers do not run for these columns. The reference belongs to the window and is good
        // only while the window exists.
        TLancamentoEntrada &l = f->Lancamento();
        l.QueryNF.campo(QStringLiteral("nfnum")).definirValor(9001);
        l.QueryNF.campo(QStringLiteral("nfserie")).definirValor(QStringLiteral("1"));
        l.QueryNF.campo(QStringLiteral("nftipofrete")).definirValor(QStringLiteral("C"));
        // Products and invoice total are both 60, the same as the one item and the one instalment
        // below. Change one of the amounts and the others have to change with it.
        for (const char *c : {"nfvlpro", "nfvl"}) l.QueryNF.campo(QLatin1String(c)).definirValor(QVariant::fromValue(Decimal(60)));
        TPainelItemEntrada p;
        p.Produto = QStringLiteral("98301");
        p.Embalagem = QStringLiteral("98301");
        p.EmbalagemDes = QStringLiteral("FARDO 6X5KG");
        p.UN = QStringLiteral("FD");
        // 2 packs of 6 are 12 units, and 60 / 12 gives the cost of 5,00 a unit that the cost limit
        // test compares with the stock's.
        p.Qtde = QStringLiteral("2");
        p.Mult = QStringLiteral("6");
        p.Valor = QStringLiteral("60");
        p.BCICMS = p.AliqICMS = p.VLICMS = QStringLiteral("0");
        // With an ICMS base of 0 the whole 60 goes to the other values, so base plus others still
        // equals the item's value.
        p.VlOutros = QStringLiteral("60");
        p.CST = QStringLiteral("000");
        p.CFOP = QStringLiteral("1102");
        l.IncluirItemPedido(p);
        // The instalment covers the whole 60. Its due date is counted from today, so it stays in
        // the future whenever the test runs.
        l.GravarParcela({QStringLiteral("1"), QStringLiteral("9830"), QStringLiteral("BOLETO"), QStringLiteral("60"),
                         QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy"))});
        return f;
    }
    // the codes (first column) a search dialog lists, then the row whose code is escolher (0: none)
    static std::function<void(QWidget *)> listar(QStringList &codigos, const QString &escolher = QString())
    {
        // codigos is captured by reference and filled only when the dialog opens, so the caller's
        // list has to live until then. escolher is copied, because the default argument is a
        // temporary that is gone by that time.
        return [&codigos, escolher](QWidget *d) {
            auto *p = qobject_cast<TFormPesquisa *>(d);
            ASSERT_TRUE(p);
            TDataSet &q = *p->QueryLoc;
            for (int i = 0; i < q.quantidadeRegistros(); ++i) codigos << q.valorNaPosicao(i, *q.campo(0)).toString();
            // localizar puts the data set on the wanted row and Enter in the grid takes the
            // current row. With escolher empty, or a code that is not listed, nothing is taken and
            // the reject below closes the list.
            if (!escolher.isEmpty() && q.localizar(q.campo(0)->nome(), escolher)) {
                QTest::keyClick(p->DBGridB, Qt::Key_Return);
            }
            // An accepted dialog is already hidden. Otherwise it is rejected here, or the list
            // would stay open and the action that opened it would not return to the test.
            if (p->isVisible()) p->reject();
        };
    }
};

// One long entry in which each step builds on the one before: operation, supplier, order, item,
// posting. The checks near the end need the item posted before them, so blocks cannot be moved
// freely.
TEST_F(FormNFTest, OperacaoFornecedorPedidoEItens)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormNF;
    f->definirChaveMenu(QStringLiteral("formnf"));
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Entrada de Mercadoria"));
    EXPECT_EQ(f->PanelTitulo->text(), QStringLiteral("ENTRADA DE MERCADORIA [v26.06.03.01]"));
    EXPECT_FALSE(f->tbGravar->isEnabled());
    f->tbNovo->click();
    EXPECT_TRUE(f->tbGravar->isEnabled());

    // the CNPJ before the operation is refused
    r.responder(QStringLiteral("OK"));
    sair(f->EditCNPJ, QStringLiteral("11222333000181"));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe a operação desta nota fiscal."))) << r.ultimoTexto().toStdString();
    // The refused CNPJ is wiped here because there was no supplier before it. Once an item is
    // posted, the refusal further down puts the earlier CNPJ back instead.
    EXPECT_TRUE(f->EditCNPJ->text().isEmpty());

    // "CO" "G" with order
    sair(f->DBEditOPNFCod, QStringLiteral("98310"));
    EXPECT_EQ(f->EditOpNFDes->text(), QStringLiteral("COMPRA COM PEDIDO - G"));
    EXPECT_TRUE(f->bbPed->isEnabled());
    EXPECT_FALSE(f->DBRadioGroupTf->isEnabled());
    // Cost centre and account were not typed: leaving the operation box filled them from the
    // operation.
    EXPECT_EQ(f->EditCentroCustoCod->text(), QStringLiteral("9830"));
    EXPECT_EQ(f->EditContaDes->text(), QStringLiteral("COMPRA DE MERCADORIAS"));
    EXPECT_EQ(f->LabelFor->text(), QStringLiteral("Fornecedor"));

    // the CNPJ fills the name and the trade name
    sair(f->EditCNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(f->EditForDes->text(), QStringLiteral("FORNECEDOR ENTRADA LTDA"));
    EXPECT_EQ(f->EditForFan->text(), QStringLiteral("FORN ENTRADA"));
    EXPECT_EQ(f->Lancamento().parceiro(), Fornecedor);

    // only the supplier's approved orders of this company and of the operation's status
    QStringList pedidos;
    r.responderCom(listar(pedidos, QStringLiteral("98320")));
    f->bbPed->click();
    // The whole list is compared, not just searched for 98320, so any other order that slips
    // through the filter fails here.
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("98320")});
    EXPECT_EQ(f->Lancamento().pedido(), Pedido);
    EXPECT_TRUE(f->RadioFOB->isChecked());   // the order's freight type

    // items: by code
    sair(f->Edit10, QStringLiteral("98301"));
    EXPECT_EQ(f->EditUveCod->text(), QStringLiteral("98301"));
    EXPECT_EQ(f->EditProDes->text(), QStringLiteral("ARROZ ENTRADA"));
    EXPECT_EQ(f->EditUN->text(), QStringLiteral("FD"));
    EXPECT_EQ(f->EditMult->text(), QStringLiteral("6"));
    // clear() does not emit editingFinished, so emptying the boxes starts no lookup. They are
    // emptied so that the next checks can only pass if the next lookup fills them again.
    f->Edit10->clear();
    f->EditUveCod->clear();
    // by reference: one entry packaging fills at once
    f->bbseta->click();
    // bbseta steps through the ways of finding a product, and the caption of bbPro tells which is
    // active: "Pro.", then "Ref.", then "C.B.", then back to "Pro.". The three clicks in this test
    // make one full turn.
    EXPECT_EQ(f->bbPro->text(), QStringLiteral("Ref."));
    sair(f->Edit10, QStringLiteral("REF1"));
    EXPECT_EQ(f->Edit10->text(), QStringLiteral("98301"));
    EXPECT_EQ(f->EditUveCod->text(), QStringLiteral("98301"));
    f->Edit10->clear();
    f->EditUveCod->clear();
    f->EditProDes->clear();
    // two packagings open their list
    QStringList embalagens;
    // Here column 1, the packaging, tells the rows apart, so listar with its first column would
    // not do. Both codes are collected and 98303 is then taken, and Edit10 and EditUveCod have to
    // end up with different codes.
    r.responderCom([&embalagens](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p);
        TDataSet &q = *p->QueryLoc;
        for (int i = 0; i < q.quantidadeRegistros(); ++i) embalagens << q.valorNaPosicao(i, *q.campo(1)).toString();
        q.localizar(q.campo(1)->nome(), 98303);
        QTest::keyClick(p->DBGridB, Qt::Key_Return);
        if (p->isVisible()) p->reject();
    });
    sair(f->Edit10, QStringLiteral("REF2"));
    // Sorted because the test is about which packagings are offered, not in what order the list
    // shows them.
    embalagens.sort();
    EXPECT_EQ(embalagens, (QStringList{QStringLiteral("98302"), QStringLiteral("98303")}));
    EXPECT_EQ(f->Edit10->text(), QStringLiteral("98302"));
    EXPECT_EQ(f->EditUveCod->text(), QStringLiteral("98303"));
    EXPECT_EQ(f->EditUveDes->text(), QStringLiteral("CAIXA 10"));
    f->Edit10->clear();
    f->EditUveCod->clear();
    f->EditProDes->clear();
    // by barcode
    f->bbseta->click();
    EXPECT_EQ(f->bbPro->text(), QStringLiteral("C.B."));
    // Reference REF2 led to two packagings of product 98302, but the barcode points to just one.
    // No answer is queued, so a list opening here would be counted as unexpected in TearDown.
    sair(f->Edit10, QStringLiteral("7890000983028"));
    EXPECT_EQ(f->Edit10->text(), QStringLiteral("98302"));
    EXPECT_EQ(f->EditUveCod->text(), QStringLiteral("98302"));
    f->Edit10->clear();
    f->EditUveCod->clear();
    f->EditProDes->clear();
    // a product the supplier does not deliver opens the product list, without it
    f->bbseta->click();
    EXPECT_EQ(f->bbPro->text(), QStringLiteral("Pro."));
    QStringList produtos;
    r.responderCom(listar(produtos));
    sair(f->Edit10, QStringLiteral("98303"));
    // The responder keeps one title for each text, so the same index in both lists means the same
    // dialog. The test of invalid amounts reads them that way.
    EXPECT_EQ(r.titulos().size(), r.textos().size());
    EXPECT_FALSE(produtos.isEmpty());
    // The list must leave out the product that was just typed, while still offering 98301, which
    // this supplier does deliver. Together the checks rule out both an unfiltered and an empty
    // list.
    EXPECT_FALSE(produtos.contains(QStringLiteral("98303")));
    EXPECT_TRUE(produtos.contains(QStringLiteral("98301")));
    f->Edit10->clear();
    f->EditUveCod->clear();
    f->EditProDes->clear();

    // the tax boxes
    sair(f->Edit10, QStringLiteral("98301"));
    // Quantity and value are set without leaving the boxes; the single editingFinished on the
    // value starts the calculation with both in place.
    f->EditQtde->setText(QStringLiteral("1"));
    f->EditValor->setText(QStringLiteral("12"));
    Q_EMIT f->EditValor->editingFinished();
    EXPECT_EQ(f->EditVlOutrasDespForn->text(), QStringLiteral("0,24"));   // the supplier's 2 %
    // The rate is set before the base because leaving the base box does the sum: 10,00 at 18 % is
    // 1,80, and 12,00 less the base of 10,00 leaves 2,00 for the other values.
    f->EditAliqICMS->setText(QStringLiteral("18"));
    sair(f->EditBCICMS, QStringLiteral("10"));
    EXPECT_EQ(f->EditVLICMS->text(), QStringLiteral("1,80"));
    EXPECT_EQ(f->EditVlOutros->text(), QStringLiteral("2,00"));
    f->EditCST->setText(QStringLiteral("000"));
    f->EditCFOP->setText(QStringLiteral("1102"));
    // 12,00 for 1 against 10,00 ordered and a 10 % margin: asked, and taken on Yes
    r.responder(QStringLiteral("Sim"));
    // The order's 10,00 with its 10 % margin allows up to 11,00, and 12,00 is above that, so the
    // question appears. It opens inside this call, which is why "Sim" is queued first.
    f->IncluirItem();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("O valor do Item está acima da margem de fechamento!"))) << r.ultimoTexto().toStdString();
    auto *grade = f->findChild<QTableView *>(QStringLiteral("DBGrid2"));
    // An ASSERT, since the next lines read row 0 and would make no sense on an empty grid.
    ASSERT_EQ(grade->model()->rowCount(), 1);
    EXPECT_EQ(grade->model()->index(0, 0).data().toString(), QStringLiteral("98301"));
    EXPECT_EQ(grade->model()->index(0, 3).data().toString(), QStringLiteral("ARROZ ENTRADA"));
    EXPECT_EQ(f->lbTotalVlProdutos->text(), QStringLiteral("12,00"));
    EXPECT_EQ(f->lbTotalVLICMS->text(), QStringLiteral("1,80"));
    // Posting empties the panel for the next item. A product still shown here would mean the item
    // had not been taken.
    EXPECT_TRUE(f->Edit10->text().isEmpty());
    EXPECT_TRUE(f->RichEdit1->toPlainText().contains(QStringLiteral("** Tributação cadastrada com sucesso **")));

    // with an item typed the supplier stays
    r.responder(QStringLiteral("OK"));
    sair(f->EditCNPJ, QStringLiteral("44555666000172"));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(f->EditCNPJ->text(), QStringLiteral("11222333000181"));
    EXPECT_EQ(f->EditForDes->text(), QStringLiteral("FORNECEDOR ENTRADA LTDA"));
    // The box, the name and the entry itself are checked: a refusal that restored only the screen
    // would leave the entry with another supplier.
    EXPECT_EQ(f->Lancamento().parceiro(), Fornecedor);

    // Esc asks before giving the entry up; closing asks to save
    int tecla = Qt::Key_Escape;
    r.responder(QStringLiteral("Não"));
    f->FormKeyDown(f, tecla, Qt::NoModifier);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
    // After "Não" the entry is still being edited, which shows in the save button staying enabled.
    EXPECT_TRUE(f->tbGravar->isEnabled());
    r.responder(QStringLiteral("Não"));
    f->close();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")));
    // "Não" to the last question closes without saving, and nothing typed so far may have reached
    // nf, not even the posted item's invoice.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
}

// The save stops at the first rule that fails and shows only that one: first the key, then the
// items. One "OK" is queued for each click, so a second message in the same save would be
// unexpected.
TEST_F(FormNFTest, GravarMostraAPrimeiraRecusa)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormNF;
    f->definirChaveMenu(QStringLiteral("formnf"));
    f->show();
    f->tbNovo->click();
    sair(f->DBEditOPNFCod, QStringLiteral("98316"));
    sair(f->EditCNPJ, QStringLiteral("11222333000181"));
    r.responder(QStringLiteral("OK"));
    f->tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe a chave da nota fiscal."))) << r.ultimoTexto().toStdString();
    // This satisfies the key check and nothing else, so the next refusal has to be the one about
    // the items.
    f->cbModelo->setCurrentIndex(1);
    r.responder(QStringLiteral("OK"));
    f->tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe os itens da nota fiscal."))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    r.responder(QStringLiteral("Não"));
    f->close();
}

// Instalments and other documents are kept in the window's own lists until the invoice is saved.
// This test adds, recalls and removes them, and checks at the end that the database saw none of
// it.
TEST_F(FormNFTest, DocumentosEParcelasNaJanela)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormNF;
    f->definirChaveMenu(QStringLiteral("formnf"));
    f->show();
    f->tbNovo->click();
    sair(f->DBEditOPNFCod, QStringLiteral("98316"));
    sair(f->EditCNPJ, QStringLiteral("11222333000181"));
    sair(f->DBEdit5, QStringLiteral("100"));
    sair(f->DBEdit14, QStringLiteral("10"));
    EXPECT_EQ(f->DBEdit2->text(), QStringLiteral("110,00"));   // products + freight
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString mais30 = QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy"));

    // an instalment typed: the labels show the total and what is left of the invoice
    f->EditCprpgCod->setText(QStringLiteral("1"));
    f->EditTCCod->setText(QStringLiteral("9830"));
    f->EditCprpgValor->setText(QStringLiteral("33,33"));
    f->MkVenc->setText(mais30);
    f->IncluirParcela();
    EXPECT_EQ(f->lbTotalParcelas->text(), QStringLiteral("33,33"));
    // Products of 100 and freight of 10 make 110,00; less the instalment of 33,33 that leaves
    // 76,67.
    EXPECT_EQ(f->lbDifTotalNF->text(), QStringLiteral("76,67"));
    EXPECT_TRUE(f->EditCprpgCod->text().isEmpty());
    // the same number again: Alterar brings it back into the panel
    r.responder(QStringLiteral("Alterar"));
    sair(f->EditCprpgCod, QStringLiteral("1"));
    EXPECT_EQ(f->EditCprpgValor->text(), QStringLiteral("33,33"));

    // an other document typed, then found again in the list and removed
    f->PageControl->setCurrentIndex(1);
    // Edit3 to Edit6 together identify the document. The same four values are typed again below to
    // find it, so both groups have to stay equal.
    f->Edit3->setText(QStringLiteral("98315"));
    f->Edit4->setText(QStringLiteral("9832"));
    f->Edit5->setText(QStringLiteral("321"));
    f->Edit6->setText(QStringLiteral("1"));
    f->MKDEmi->setText(hoje);
    f->MKDSaid->setText(hoje);
    f->Edit9->setText(QStringLiteral("12,50"));
    f->MKVencDesp->setText(mais30);
    f->EditTCODCod->setText(QStringLiteral("9830"));
    f->IncluirDespesa();
    EXPECT_EQ(f->lbTotalNFOD->text(), QStringLiteral("12,50"));
    EXPECT_TRUE(f->Edit5->text().isEmpty());
    auto *grade = f->findChild<QTableView *>(QStringLiteral("DBGrid1"));
    ASSERT_EQ(grade->model()->rowCount(), 1);
    // This text was not typed by the test: the window fills it in by itself when the document is
    // added.
    EXPECT_EQ(grade->model()->index(0, 12).data().toString(), QStringLiteral("Lancamento automatico ref despesas entrada mercadoria"));
    f->Edit3->setText(QStringLiteral("98315"));
    f->Edit4->setText(QStringLiteral("9832"));
    f->Edit5->setText(QStringLiteral("321"));
    // Two dialogs follow each other, so the order of the answers matters: first "Excluir" for the
    // document found, then "Sim" to confirm it.
    r.responder(QStringLiteral("Excluir"));
    r.responder(QStringLiteral("Sim"));
    // Only the last of the four boxes is left with its exit signal, and that starts the search,
    // when the other three are already filled.
    sair(f->Edit6, QStringLiteral("1"));
    EXPECT_EQ(grade->model()->rowCount(), 0);
    EXPECT_EQ(f->lbTotalNFOD->text(), QStringLiteral("0,00"));
    // Counts cannot be negative, so a sum of 0 proves that both tables are empty.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfod")) + Contar(QStringLiteral("select count(*) from cprpg")), 0);
    r.responder(QStringLiteral("Não"));
    f->close();
}

TEST_F(FormNFTest, UltimaEntradaSugereTributos)
{
    // An earlier invoice of the same supplier and operation, three days old. It has to be in the
    // database before the product is typed, because leaving the product box loads the last
    // entries.
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi) "
                                   "values (98395, 9830, 9831, 12, '1', 98316, 'SA', current_date - 3)"));
    // Here the base equals the value, 100 and 100, at 12 %. A new item of 80 should therefore get
    // a base of 80,00 and ICMS of 9,60.
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfivl, nfibcicms, nfialiqicms, nficstcod, nficfopcod) "
                                   "values (98395, 98301, 98301, 100, 100, 12, '000', 1102)"));
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormNF;
    f->definirChaveMenu(QStringLiteral("formnf"));
    f->show();
    f->tbNovo->click();
    sair(f->DBEditOPNFCod, QStringLiteral("98316"));
    sair(f->EditCNPJ, QStringLiteral("11222333000181"));
    sair(f->Edit10, QStringLiteral("98301"));
    EXPECT_EQ(f->DBGridUE->model()->rowCount(), 1);
    f->EditQtde->setText(QStringLiteral("1"));
    // Leaving the value box brings in the suggested taxes, so the value must come last, after
    // product and quantity.
    sair(f->EditValor, QStringLiteral("80"));
    EXPECT_EQ(f->EditCFOP->text(), QStringLiteral("1102"));
    EXPECT_EQ(f->EditAliqICMS->text(), QStringLiteral("12,00"));
    EXPECT_EQ(f->EditBCICMS->text(), QStringLiteral("80,00"));
    EXPECT_EQ(f->EditVLICMS->text(), QStringLiteral("9,60"));
    // The box is emptied so that the check below can only pass if CopiarTributosUltimaEntrada
    // filled it again.
    f->EditCFOP->clear();
    f->CopiarTributosUltimaEntrada();
    EXPECT_EQ(f->EditCFOP->text(), QStringLiteral("1102"));
    r.responder(QStringLiteral("Não"));
    f->close();
}

TEST_F(FormNFTest, EnterNosUltimosCamposLanca)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormNF;
    f->definirChaveMenu(QStringLiteral("formnf"));
    f->show();
    f->tbNovo->click();
    sair(f->DBEditOPNFCod, QStringLiteral("98316"));
    sair(f->EditCNPJ, QStringLiteral("11222333000181"));
    // the item: Enter on the hand-spread expenses posts it
    sair(f->Edit10, QStringLiteral("98301"));
    // These boxes are set without their exits, so no calculation fills in the ICMS. The amounts
    // are chosen to agree: 50 at 12 % is 6.
    f->EditQtde->setText(QStringLiteral("2"));
    f->EditValor->setText(QStringLiteral("50"));
    f->EditBCICMS->setText(QStringLiteral("50"));
    f->EditAliqICMS->setText(QStringLiteral("12"));
    f->EditVLICMS->setText(QStringLiteral("6"));
    f->EditCST->setText(QStringLiteral("000"));
    f->EditCFOP->setText(QStringLiteral("1102"));
    f->EditDespNRat->setFocus();
    // The key goes through the box's own key handling, unlike the first test, which calls
    // IncluirItem directly. This checks that Enter is really connected to the posting.
    QTest::keyClick(f->EditDespNRat, Qt::Key_Return);
    EXPECT_EQ(f->DBGrid2->model()->rowCount(), 1);
    EXPECT_EQ(f->lbTotalVlProdutos->text(), QStringLiteral("50,00"));
    // the instalment: Enter on the due date
    f->EditCprpgCod->setText(QStringLiteral("1"));
    f->EditTCCod->setText(QStringLiteral("9830"));
    f->EditCprpgValor->setText(QStringLiteral("50"));
    f->MkVenc->setText(QDate::currentDate().addDays(20).toString(QStringLiteral("dd/MM/yyyy")));
    f->MkVenc->setFocus();
    QTest::keyClick(f->MkVenc, Qt::Key_Return);
    EXPECT_EQ(f->DBGridCP->model()->rowCount(), 1);
    // a due date with no digit is refused
    f->MkVenc->clear();
    f->MkVenc->setFocus();
    r.responder(QStringLiteral("OK"));
    QTest::keyClick(f->MkVenc, Qt::Key_Return);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe uma data de vencimento válida"))) << r.ultimoTexto().toStdString();
    r.responder(QStringLiteral("Não"));
    f->close();
}


// The lookups of the item and instalment panels, as a user opens them (the "..." button, or the
// product typed and left with Tab) and takes the first row, with the panel filled: the row
// fills the looked-up fields only, the rest of what was typed stays, and the focus stays in
// the panel (the window losing the keyboard to a list is not leaving the panel).
TEST_F(FormNFTest, ListasDosPaineisSoPreenchemOProprioCampo)
{
    // The first statement updates the CFOP row if it exists, so the case does not depend on what
    // the table held. The second makes both packagings available for entry, without which typing
    // 98302 would find no choice to offer and open no list.
    for (const char *sql : {"insert into cfop (cfopcod, cfopdes, cfopnat, cfoporig) values (3102, 'COMPRA DO EXTERIOR', 'E', 'F') "
                            "on conflict (cfopcod) do update set cfopnat = 'E', cfoporig = 'F'",
                            "update uve set uvedispentr = 'S' where uvecod in (98302, 98303)"})
        ExecutarComando(QString::fromUtf8(sql));
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormNF;
    f->definirChaveMenu(QStringLiteral("formnf"));
    // The window is made active and not just shown, because this test relies on real focus changes
    // to run the exits of the boxes.
    AtivarJanela(f);
    f->tbNovo->click();
    sair(f->DBEditOPNFCod, QString::number(OpCusto));
    sair(f->EditCNPJ, QStringLiteral("11222333000181"));
    ASSERT_EQ(f->Lancamento().parceiro(), Fornecedor);

    // The item boxes are taken from the group box itself, so one added to the panel later is
    // watched without touching this test. The instalment boxes are listed by hand.
    QList<QLineEdit *> item = f->findChild<QGroupBox *>(QStringLiteral("PanelProduto"))->findChildren<QLineEdit *>();
    const QList<QLineEdit *> parcela{f->EditCprpgCod, f->EditTCCod, f->EditTCDes, f->EditCprpgValor, f->MkVenc};
    // Takes the texts of both panels by object name. Two boxes with the same name would overwrite
    // each other in the map, so the names have to be unique.
    const auto retrato = [&] {
        QMap<QString, QString> m;
        for (QLineEdit *e : item + parcela) m.insert(e->objectName(), e->text());
        return m;
    };
    // the panels as a user leaves them typed: an item of 98301 and instalment 1
    const auto preencher = [&] {
        // The page has to be the visible one before its boxes can take the focus. Page 2 holds the
        // item and page 0 the instalments.
        f->PageControl->setCurrentIndex(2);
        f->Edit10->setFocus(Qt::TabFocusReason);
        for (QLineEdit *e : item) e->clear();
        f->Edit10->setText(QStringLiteral("98301"));
        // Moving the focus on leaves Edit10 and runs the product lookup, which fills the packaging
        // checked next. The quantity and the rest are typed only afterwards.
        f->EditQtde->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(f->EditUveCod->text(), QStringLiteral("98301"));
        f->EditQtde->setText(QStringLiteral("2"));
        f->EditValor->setText(QStringLiteral("30,00"));
        f->EditCFOP->setText(QStringLiteral("3102"));
        f->EditCST->setText(QStringLiteral("000"));
        f->EditCSOSN->setText(QStringLiteral("101"));
        f->EditCSTIPI->setText(QStringLiteral("03"));
        // the value left as typed: its own exit has run
        f->EditValor->setFocus(Qt::TabFocusReason);
        // Leaving the value may recalculate other boxes. That has to happen before the snapshot is
        // taken, or the change would be blamed on the lookup.
        f->EditDesc->setFocus(Qt::TabFocusReason);
    };
    const auto preencherParcela = [&] {
        f->PageControl->setCurrentIndex(0);
        f->EditCprpgCod->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f->EditCprpgCod, QStringLiteral("1"));
        f->EditTCCod->setFocus(Qt::TabFocusReason);
        f->EditCprpgValor->setText(QStringLiteral("60,00"));
        f->MkVenc->setText(QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    };
    // the first row of the list, taken with Enter; its first column kept
    QString escolhido;
    // The code is stored before Enter is sent, since Enter closes the list. An empty list stops
    // the handler before escolhido is set, and the loop below notices that.
    const auto primeiraLinha = [&escolhido](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p);
        ASSERT_GT(p->QueryLoc->quantidadeRegistros(), 0);
        p->QueryLoc->primeiro();
        escolhido = p->QueryLoc->campo(0)->valor().toString();
        QTest::keyClick(p->DBGridB, Qt::Key_Return);
        if (p->isVisible()) p->reject();
    };
    const struct {
        const char *caso;
        QAbstractButton *botao;          // null: the product 98302 typed and left with Tab
        // Any box of either panel not named here must keep its text. A lookup that is meant to
        // fill one more box has to be added to its row.
        QStringList mudam;               // the fields the lookup fills
        QLineEdit *TFormNF::*codigo;     // the field that takes the chosen code
        bool parcela;
    } casos[] = {
        {"lista de produtos", f->bbPro, {"Edit10", "EditUveCod", "EditProDes", "EditUveDes", "EditUN", "EditMult"}, &TFormNF::Edit10, false},
        {"lista de embalagens", nullptr, {"Edit10", "EditUveCod", "EditProDes", "EditUveDes", "EditUN", "EditMult"}, &TFormNF::Edit10, false},
        {"CFOP", f->bbCFOP, {"EditCFOP"}, &TFormNF::EditCFOP, false},
        {"CST ICMS", f->bbCST, {"EditCST"}, &TFormNF::EditCST, false},
        {"CSOSN", f->bbCSOSN, {"EditCSOSN"}, &TFormNF::EditCSOSN, false},
        {"CST IPI", f->bbCSTIPI, {"EditCSTIPI"}, &TFormNF::EditCSTIPI, false},
        {"tipo de cobranca", f->bbTC, {"EditTCCod", "EditTCDes"}, &TFormNF::EditTCCod, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // the window a list left is active again
        if (!f->isActiveWindow()) AtivarJanela(f);
        // Each case starts from a newly filled panel, so what one lookup changed cannot hide a
        // fault in the next.
        if (c.parcela) preencherParcela();
        else preencher();
        QWidget *painel = c.parcela ? f->findChild<QWidget *>(QStringLiteral("TabSheet4")) : f->findChild<QWidget *>(QStringLiteral("PanelProduto"));
        const QMap<QString, QString> antes = retrato();
        // Emptied for each case: if it is still empty after the gesture, no list opened or no row
        // was read, and the ASSERT below stops the test.
        escolhido.clear();
        r.responderCom(primeiraLinha);
        if (c.botao) {
            QTest::mouseClick(c.botao, Qt::LeftButton);
        } else {
            // a product with two entry packagings, typed over the one in the panel
            f->Edit10->setFocus(Qt::TabFocusReason);
            // Selects the 98301 already in the box so that the typed 98302 replaces it and is not
            // added to its end.
            QTest::keyClick(f->Edit10, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f->Edit10, QStringLiteral("98302"));
            QTest::keyClick(f->Edit10, Qt::Key_Tab);
        }
        // Events still queued by the closing list, such as focus changes, are handled before texts
        // and focus are examined.
        QCoreApplication::processEvents();
        ASSERT_FALSE(escolhido.isEmpty()) << r.textos().join(QStringLiteral(" | ")).toStdString();
        const QMap<QString, QString> depois = retrato();
        EXPECT_EQ((f->*c.codigo)->text(), escolhido);
        for (auto i = antes.cbegin(); i != antes.cend(); ++i) {
            if (c.mudam.contains(i.key())) continue;
            EXPECT_EQ(depois.value(i.key()), i.value()) << i.key().toStdString();
        }
        // The filled fields are only required to have some text; the chosen code alone is compared
        // exactly, in the box that c.codigo points to.
        for (const QString &campo : c.mudam) EXPECT_FALSE(depois.value(campo).isEmpty()) << campo.toStdString();
        // where the window gives the focus back
        QWidget *foco = f->focusWidget();
        // isAncestorOf is false for the widget itself, so the focus has to be on something inside
        // the panel. Focus on the panel, elsewhere or nowhere fails the case.
        EXPECT_TRUE(foco && painel->isAncestorOf(foco)) << (foco ? foco->objectName().toStdString() : std::string("nenhum"));
    }
    r.responder(QStringLiteral("Não"));
    f->close();
}

} // namespace

TEST_F(FormNFTest, GravarEntradaDigitadaMostraSucessoEFicaNaNota)
{
    auto &r = RespondedorDialogos::instancia();
    TFormNF *f = EntradaProntaParaGravar();
    r.responder(QStringLiteral("OK"));
    f->tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Nota fiscal gravada com sucesso!"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 9001 and nfparcod = 9831")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 9830 and estmvdoccod = 9001")), 1);
    EXPECT_FALSE(f->pBImportar->isVisible());   // the progress ran to its end and was closed
    EXPECT_EQ(f->pBImportar->value(), f->pBImportar->maximum());
    EXPECT_EQ(f->pBImportar->maximum(), 3);
    EXPECT_FALSE(f->tbGravar->isEnabled());   // the saved invoice on screen, in browse
    EXPECT_EQ(f->DBEditNFNum->text(), QStringLiteral("9001"));
    // No answer is queued for this close: after a successful save the window has nothing to ask,
    // and a question would fail in TearDown.
    f->close();
    DefinirLancamentoTitulos(nullptr);
}

// The cost difference accepted is the company's as configured when the entry is saved: a
// change made while the entry is open counts at the next Gravar.
TEST_F(FormNFTest, LimiteDeDiferencaDeCustoLidoAoGravar)
{
    auto &r = RespondedorDialogos::instancia();
    // the stock's cost 30 % over the invoice's 5,00 a unit
    ExecutarComando(QStringLiteral("update est set estcustocompra = 6.5 where estempparcod = 9830 and estprocod = 98301"));
    // The stock's 6,50 against 5,00 a unit is 30 % more. That is above the limit of 20 set here,
    // so the first save is refused, and below the 50 set later, so the second one passes.
    ExecutarComando(QStringLiteral("update conf set confdifcustoentrada = 20 where confempparcod = 9830"));
    TFormNF *f = EntradaProntaParaGravar();
    r.responder(QStringLiteral("OK"));
    f->tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Limite estabelecido: 20,0000%"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 9001")), 0);
    // the limit raised elsewhere while the entry stays open
    ExecutarComando(QStringLiteral("update conf set confdifcustoentrada = 50 where confempparcod = 9830"));
    // Forgets the texts of the refusal, so what is checked next can only come from the second
    // save. The window and its entry are the same ones as before.
    r.limpar();
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(f->tbGravar, Qt::LeftButton);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Nota fiscal gravada com sucesso!"))) << r.textos().join(u'|').toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 9001 and nfparcod = 9831")), 1);
    f->close();
    DefinirLancamentoTitulos(nullptr);
}

// Letters in a header amount or number, then the save by its button, by Alt+G, or the box left
// by Tab and then the save: the system's refusal, the focus back in the box, the column as it
// was and no invoice written.
TEST_F(FormNFTest, ValorDigitadoQueNaoENumeroERecusado)
{
    enum class Gesto { Botao, Atalho, TabEBotao };
    // Each row has another kind of bad number: only letters, a letter O in place of a zero, a unit
    // after the digits, and digits with too many commas. The column is the one the box writes to.
    const struct {
        const char *caixa, *coluna, *texto;
        Gesto gesto;
    } casos[] = {
        {"DBEdit14", "nfvlfrete", "ABC", Gesto::Botao},
        {"DBEdit5", "nfvlpro", "6O,00", Gesto::Atalho},
        {"DBEditNFPesoBruto", "nfpesobruto", "12KG", Gesto::TabEBotao},
        {"DBEdit10", "nfbcicms", "1,2,3", Gesto::Botao},
    };
    auto &r = RespondedorDialogos::instancia();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caixa);
        // The number of messages is compared exactly below, so those of the previous case have to
        // go first.
        r.limpar();
        TFormNF *f = EntradaProntaParaGravar();
        // Read before typing, because the refusal must leave the column with this very value and
        // not with zero or null.
        const QVariant antes = f->Lancamento().QueryNF.campo(QLatin1String(c.coluna)).valor();
        Usuario u(f);
        ASSERT_TRUE(u.preencher(QLatin1String(c.caixa), QLatin1String(c.texto)));
        // Counts the messages expected: one for a direct save, two when Tab is tried first, since
        // both Tab and the save are refused.
        int avisos = 1;
        r.responder(QStringLiteral("OK"));
        if (c.gesto == Gesto::Atalho) {
            u.atalho(u'G');
        } else {
            if (c.gesto == Gesto::TabEBotao) {
                u.tab();
                EXPECT_EQ(f->focusWidget()->objectName(), QLatin1String(c.caixa)) << "the box is not left";
                // The first "OK" was used by the Tab message, so the save that follows needs one
                // of its own.
                r.responder(QStringLiteral("OK"));
                ++avisos;
            }
            ASSERT_TRUE(u.clicar(QStringLiteral("tbGravar")));
        }
        EXPECT_EQ(r.pendentes(), 0);
        // An ASSERT, because the loop below reads texts and titles by index up to avisos.
        ASSERT_EQ(r.textos().size(), avisos) << Usuario::dialogos().toStdString();
        for (int i = 0; i < avisos; ++i) {
            // after the login that the messages begin with
            EXPECT_TRUE(r.textos().at(i).endsWith(QStringLiteral("\nValor inválido para o campo."))) << r.textos().at(i).toStdString();
            EXPECT_EQ(r.titulos().at(i), QStringLiteral("Mensagem de Advertência"));
        }
        EXPECT_EQ(f->focusWidget()->objectName(), QLatin1String(c.caixa));
        // The bad text stays in the box so that the user can correct it; only the column keeps its
        // old value.
        EXPECT_EQ(u.texto(QLatin1String(c.caixa)), QLatin1String(c.texto));
        EXPECT_EQ(f->Lancamento().QueryNF.campo(QLatin1String(c.coluna)).valor(), antes);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 0);
        r.responder(QStringLiteral("Não"));
        f->close();
        // Lets the closing of this window finish before the next case opens another one.
        Usuario::processar();
    }
    DefinirLancamentoTitulos(nullptr);
}

namespace {
// A click in "Valor Produtos", Ctrl+A, 600,00: the value typed replaces the one shown (never
// "0,00600,00"), and the field takes it on leaving.
TEST_F(FormNFTest, CtrlAEntaoValorSubstituiOTexto)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormNF *f = EntradaProntaParaGravar();
    Usuario u(f);
    ASSERT_TRUE(u.focar(QStringLiteral("DBEdit5")));
    // The box has to show something, here the 60 set by the helper; in an empty box the typed
    // value would appear alone even if Ctrl+A did nothing.
    ASSERT_FALSE(u.texto(QStringLiteral("DBEdit5")).isEmpty());
    u.tecla(Qt::Key_A, Qt::ControlModifier);
    u.digitar(QStringLiteral("600,00"));
    EXPECT_EQ(u.texto(QStringLiteral("DBEdit5")), QStringLiteral("600,00"));
    u.tab();
    EXPECT_NE(Usuario::nomeFoco(), QStringLiteral("DBEdit5")) << "the value is accepted and left";
    // The column is compared as a Decimal, so the check is on the amount and not on how 600 is
    // written.
    EXPECT_EQ(ValorDecimal(f->Lancamento().QueryNF.campo(QStringLiteral("nfvlpro")).valor()), Decimal(600));
    EXPECT_EQ(r.naoEsperados(), 0) << Usuario::dialogos().toStdString();
    r.responder(QStringLiteral("Não"));
    f->close();
    Usuario::processar();
    DefinirLancamentoTitulos(nullptr);
}
} // namespace
