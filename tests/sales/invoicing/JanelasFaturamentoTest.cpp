/*
 * Drives the windows that invoice single orders and whole loadings, as a user would, and checks
 * what they show and what reaches the database. A test seeds orders or a loading, opens the
 * window, sets fields or clicks buttons, and then reads the status bar, the log, the window state
 * or the number of rows in nf. Dialogs are modal, so their answers are queued in the shared
 * responder before the action that opens them. The loading window moves between state 0, with
 * nothing open, and state 1, with a loading ready to invoice.
 */
#include "FaturamentoTeste.h"

#include "framework/crud/BarraStatus.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "printing/RegistroImpressao.h"
#include "sales/invoicing/CamposFaturamento.h"
#include "sales/invoicing/CarregamentoAbertoVendas.h"
#include "sales/invoicing/FormFat.h"
#include "sales/invoicing/FormFatPed.h"
#include "sales/invoicing/FormManVol.h"
#include "sales/invoicing/RotinasFaturamento.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QApplication>
#include <QInputDialog>
#include <memory>
#include <QTest>

namespace {

class JanelasFaturamentoTest : public BaseFaturamento {
protected:
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        RespondedorDialogos::instancia().limpar();
    }
    // The text of the last message, without the login line the dialog shows first.
    static QString ultimaMensagem() { return RespondedorDialogos::instancia().ultimoTexto().section(QLatin1Char('\n'), 1); }
    // Makes the row current and then emits the signal directly, so it depends on neither the
    // scroll position nor the column widths. Column 1 is used because column 0 holds the mark.
    static void duploClique(QTableView *grade, int linha)
    {
        grade->setCurrentIndex(grade->model()->index(linha, 1));
        emit grade->doubleClicked(grade->model()->index(linha, 1));
    }
};

TEST_F(JanelasFaturamentoTest, FaturarPedidoListaMarcaESomaOsPedidos)
{
    CriarPedido(91001, 901);
    CriarPedido(91002, 902);
    CriarPedido(91003, 904);
    CriarCarregamento(95001);
    CriarPedido(91004, 904, Empresa, Carteira, 95001);   // on a loading: not offered

    auto *w = new TFormFatPed;
    w->show();
    // Lets the events queued by show() run before the initial state is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Faturar Pedido"));
    EXPECT_FALSE(w->BotaoFaturar->isEnabled());
    w->CheckQualquerData->setChecked(true);
    QTest::mouseClick(w->BotaoSelecionar, Qt::LeftButton);
    // Four orders exist, but 91004 belongs to loading 95001 and must be left out, which gives 3.
    ASSERT_EQ(w->QPv().quantidadeRegistros(), 3);
    EXPECT_TRUE(w->BotaoFaturar->isEnabled());

    duploClique(w->DBGrid1, 0);
    duploClique(w->DBGrid1, 1);
    EXPECT_EQ(w->StatusBar1->textoPainel(0), QStringLiteral("Qtde Total: 2"));
    EXPECT_EQ(w->StatusBar1->textoPainel(1), QStringLiteral("Valor Total: 264,80"));
    // A second double click on the same row takes its mark away again, so the count falls from 2
    // to 1.
    duploClique(w->DBGrid1, 1);
    EXPECT_EQ(w->StatusBar1->textoPainel(0), QStringLiteral("Qtde Total: 1"));

    // the first column's title marks them all, and again unmarks them
    emit w->DBGrid1->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(w->StatusBar1->textoPainel(0), QStringLiteral("Qtde Total: 3"));
    EXPECT_EQ(w->MarcaTitulo(), QStringLiteral("X"));
    EXPECT_EQ(w->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("X"));
    emit w->DBGrid1->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(w->StatusBar1->textoPainel(0), QStringLiteral("Qtde Total: 0"));

    // two marked, invoiced from the window: the log shows the invoices
    duploClique(w->DBGrid1, 0);
    duploClique(w->DBGrid1, 2);
    w->Campos->EditBol->clear();
    QTest::mouseClick(w->BotaoFaturar, Qt::LeftButton);
    // Counts dialogs that appeared without a queued answer; zero means the run asked nothing and
    // reported no error.
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->MemoLog);
    // Only the start is compared, which pins the first invoice number to 101 and leaves the rest
    // of the log line free.
    EXPECT_TRUE(w->MemoLog->toPlainText().startsWith(QStringLiteral("Nota Fiscal: 101 - "))) << w->MemoLog->toPlainText().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 2);
    // the list is not reloaded: the invoiced orders stay until the next selection
    EXPECT_EQ(w->QPv().quantidadeRegistros(), 3);
    w->close();
}

TEST_F(JanelasFaturamentoTest, FaturarPedidoSemMarcaAvisaENaoGrava)
{
    CriarPedido(91001, 901);
    auto *w = new TFormFatPed;
    w->show();
    w->CheckQualquerData->setChecked(true);
    w->Selecionar();
    // Answers the warning raised by the click below; without a queued answer it would count as
    // unexpected.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    QTest::mouseClick(w->BotaoFaturar, Qt::LeftButton);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Selecione pelo menos um pedido para ser faturado."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    w->close();
}

TEST_F(JanelasFaturamentoTest, FaturarCarregamentoEImprimirORomaneio)
{
    // The preview at the end of this test is opened by a print routine, so the routines have to be
    // registered first.
    RegistrarRotinasImpressao();
    CriarCarregamento(95001);
    CriarPedido(91001, 901, Empresa, Carteira, 95001);
    // The carrier is stored on the loading itself, and opening the loading must bring it into the
    // carrier field.
    ExecutarComando(QStringLiteral("update car set cartranspparcod = 903 where carcod = 95001"));
    auto *w = new TFormFat;
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Estado(), 0);
    EXPECT_FALSE(w->tbFaturar->isEnabled());
    // no loading yet: nothing to print
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    QTest::mouseClick(w->tbImprRom, Qt::LeftButton);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Fature o carregamento."));

    w->CarregarCarregamento(95001);
    EXPECT_EQ(w->Estado(), 1);
    EXPECT_EQ(w->EditQtde->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Campos->EditT->text(), QStringLiteral("903"));
    // Printing is blocked while an open loading waits to be invoiced. In state 0 the button can be
    // clicked, as the message above shows.
    EXPECT_FALSE(w->tbImprRom->isEnabled());
    QTest::mouseClick(w->tbFaturar, Qt::LeftButton);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // Success returns the window to state 0 but keeps the loading on screen with status FT. That
    // is why the next click on print opens the preview and not the "Fature o carregamento."
    // message.
    EXPECT_EQ(w->Estado(), 0);
    EXPECT_EQ(w->EditCarSta->text(), QStringLiteral("FT"));
    EXPECT_TRUE(w->MemoMensagem->toPlainText().startsWith(QStringLiteral("Nota Fiscal: 101 - ")));

    bool previa = false;
    // Notes whether the dialog is a print preview and then rejects it, because the click below
    // does not return while it is open.
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        previa = qobject_cast<QPrintPreviewDialog *>(d) != nullptr;
        if (auto *dlg = qobject_cast<QDialog *>(d)) dlg->reject();
    });
    QTest::mouseClick(w->tbImprRom, Qt::LeftButton);
    EXPECT_TRUE(previa);
    w->close();
}

TEST_F(JanelasFaturamentoTest, EscNoFaturamentoPerguntaAntesDeDesistir)
{
    CriarCarregamento(95001);
    CriarPedido(91001, 901, Empresa, Carteira, 95001);
    auto *w = new TFormFat;
    w->show();
    w->CarregarCarregamento(95001);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_EQ(w->Estado(), 0);
    // Esc gives up the open loading, not the window: the state drops from 1 to 0 and the window
    // stays.
    EXPECT_TRUE(w->isVisible());
    w->close();
}

// "&Novo" lists the loadings under the titles of their columns, the driver and vehicle by name;
// the loading chosen with Return opens.
TEST_F(JanelasFaturamentoTest, NovoListaCarregamentosComTitulos)
{
    CriarCarregamento(95001);
    CriarPedido(91001, 901, Empresa, Carteira, 95001);
    ExecutarComando(QStringLiteral("update car set carobs = 'ROTA NORTE' where carcod = 95001"));
    auto *w = new TFormFat;
    w->show();
    QStringList titulos;
    bool observacao = false;
    // Runs while the click on "&Novo" is still waiting on the list, so titles and cells have to be
    // copied out here, before the dialog and its model go away.
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        auto *v = d->findChild<QTableView *>();
        // A fatal assertion returns only from the function it stands in, and that function must
        // return void, which holds for this lambda.
        ASSERT_TRUE(v);
        for (int c = 0; c < v->model()->columnCount(); ++c) titulos << v->model()->headerData(c, Qt::Horizontal).toString();
        // Looks for the loading by its code in column 0, so the test does not depend on how the
        // list is sorted or what else it holds.
        for (int i = 0; i < v->model()->rowCount(); ++i)
            if (v->model()->index(i, 0).data().toString().toInt() == 95001) {
                v->setCurrentIndex(v->model()->index(i, 0));
                // Index 4 is "Observação" in the titles expected below; the two have to change
                // together.
                observacao = v->model()->index(i, 4).data().toString() == QLatin1String("ROTA NORTE");
            }
        // Return takes the current row, so the row has to be made current first.
        QTest::keyClick(v, Qt::Key_Return);
    });
    QTest::mouseClick(w->tbNovo, Qt::LeftButton);
    // The comparison is sensitive to order, so moving a column fails here too.
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Código"), QStringLiteral("Empresa"), QStringLiteral("Número"), QStringLiteral("Status"),
                                    QStringLiteral("Observação"), QStringLiteral("Motorista"), QStringLiteral("Veículo")}));
    EXPECT_TRUE(observacao);
    EXPECT_EQ(w->Estado(), 1);
    EXPECT_EQ(w->EditQtde->text(), QStringLiteral("1"));
    w->close();
}

// A run the server refuses: the message holds the server's sentence only (not its context
// lines), nothing is invoiced, and the window goes back to its first state with "&Novo" and
// "&Sair" enabled.
TEST_F(JanelasFaturamentoTest, FaturamentoRecusadoVoltaAoEstadoInicial)
{
    CriarCarregamento(95001);
    CriarPedido(91003, 904, Empresa, Carteira, 95001);
    // Sets up the refusal by raising the quantity of one item to 200, with the same figure in both
    // columns so that the order and its loading agree.
    ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 200, pviqtdeatecar = 200 where pvipvcod = 91003 and pviprocod = 9001"));
    ExecutarComando(QStringLiteral("update car set cartranspparcod = 903 where carcod = 95001"));
    auto *w = new TFormFat;
    w->show();
    w->CarregarCarregamento(95001);
    ASSERT_EQ(w->Estado(), 1);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    QTest::mouseClick(w->tbFaturar, Qt::LeftButton);
    const QString mensagem = ultimaMensagem();
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Erro no Faturamento do Pedido: 91003 - "))) << mensagem.toStdString();
    // PostgreSQL can add context lines that name the PL/pgSQL function and statement; these two
    // checks make sure they do not reach the user.
    EXPECT_FALSE(mensagem.contains(QStringLiteral("CONTEXT"))) << mensagem.toStdString();
    EXPECT_FALSE(mensagem.contains(QStringLiteral("PL/pgSQL"))) << mensagem.toStdString();
    // The failed run must leave no invoice behind, not even a partly written one.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    EXPECT_EQ(w->Estado(), 0);
    EXPECT_TRUE(w->tbNovo->isEnabled());
    EXPECT_TRUE(w->tbSair->isEnabled());
    EXPECT_FALSE(w->tbFaturar->isEnabled());
    w->close();
}

} // namespace

namespace {

// An unnamed namespace reopened in the same source file is the same namespace, so the fixture
// above can still be used here.
TEST_F(JanelasFaturamentoTest, BotaoDeVolumesAbreAManutencaoDeVolumes)
{
    // The button finds the volumes window through the registered routines, so registration comes
    // before the click.
    RegistrarRotinasFaturamento();
    // Counts the visible windows only, because a closed one may still exist as a hidden top-level
    // widget.
    const auto volumes = [] {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TFormManVol *>(w) && w->isVisible()) ++n;
        return n;
    };
    // A window left open by an earlier test would spoil the counts of 1 below.
    ASSERT_EQ(volumes(), 0);
    auto *w = new TFormFatPed;
    w->show();
    EXPECT_TRUE(w->BotaoVolumes->isEnabled());
    w->BotaoVolumes->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(volumes(), 1);
    w->BotaoVolumes->click();   // the one window is brought to the front, not a second
    QCoreApplication::processEvents();
    EXPECT_EQ(volumes(), 1);
    // The volumes window is separate from the order window and does not close with it, so it is
    // closed here to keep it out of later tests.
    for (QWidget *t : QApplication::topLevelWidgets())
        if (qobject_cast<TFormManVol *>(t)) t->close();
    w->close();
}

// Closing the order invoicing asks "Deseja faturar antes de sair?" only while the shared loading
// shows one and the carrier and vehicle are typed; Cancel stays, No closes and closes the loading.
TEST_F(JanelasFaturamentoTest, FaturarPedidoPerguntaAntesDeSairComCarregamentoETransporte)
{
    bool mostra = false;
    int fechados = 0;
    // Puts two functions in place of the shared loading: one says whether it shows a loading, the
    // other closes it. Closing also clears the flag, so a later query gets false, as it would
    // after a real close.
    DefinirCarregamentoAbertoVendas({[&mostra] { return mostra; }, [&fechados, &mostra] { ++fechados; mostra = false; }});
    struct Caso {
        bool carregamento;
        const char *transportadora;
        const char *veiculo;
        bool pergunta;
    };
    // Only the first row has loading, carrier and vehicle together. The others drop one of the
    // three, which is enough to suppress the question.
    const Caso casos[] = {{true, "903", "9501", true}, {false, "903", "9501", false}, {true, "", "9501", false}, {true, "903", "", false}};
    auto &r = RespondedorDialogos::instancia();
    for (const Caso &c : casos) {
        mostra = c.carregamento;
        fechados = 0;
        auto *w = new TFormFatPed;
        w->show();
        w->Campos->EditT->setText(QString::fromLatin1(c.transportadora));
        w->Campos->EditV->setText(QString::fromLatin1(c.veiculo));
        // Cleared after the window is shown, so the texts counted below come from closing it.
        r.limpar();
        if (c.pergunta) {
            r.responder(QStringLiteral("Cancelar"));
            // Cancel makes close() return false, and the loading must not have been closed at that
            // point.
            EXPECT_FALSE(w->close());
            EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja faturar antes de sair?"))) << r.ultimoTexto().toStdString();
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(fechados, 0);
            // Forgets the cancelled attempt, so the count below sees one question for the second
            // close and not two.
            r.limpar();
            r.responder(QStringLiteral("Não"));
        }
        EXPECT_TRUE(w->close()) << c.transportadora << "/" << c.veiculo;
        EXPECT_EQ(r.textos().size(), c.pergunta ? 1 : 0) << r.textos().join(u'|').toStdString();
        // The loading is closed once in all four cases, including those without a question and the
        // one where it shows nothing.
        EXPECT_EQ(fechados, 1);
    }
    // Neither Cancel nor No may invoice anything.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    // The functions set above hold references to this test's local variables, so they must be
    // replaced before those go out of scope.
    DefinirCarregamentoAbertoVendas({});
}

// A vehicle found fills the driver with its own: always in the order invoicing, only an empty
// driver in the loading invoicing.
TEST_F(JanelasFaturamentoTest, VeiculoEscolhidoPreencheOMotorista)
{
    // Both people are forced to status A even if their rows already exist, so leftovers from other
    // data cannot change the outcome.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit) values (9601, 'MOTORISTA DO VEICULO', 'A'), (9602, 'OUTRO MOTORISTA', 'A') "
                                   "on conflict (parcod) do update set parsit = 'A'"));
    ExecutarComando(QStringLiteral("insert into mot (motparcod) values (9601), (9602) on conflict do nothing"));
    // Vehicle 9501 belongs to driver 9601; 9602 serves only as the driver typed by hand.
    ExecutarComando(QStringLiteral("insert into vei (veicod, veides, veiativo, veimotcod) values (9501, 'CAMINHAO', 'A', 9601)"));
    struct Caso {
        bool carregamento;
        const char *digitado;   // driver typed before the vehicle
        const char *esperado;
    };
    // With 9602 typed beforehand, the order window replaces it with 9601 and the loading window
    // keeps it. With the field empty, both fill in 9601.
    const Caso casos[] = {{false, "", "9601"}, {false, "9602", "9601"}, {true, "", "9601"}, {true, "9602", "9602"}};
    for (const Caso &c : casos) {
        // These windows are never shown or closed, so the smart pointer owns and deletes them;
        // QWidget's virtual destructor makes deletion through the base type correct.
        std::unique_ptr<QWidget> janela(c.carregamento ? static_cast<QWidget *>(new TFormFat) : static_cast<QWidget *>(new TFormFatPed));
        // The casts are unchecked and must follow the same flag that chose the window type above.
        TCamposFaturamento *campos = c.carregamento ? static_cast<TFormFat *>(janela.get())->Campos : static_cast<TFormFatPed *>(janela.get())->Campos;
        // The driver goes in before the vehicle, because what the field holds when the vehicle is
        // found decides the outcome in the loading window.
        campos->EditM->setText(QString::fromLatin1(c.digitado));
        campos->EditV->setText(QStringLiteral("9501"));
        campos->EditVDes->setText(QStringLiteral("CAMINHAO"));   // the vehicle described by its lookup
        EXPECT_EQ(campos->EditM->text(), QString::fromLatin1(c.esperado)) << c.carregamento << " " << c.digitado;
    }
}

// A click on a title of the order list asks "Busca de Documentos" and moves to the order;
// nothing found says so and stays.
TEST_F(JanelasFaturamentoTest, BuscaDeDocumentosPeloTituloDaColuna)
{
    CriarPedido(91011, 901);
    CriarPedido(91012, 902);
    auto *w = new TFormFatPed;
    w->show();
    w->CheckQualquerData->setChecked(true);
    QTest::mouseClick(w->BotaoSelecionar, Qt::LeftButton);
    ASSERT_EQ(w->QPv().quantidadeRegistros(), 2);
    struct Caso {
        const char *digitado;
        int pedido;   // where the list stands afterwards
        const char *mensagem;
    };
    // The cases share one window, so the position carries over: the first search moves to 91012,
    // the second goes back to 91011, and the failed third must still stand on 91011.
    const Caso casos[] = {{"CLIENTE DOIS", 91012, ""}, {"cliente á", 91011, ""}, {"NINGUEM", 91011, "Documento não encontrado."}};
    auto &r = RespondedorDialogos::instancia();
    for (const Caso &c : casos) {
        r.limpar();
        QString titulo;
        // The text is copied into the handler, while the title goes out by reference to be checked
        // after the click.
        r.responderCom([&titulo, texto = QString::fromUtf8(c.digitado)](QWidget *d) {
            auto *caixa = qobject_cast<QInputDialog *>(d);
            ASSERT_TRUE(caixa);
            titulo = caixa->windowTitle();
            caixa->setTextValue(texto);
            caixa->accept();
        });
        // Queued behind the input handler, so it answers the message that follows the search. An
        // empty expected text means no message, and then nothing is queued.
        if (*c.mensagem) r.responder(QStringLiteral("OK"));
        // Column 3 opens the search, whereas a click on column 0 marks the rows.
        emit w->DBGrid1->horizontalHeader()->sectionClicked(3);   // "Cliente"
        EXPECT_EQ(titulo, QStringLiteral("Busca de Documentos"));
        // Reads the current record of the data set behind the grid, which is what the search has
        // to move.
        EXPECT_EQ(w->QPv().campo(QStringLiteral("pvcod")).inteiro(), c.pedido) << c.digitado;
        if (*c.mensagem) { EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.mensagem)); }
    }
    w->close();
}

} // namespace
