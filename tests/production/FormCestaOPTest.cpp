// The basket production windows as a new user walks them over the demo: an order typed for the
// economic basket (quantities refused, the same basket typed twice, the save, the maps asked of
// the stub reader, the exclusion); the demo's open order entered and its entry cancelled; and a
// component of that order swapped for another product of the same value.
#include "PropostaTeste.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/AcessoServidor.h"
#include "production/baskets/window/FormBuscaOrdemCesta.h"
#include "production/baskets/window/FormCestaEP.h"
#include "production/baskets/window/FormCestaOP.h"
#include "production/baskets/window/FormCestaTroca.h"
#include "production/baskets/window/FormCestaTrocaItem.h"
#include "production/baskets/window/GradeCesta.h"
#include "shell/ProgramasTeste.h"
#include "support/DireitosTeste.h"
#include "support/JanelaTeste.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Each test opens one window, drives it through its own buttons and fields, and compares stock,
// reservation and order rows with values read beforehand. Dialog answers go into the shared
// responder before the action that opens the dialog, in the order the dialogs appear. The window
// is created and deleted inside the test, while the fixture keeps the rights, the queries and the
// responder.
class FormCestaOPTest : public PropostaTeste {
protected:
    void SetUp() override
    {
        PropostaTeste::SetUp();
        // The three keys are the ones the tests later pass to definirChaveMenu, so a new window
        // under another key needs its rights granted here too.
        for (const char *k : {"formcestaop", "formcestaep", "formcestaopalt"}) DarDireitos(QStringLiteral("demo"), QString::fromLatin1(k), true, true, true);
    }
    void TearDown() override
    {
        // A dialog that no test queued an answer for fails the test here, and the message lists
        // the dialog texts to show which one appeared.
        EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(QStringLiteral(" / ")).toStdString();
        PropostaTeste::TearDown();
    }
    static void Clicar(QWidget *j, const char *botao) { BotaoBarra(j, QString::fromLatin1(botao))->click(); }
    QString ultima() const { return resp.ultimoTexto(); }
    // Reads the reserved quantity of company 1 straight from the database, so the assertions see
    // what was really written and not what the window displays.
    static Decimal Reservado(int produto)
    {
        return Numero(QStringLiteral("select estqtderes from est where estempparcod = 1 and estprocod = :0"), produto);
    }
    static Decimal Estoque(int produto) { return Numero(QStringLiteral("select estqtde from est where estempparcod = 1 and estprocod = :0"), produto); }
    // The demo's open order of the economic basket.
    static int OrdemAberta()
    {
        // Contar serves here to fetch one integer, the order code, and not a row count. The query
        // does not filter by status, so callers first assert a result above zero.
        return Contar(QStringLiteral("select opcod from op join cbprop on cbpropcod = opcbpropcod where cbpropdes = 'CESTA DEMO PRODUCAO'"));
    }
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
};

TEST_F(FormCestaOPTest, OrdemDigitadaGravadaMapaEExcluida)
{
    auto *j = new TFormCestaOP;
    j->definirChaveMenu(QStringLiteral("formcestaop"));
    AtivarJanela(j);
    Clicar(j, "tbNovo");
    ASSERT_EQ(j->estado(), TFormCestaOP::Estado::Inserindo);
    // the map needs a saved order
    resp.responder(QStringLiteral("OK"));
    // The "OK" is queued before the click because the message opens, and must be answered, while
    // click() is still running.
    Clicar(j, "tbImprMapa");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("É necessário gravar os dados antes de imprimir o mapa de separação.")));

    // The starting reservation is kept because the demo may already reserve this product. Later
    // checks use the difference: plus 4 after the save, back to this value after the exclusion.
    const Decimal antes = Reservado(90103);
    j->Editcodpro->setFocus();
    QTest::keyClicks(j->Editcodpro, QStringLiteral("90151"));
    // Typing with keyClicks does not move the focus away, so the handler for leaving the code is
    // called directly to fill in the description and the composition.
    j->SairCodigoProduto();
    EXPECT_EQ(j->EditProDes->text(), QStringLiteral("CESTA BASICA ECONOMICA"));
    EXPECT_EQ(j->GridComposicao->rowCount(), 3);
    // letters and a comma are not typed; 0 is refused
    QTest::keyClicks(j->EditQtde, QStringLiteral("a,0"));
    // Of the three characters typed, "a" and "," are dropped and only "0" stays, which leads to
    // the refusal on Return.
    EXPECT_EQ(j->EditQtde->text(), QStringLiteral("0"));
    resp.responder(QStringLiteral("OK"));
    QTest::keyClick(j->EditQtde, Qt::Key_Return);
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("A quantidade deve ser maior que zero!")));
    j->EditQtde->setText(QStringLiteral("3"));
    // The composition follows the quantity as soon as the text changes, before Return: 3 baskets
    // with 1 of this component each show 3.
    EXPECT_EQ(j->GridComposicao->item(0, 4)->text(), QStringLiteral("3"));
    QTest::keyClick(j->EditQtde, Qt::Key_Return);
    ASSERT_EQ(j->ordem().cestas.size(), 1);
    EXPECT_EQ(j->StatusBar1->textoPainel(2), QStringLiteral("Qtde de Ítens: 1"));
    // the same basket again: altered, one row with the last quantity
    j->Editcodpro->setText(QStringLiteral("90151"));
    resp.responder(QStringLiteral("Alterar"));
    j->SairCodigoProduto();
    EXPECT_EQ(j->EditQtde->text(), QStringLiteral("3"));
    j->EditQtde->setText(QStringLiteral("4"));
    QTest::keyClick(j->EditQtde, Qt::Key_Return);
    // Entering the basket again replaces its quantity and does not add to it: after 3 and then 4,
    // the order holds 4 and not 7, and product 90103 is needed 4 times.
    ASSERT_EQ(j->ordem().cestas.size(), 1);
    EXPECT_EQ(j->ordem().cestas[0].opiqtde, Decimal(4));
    EXPECT_EQ(j->necessidades().NecessidadeTotal(90103), Decimal(4));
    j->MemoObs->setPlainText(QStringLiteral("ENTREGAR NA LOJA"));
    Clicar(j, "tbGravar");
    const int op = j->ordem().opcod;
    ASSERT_GT(op, 0);
    EXPECT_EQ(j->estado(), TFormCestaOP::Estado::Navegando);
    // The reservation is written by the save: 4 baskets with 1 of product 90103 each raise it by
    // 4.
    EXPECT_EQ(Reservado(90103), antes + Decimal(4));
    EXPECT_EQ(j->PanelCodigo->text(), QStringLiteral(" Código => ") + QString::number(op));

    // the maps: the reader of the program's folder started with the server's address
    QTemporaryDir pasta;
    // The program folder is a setting that outlives this block, so the old value is kept and put
    // back once the stub reader has been checked.
    const QString pastaAntes = PastaPrograma();
    DefinirPastaPrograma(pasta.path());
    CriarProgramaTeste(pasta.filePath(QStringLiteral("visualizador_relatorios")), kProgramaQueAnota);
    ExecutarComando(QStringLiteral("update conf set conf_jasper_ip = '127.0.0.1', conf_jasper_porta = 8080 where confempparcod = 1"));
    Clicar(j, "tbImprMapa");
    // The reader runs as a separate program, so its call is recorded some time after the click and
    // has to be waited for.
    ASSERT_TRUE(EsperarChamadasPasta(pasta.path(), 1));
    const QString endereco = ValorTexto(SelecionarValor(QStringLiteral("select f_retornar_url_jasperreader(1, 'kx_cb_mapa_separacao', :0)"),
                                                        QStringLiteral("P_OPCOD=") + QString::number(op)));
    // The stub notes its own name, a bar and its argument. The expected argument comes from the
    // same database function, asked with this order's code.
    EXPECT_EQ(ChamadasPasta(pasta.path()).value(0), QStringLiteral("visualizador_relatorios|") + endereco);
    EXPECT_TRUE(endereco.contains(QStringLiteral("P_OPCOD=") + QString::number(op))) << endereco.toStdString();
    DefinirPastaPrograma(pastaAntes);

    // "Relação" lists it; excluded, it releases what it reserved
    j->CheckQualquerData->setChecked(true);
    j->EditCodigoRel->setText(QString::number(op));
    j->Selecionar();
    ASSERT_EQ(j->GridOrdens->rowCount(), 1);
    EXPECT_EQ(j->GridCestasRel->rowCount(), 1);
    EXPECT_EQ(j->GridItensRel->rowCount(), 3);
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    // The two queued answers are used in turn, "Sim" for the question and "OK" for the success
    // message. The second exclusion below needs one answer because it is refused without a
    // question.
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Ordem de produção excluída com sucesso!")));
    EXPECT_EQ(Reservado(90103), antes);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Esta Ordem de Produção não pode mais ser excluída pois já está excluída.")));
    delete j;
}

TEST_F(FormCestaOPTest, EntradaDaOrdemAbertaECancelamento)
{
    const int op = OrdemAberta();
    ASSERT_GT(op, 0);
    EXPECT_GT(Reservado(90107), Decimal(0));
    const Decimal cestas = Estoque(90151), cafe = Estoque(90107);
    auto *j = new TFormCestaEP;
    j->definirChaveMenu(QStringLiteral("formcestaep"));
    AtivarJanela(j);
    // the list offers the demo user's open order
    resp.responderCom([op](QWidget *d) {
        auto *b = qobject_cast<TFormCestaEPBusca *>(d);
        ASSERT_TRUE(b);
        ASSERT_GE(b->linhas(), 1);
        EXPECT_EQ(b->PainelBusca->text(), QStringLiteral("Busca por CÓDIGO:"));
        // The search goes by the proposal code, not the order code, and is typed digit by digit as
        // a user would.
        for (QChar c : QString::number(Contar(QStringLiteral("select opcbpropcod from op where opcod = :0"), op))) b->Teclar(c);
        ASSERT_EQ(b->linhas(), 1);
        b->Teclar(u'\r');
    });
    Clicar(j, "tbNovo");
    ASSERT_TRUE(j->emEntrada());
    ASSERT_EQ(j->ordem().opcod, op);
    ASSERT_EQ(j->DBGrid3->rowCount(), 1);
    // more than planned is refused; then 1 of the 2 planned
    j->DBGrid3->item(0, 4)->setText(QStringLiteral("3"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("A quantidade produzida não pode ser maior que a quantidade que se planejava produzir")));
    j->DBGrid3->item(0, 4)->setText(QStringLiteral("1"));
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Entrada de produção gravada com sucesso!"))) << ultima().toStdString();
    EXPECT_FALSE(j->emEntrada());
    EXPECT_EQ(Estoque(90151), cestas + Decimal(1));
    // One basket enters stock, while this component falls by 2 and its reservation drops to zero.
    // That 2 is the same amount the reservation holds again after the cancellation.
    EXPECT_EQ(Estoque(90107), cafe - Decimal(2));
    EXPECT_EQ(Reservado(90107), Decimal(0));
    // cancelled at once
    ASSERT_TRUE(BotaoBarra(j, QStringLiteral("tbExcluir"))->isEnabled());
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Entrada de Produção cancelada.")));
    EXPECT_EQ(Estoque(90151), cestas);
    EXPECT_EQ(Estoque(90107), cafe);
    EXPECT_EQ(Reservado(90107), Decimal(2));
    // Cancelling the entry also returns the order to its open status, "AA".
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0"), op)), QStringLiteral("AA"));
    delete j;
}

TEST_F(FormCestaOPTest, TrocaDeUmComponenteDaOrdemAberta)
{
    const int op = OrdemAberta();
    ASSERT_GT(op, 0);
    auto *j = new TFormCestaTroca;
    j->definirChaveMenu(QStringLiteral("formcestaopalt"));
    AtivarJanela(j);
    resp.responderCom([](QWidget *d) {
        auto *b = qobject_cast<TFormCestaTrocaBusca *>(d);
        ASSERT_TRUE(b);
        b->SelecionarColuna(3);
        // The typed text matches inside the name, since "DEMO PROD" is not how "CESTA DEMO
        // PRODUCAO" begins.
        for (QChar c : QStringLiteral("DEMO PROD")) b->Teclar(c);
        EXPECT_EQ(b->PainelBusca->text(), QStringLiteral("Busca por CESTA:DEMO PROD"));
        ASSERT_EQ(b->linhas(), 1);
        b->Teclar(u'\r');
    });
    Clicar(j, "tbNovo");
    ASSERT_TRUE(j->emEdicao());
    ASSERT_EQ(j->ordem().opcod, op);
    ASSERT_EQ(j->DBGrid1->rowCount(), 3);
    EXPECT_FALSE(j->EditLPDes->text().isEmpty());
    // the first component (1 in a basket) replaced by 1 of a resale product at the same value
    const int novo = Contar(QStringLiteral("select min(procod) from pro join uve on uveprocod = procod and uvetipo = 'P' "
                                           "join est on estprocod = procod and estempparcod = 1 join app on appcod = estappcod and appsigla = 'RE' "
                                           "join marcas on marcascod = promarcascod "
                                           "where procod not in (select cbiitemprocod from cbi where cbicbprocod = 90151)"));
    ASSERT_GT(novo, 0);
    j->DBGrid1->setCurrentCell(0, 0);
    const int trocado = j->DBGrid1->item(0, 0)->text().toInt();
    const Decimal total = LerDecimalCesta(j->DBGrid1->item(0, 7)->text());
    ASSERT_GT(total, Decimal(0));
    // Both reservations are read before the swap, because saving must lower one and raise the
    // other by the same amount.
    const Decimal resTrocado = Reservado(trocado), resNovo = Reservado(novo);
    // This hook receives the swap dialog, so the test can work it step by step. It captures local
    // variables by reference, which holds because TrocarComponente runs before they go out of
    // scope.
    j->exibirDialogo = [&](QDialog *d) {
        auto *t = qobject_cast<TFormCestaTrocaItem *>(d);
        ASSERT_TRUE(t);
        t->EditProCod->setText(QString::number(novo));
        // In Qt, setText does not emit editingFinished, so the signal is sent by hand to run the
        // lookup of the description.
        emit t->EditProCod->editingFinished();   // leaving the code describes it
        EXPECT_FALSE(t->EditProDes->text().isEmpty());
        // One cent above the original total is enough for a refusal: for a total of 12,00, one
        // unit at 12,01 does not finish the swap.
        t->EditValorVen->setText((total + Decimal::deTexto(QStringLiteral("0.01"))).paraTextoBR(2, false));
        t->EditQt->setText(QStringLiteral("1"));
        t->IncluirItem();
        resp.responder(QStringLiteral("OK"));
        t->FinalizarTroca();
        EXPECT_TRUE(ultima().endsWith(QStringLiteral("O valor total lançado é diferente do valor total do item original.")));
        EXPECT_FALSE(t->trocaFinalizada());
        t->EditProCod->setText(QString::number(novo));
        // The product is already in the dialog's list from the first attempt, so choosing it again
        // asks what to do. "Alterar" lets the same entry be corrected to the exact total.
        resp.responder(QStringLiteral("Alterar"));
        t->ProdutoEscolhido();
        t->EditValorVen->setText(total.paraTextoBR(2, false));
        t->IncluirItem();
        t->FinalizarTroca();
        EXPECT_TRUE(t->trocaFinalizada());
    };
    j->TrocarComponente();
    // The new product takes the place of the old one, so the order still has three components.
    EXPECT_EQ(j->DBGrid1->rowCount(), 3);
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Troca de Itens da Ordem de Produção gravada com sucesso!"))) << ultima().toStdString();
    // The order is for 2 baskets with 1 unit each, so 2 units leave the old product's reservation
    // and 2 enter the new one's.
    EXPECT_EQ(Reservado(trocado), resTrocado - Decimal(2));
    EXPECT_EQ(Reservado(novo), resNovo + Decimal(2));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opimp where opimpopiopcod = :0 and opimpprocod = :1"), QVariantList{op, trocado}), 0);
    delete j;
}

} // namespace
