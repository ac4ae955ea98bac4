/*
 * Drives the settlement, reversal, split and account configuration windows through their own
 * widgets, then compares what the grids and labels show with what reached the database. The usual
 * path is to create documents, build a window, set its filters, call Selecionar, mark rows and
 * save or reverse. Dialog answers are queued in RespondedorDialogos before the call that opens the
 * dialog, in the order the dialogs appear, and several tests end by requiring that no unexpected
 * dialog came up. Some windows are also reached through global pointers, which their destructors
 * reset to null, so each test deletes the window it opened. The last test leaves the windows aside
 * and checks a rule that the database itself enforces.
 */
#include "BaixaTeste.h"

#include "finance/cash/BaixaTitulos.h"
#include "finance/cash/FormBaiEst.h"
#include "finance/cash/FormBaiEstLado.h"
#include "finance/cash/FormBaiRC.h"
#include "finance/cash/FormConfConta.h"
#include "finance/cash/FormDivParc.h"
#include "finance/cash/RotinasCaixaFinanceiro.h"
#include "framework/core/Aplicacao.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/data/CamposModelo.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/DestaqueCampo.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>

#include <QCheckBox>
#include <QHeaderView>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>

namespace baixa_teste {
namespace {

// Adds a logged user to the database set-up of BaseBaixa. Each test creates its own documents,
// with numbers from 6301 upwards, and looks rows up by those numbers.
class JanelasCaixaTest : public BaseBaixa {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so nothing it does can replace the user assigned after it.
        BaseBaixa::SetUp();
        UsuarioLogado = QStringLiteral("zorvane");
    }
};

// The settlement window's road: select, mark two, type the paid value, save with Yes.
TEST_F(JanelasCaixaTest, BaixaPelaJanela)
{
    // The two amounts add up to 350. Paying 90 instead of 100 on the first one brings the expected
    // total down to 340, which is checked in the status bar and again in the cash movements.
    Documento(6301, "100");
    Documento(6302, "250");
    auto *w = new TFormBaiRC;
    w->DefinirTipoBaixa(QStringLiteral("RECEBER"));
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Baixa de Títulos a Receber - [")));
    w->EditCxCod->setText(QString::number(Caixa));
    // Lifts the date filter, so the selection doesn't depend on the due dates that Documento gives
    // by default.
    w->CheckQualquerData->setChecked(true);
    w->Selecionar();
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 2);
    EXPECT_TRUE(w->tbGravar->isEnabled());
    // MarcarLinha works on the current row, so each document is located by number first. The test
    // therefore doesn't rely on the order in which the list is sorted.
    for (int doc : {6301, 6302}) {
        ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), doc));
        w->MarcarLinha();
    }
    EXPECT_EQ(w->StatusLanc[1]->text(), QStringLiteral("2"));
    // The cursor is still on 6302, the last row marked. Marking alone has filled in today as its
    // payment date; nothing has been typed yet.
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("docdpag")).data(), QDate::currentDate());
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6301));
    w->Lista.Q.editar();
    // Paying less than the document is worth turns the difference into a discount: 100 - 90 = 10
    // in docdescb. The value is read after gravar(), once the row has been posted.
    w->Lista.Q.campo(QStringLiteral("valor_pag")).definirValor(QVariant::fromValue(D("90")));
    w->Lista.Q.gravar();
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("docdescb")).decimal(), D("10"));
    // a changed charge type describes itself in the row
    w->Lista.Q.editar();
    // Just the code is written here. The description and the short form in the row must follow
    // from it, otherwise the grid would go on showing the old charge type beside the new code.
    w->Lista.Q.campo(QStringLiteral("doctccod")).definirValor(TcBoleto);
    w->Lista.Q.gravar();
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("cobranca")).texto(), QStringLiteral("BOLETO DOC"));
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("cob")).texto().trimmed(), QStringLiteral("BO"));
    // 90 for the first document plus 250 for the second, formatted with a decimal comma.
    EXPECT_EQ(w->StatusLanc[5]->text(), QStringLiteral("340,00"));
    // The answer has to be queued before Gravar, because the confirmation is opened and answered
    // inside that call.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->Gravar();
    EXPECT_EQ(Status(6301), QStringLiteral("BA"));
    EXPECT_EQ(Status(6302), QStringLiteral("BA"));
    // The ledger must hold the amount paid, 90 + 250 = 340, as credits, and not the 350 that the
    // documents were worth.
    EXPECT_EQ(Dec(QStringLiteral("select sum(cxmvv) from cxmv where cxmvdoccod in (6301, 6302) and cxmvtipo = 'C'")), D("340"));
    // The list is empty after the save, since settled documents no longer belong among the open
    // ones.
    EXPECT_EQ(w->Lista.Q.quantidadeRegistros(), 0);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);

    // the receipt of the marked settled documents goes to the print manager
    QString chave, parametros;
    // Replaces the opening of the print manager with a lambda that writes into the two local
    // strings. It holds references to them, so the hook is cleared again below, before they go out
    // of scope.
    DefinirAberturaGerenciadorImpressao([&](const QString &c, const QString &p) { chave = c; parametros = p; });
    w->PageControl1->setCurrentIndex(1);
    w->CheckQualquerDataQui->setChecked(true);
    w->Selecionar();
    ASSERT_EQ(w->Quitados.Q.quantidadeRegistros(), 2);
    w->Quitados.MarcarTodos(true);
    w->ImprimirRecibo();
    DefinirAberturaGerenciadorImpressao({});
    EXPECT_EQ(chave, QStringLiteral("RECIBO_CRECEB"));
    // The document numbers are joined by commas and closed with a 0, so the list ends the same way
    // however many documents are marked.
    EXPECT_EQ(parametros, QStringLiteral("P_DOCCOD=6301,6302,0"));
    EXPECT_EQ(ParametroRecibo({15, 27}), QStringLiteral("P_DOCCOD=15,27,0"));
    // The paying side prints under a key of its own; the window above, opened for RECEBER, used
    // RECIBO_CRECEB.
    EXPECT_EQ(ChaveRecibo(QStringLiteral("PAGAR")), QStringLiteral("RECIBO_CPAG"));
    delete w;
}

// Both reversal windows: nothing marked says so; the marked documents are reversed after Yes.
TEST_F(JanelasCaixaTest, EstornosPelasJanelas)
{
    Documento(6321, "100");
    Documento(6322, "200");
    {
        // Settles both documents through the service, without a window, so this test depends on
        // the settlement code but not on the settlement form. The scope drops the list before the
        // reversal windows query the same documents.
        TListaSelecao lista;
        SelecionarAbertos(lista);
        lista.MarcarTodos(true);
        for (lista.Q.primeiro(); !lista.Q.eof(); lista.Q.proximo()) {
            lista.Q.editar();
            // Each marked row is given today as its payment date before the settlement runs.
            lista.Q.campo(QStringLiteral("docdpag")).definirValor(QDateTime(QDate::currentDate(), QTime()));
            lista.Q.gravar();
        }
        TOpcoesBaixa opcoes;
        opcoes.caixa = Caixa;
        // ASSERT_TRUE inside a lambda leaves just the lambda, not the test. A settlement that
        // failed would still stop the test at the row count of the reversal window.
        lista.ComMarcados(QString(), [&](TDataSet &ds) { ASSERT_TRUE(GravarBaixaTitulos(ds, opcoes)); });
    }
    // Taken after both settlements, so the later checks are plain subtractions: 100 less after the
    // first reversal, 300 less after the second.
    const Decimal antes = Saldo();
    auto *bulk = new TFormBaiEst;
    bulk->DefinirTipoBaixa(QStringLiteral("RECEBER"));
    EXPECT_EQ(bulk->windowTitle(), QStringLiteral("Estorno de Baixa de Títulos a Receber"));
    bulk->CheckQualquerData->setChecked(true);
    bulk->Selecionar();
    ASSERT_EQ(bulk->Lista.Q.quantidadeRegistros(), 2);
    // With nothing marked there is no question to confirm, just a message to dismiss, so a single
    // OK is queued.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    bulk->Estornar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Selecione pelo menos um documento para Estorno.")));
    ASSERT_TRUE(bulk->Lista.Q.localizar(QStringLiteral("doccod"), 6321));
    bulk->MarcarLinha();
    EXPECT_EQ(bulk->LabelTotal->text(), QStringLiteral("100,00"));
    // Two dialogs follow in this order: the confirmation, then the success message. Swapping the
    // answers would offer OK to a question that expects Sim.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    bulk->Estornar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Contas estornadas com sucesso.")));
    // A reversed document goes back to the status LA, the one an open document has, and it leaves
    // the reversal list, where just 6322 remains.
    EXPECT_EQ(Status(6321), QStringLiteral("LA"));
    EXPECT_EQ(Saldo(), antes - D("100"));
    EXPECT_EQ(bulk->Lista.Q.quantidadeRegistros(), 1);
    delete bulk;

    auto *lado = new TFormBaiEstCP;
    EXPECT_EQ(lado->objectName(), QStringLiteral("FormBaiEstCP"));
    // The constructor sets the global pointer of its own side and leaves the other side's null, so
    // the paying and receiving windows are tracked apart.
    EXPECT_EQ(FormBaiEstCP, lado);
    EXPECT_EQ(FormBaiEstCR, nullptr);
    delete lado;
    auto *receber = new TFormBaiEstCR;
    receber->CheckQualquerData->setChecked(true);
    // a charge type accepted by its lookup selects at once
    receber->EditTCCod->setText(QString::number(TcBoleto));
    receber->EditTCDes->setText(QStringLiteral("BOLETO DOC"));
    // Selecionar hasn't been called on this window yet. An active query shows that filling in the
    // code and its description was enough to run it.
    ASSERT_TRUE(receber->Lista.Q.ativo());
    // 6322 was created without the BOLETO charge type, so the filter must leave it out even though
    // it is settled.
    EXPECT_FALSE(receber->Lista.Q.localizar(QStringLiteral("doccod"), 6322));
    // Both halves of the filter are emptied, so that the explicit selection below finds 6322
    // again.
    receber->EditTCCod->clear();
    receber->EditTCDes->clear();
    receber->Selecionar();
    ASSERT_EQ(receber->Lista.Q.quantidadeRegistros(), 1);
    receber->MarcarTodas();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    receber->Estornar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Documento estornado com sucesso.")));
    EXPECT_EQ(Status(6322), QStringLiteral("LA"));
    // Both documents are now taken back: 100 + 200 = 300 below the starting balance.
    EXPECT_EQ(Saldo(), antes - D("300"));
    delete receber;
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// The reversal list marked as the user does it: Space on the mark or a double click flips a
// row once and never opens a text cursor on the mark; the title marks all.
TEST_F(JanelasCaixaTest, EstornoMarcaComEspacoEDuploCliqueSemEditor)
{
    Documento(6341, "100");
    Documento(6342, "200");
    {
        // Both documents are settled without a window, as the reversal list shows settled
        // documents and would otherwise be empty.
        TListaSelecao lista;
        SelecionarAbertos(lista);
        lista.MarcarTodos(true);
        for (lista.Q.primeiro(); !lista.Q.eof(); lista.Q.proximo()) {
            lista.Q.editar();
            lista.Q.campo(QStringLiteral("docdpag")).definirValor(QDateTime(QDate::currentDate(), QTime()));
            lista.Q.gravar();
        }
        TOpcoesBaixa opcoes;
        opcoes.caixa = Caixa;
        lista.ComMarcados(QString(), [&](TDataSet &ds) { ASSERT_TRUE(GravarBaixaTitulos(ds, opcoes)); });
    }
    auto *w = new TFormBaiEst;
    w->DefinirTipoBaixa(QStringLiteral("RECEBER"));
    Usuario u(w);
    // The check box is found by its visible caption, so the ampersand that marks the keyboard
    // shortcut is removed from the text first.
    u.clicar(w->CheckQualquerData->text().remove(u'&'));
    u.clicar(QStringLiteral("bbSelecionar"));
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 2);
    const QString grade = QStringLiteral("DBGrid1");
    // Reads the mark column of the first two rows as one string: "X|" means the first row is
    // marked and the second isn't, "|X" the reverse.
    auto marcas = [&] { return u.celula(grade, 0, 0).trimmed() + u'|' + u.celula(grade, 1, 0).trimmed(); };
    u.espacoNaCelula(grade, 0, 0);
    EXPECT_EQ(marcas(), QStringLiteral("X|"));
    // An item view places its cell editors inside the viewport, so a visible QLineEdit there would
    // mean that the key press had opened an editor on the mark.
    for (QLineEdit *e : w->DBGrid1->viewport()->findChildren<QLineEdit *>()) EXPECT_FALSE(e->isVisible()) << "a text cursor on the mark";
    // Column 5 isn't the mark column: a double click elsewhere in the row must flip the mark too,
    // and flip it once. Two flips would leave "X|" unchanged.
    u.duploCliqueCelula(grade, 1, 5);
    EXPECT_EQ(marcas(), QStringLiteral("X|X"));
    EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("300,00"));
    u.espacoNaCelula(grade, 0, 0);
    EXPECT_EQ(marcas(), QStringLiteral("|X"));
    // The title is clicked by real coordinates. The section position is relative to the header's
    // viewport, and half the width and half the height are added to hit the middle, away from the
    // edges where a press would resize the column.
    const QHeaderView *titulo = w->DBGrid1->horizontalHeader();
    QTest::mouseClick(titulo->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(titulo->sectionViewportPosition(0) + titulo->sectionSize(0) / 2, titulo->height() / 2));
    // The click starts from a mixed state, "|X". Marking all gives "X|X", while flipping every row
    // would have given "X|", so the two behaviours can be told apart.
    EXPECT_EQ(marcas(), QStringLiteral("X|X"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << Usuario::dialogos().toStdString();
    delete w;
}

// The title windows' road: the settlement window of the side opens with their filters and selects.
TEST_F(JanelasCaixaTest, TitulosAbremABaixaComFiltros)
{
    // Both documents belong to the same partner and side, so the invoice number 555, given to 6332
    // alone, is what decides which one is listed.
    Documento(6331, "70", 30, QStringLiteral("CPF"));
    Documento(6332, "80", 30, QStringLiteral("CPF"));
    ExecutarComando(QStringLiteral("update doc set doc_notafiscal = '555' where doccod = 6332"));
    // Must come before AbrirBaixaTitulos, which the title windows call without knowing the
    // settlement form; the registration supplies the routine that opens it.
    RegistrarRotinasCaixaFinanceiro();
    TPredefinicaoBaixa p;
    p.lado = QStringLiteral("PAGAR");
    p.qualquerData = true;
    p.parceiro = Cliente;
    p.notaFiscal = QStringLiteral("555");
    AbrirBaixaTitulos(p);
    ASSERT_NE(FormBaiRC, nullptr);
    EXPECT_EQ(FormBaiRC->TipoBaixa, QStringLiteral("PAGAR"));
    // Selecionar isn't called by the test: opening with presets has to run the selection itself,
    // with the filters already applied.
    ASSERT_EQ(FormBaiRC->Lista.Q.quantidadeRegistros(), 1);
    EXPECT_EQ(FormBaiRC->Lista.Q.campo(QStringLiteral("doccod")).inteiro(), 6332);
    delete FormBaiRC;
    // The destructor has to clear the global pointer. Otherwise the next opening would find the
    // address of a destroyed window.
    EXPECT_EQ(FormBaiRC, nullptr);
}

// Opened by a title window's "Baixar", the settlement window names the partner preset in its
// filter as a typed code is named; an unknown code keeps the name empty and opens no list.
TEST_F(JanelasCaixaTest, BaixaAbertaPelosTitulosMostraONomeDoParceiro)
{
    ExecutarComando(QStringLiteral("update par set pardes = 'FORNECEDOR DA BAIXA', parfan = 'FANTASIA DA BAIXA' where parcod = :0"), Cliente);
    RegistrarRotinasCaixaFinanceiro();
    // Three presets: a partner that exists and fills both name fields, a code that matches nobody
    // and leaves them empty, and 0, which stands for no partner at all.
    struct Caso {
        int parceiro;
        const char *nome;
        const char *fantasia;
    } casos[] = {{Cliente, "FORNECEDOR DA BAIXA", "FANTASIA DA BAIXA"}, {987654, "", ""}, {0, "", ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.parceiro);
        // Earlier texts are dropped for each case, because the check at the end of the loop
        // requires that this opening alone showed no dialog.
        RespondedorDialogos::instancia().limpar();
        TPredefinicaoBaixa p;
        p.lado = QStringLiteral("PAGAR");
        p.qualquerData = true;
        p.parceiro = c.parceiro;
        AbrirBaixaTitulos(p);
        ASSERT_NE(FormBaiRC, nullptr);
        // An unknown code such as 987654 stays visible in the filter, while 0 leaves the field
        // blank instead of showing a zero.
        EXPECT_EQ(FormBaiRC->EditParCod->text(), c.parceiro > 0 ? QString::number(c.parceiro) : QString());
        EXPECT_EQ(FormBaiRC->EditParDes->text(), QString::fromLatin1(c.nome));
        EXPECT_EQ(FormBaiRC->EditParFan->text(), QString::fromLatin1(c.fantasia));
        EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
        delete FormBaiRC;
    }
}

// With the interest setting on, marking proposes the interest and fine as of today; a payment
// date typed four days after the due date proposes them as of that day.
TEST_F(JanelasCaixaTest, JurosPelaDataDePagamentoDigitada)
{
    ExecutarComando(QStringLiteral("update conf set conf_sug_valor_juros = 'S' where confempparcod = :0"), Empresa);
    // Due ten days ago. The expected figures amount to 1 per day of delay and a flat fine of 20,
    // so as of today the proposal is 1000 + 10 + 20 = 1030.
    Documento(6341, "1000", -10);
    auto *w = new TFormBaiRC;
    w->CheckQualquerData->setChecked(true);
    w->Selecionar();
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 1);
    // The amount with interest and fine is already in the row before it is marked; marking then
    // fills in the separate interest and fine fields.
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("valor_pag")).decimal(), D("1030"));
    w->MarcarLinha();
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("docjurosb")).decimal(), D("10"));
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("docmultab")).decimal(), D("20"));
    w->Lista.Q.editar();
    // Six days back from today is four days after the due date. Interest falls to 4, the fine
    // stays at 20 because it doesn't grow with the days, and the total becomes 1024.
    w->Lista.Q.campo(QStringLiteral("docdpag")).definirValor(QDateTime(QDate::currentDate().addDays(-6), QTime()));
    w->Lista.Q.gravar();
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("docjurosb")).decimal(), D("4"));
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("docmultab")).decimal(), D("20"));
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("valor_pag")).decimal(), D("1024"));
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("dias_atraso")).inteiro(), 4);
    EXPECT_EQ(w->StatusLanc[5]->text(), QStringLiteral("1.024,00"));
    // with rows the editable columns are white, the others unpainted; an empty list is all information colour
    TModeloDataSet *m = ModeloDaGrade(w->DBGrid1);
    ASSERT_TRUE(m);
    // Finds the colour by field name, so the checks survive a change in column order. An unknown
    // field gives an invalid colour, the same answer as an unpainted column; the later check of
    // docv on the empty list shows that this column does exist.
    const auto cor = [m](const char *campo) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, PapelNomeCampo).toString() == QLatin1String(campo)) return m->corColuna(c);
        return QColor();
    };
    EXPECT_EQ(cor("valor_pag"), QColor(Qt::white));
    EXPECT_EQ(cor("docdpag"), QColor(Qt::white));
    EXPECT_FALSE(cor("docv").isValid());
    // With the box unchecked the date range applies again, and a single day in 1990 leaves the
    // list empty without touching the document.
    w->CheckQualquerData->setChecked(false);
    w->DtIni->setDate(QDate(1990, 1, 1));
    w->DtFim->setDate(QDate(1990, 1, 1));
    w->Selecionar();
    ASSERT_TRUE(w->Lista.Q.vazio());
    EXPECT_EQ(cor("valor_pag"), CorInfoBk);
    EXPECT_EQ(cor("docv"), CorInfoBk);
    delete w;
}

// The text filters of the settled tab are highlighted while they have the focus.
TEST_F(JanelasCaixaTest, FiltrosDeTextoDosBaixadosDestacadosNoFoco)
{
    auto *w = new TFormBaiRC;
    // Focus goes to a widget just when its window is visible and active, so both steps come before
    // the loop.
    w->show();
    QApplication::setActiveWindow(w);
    // The fields sit on the settled tab, and a widget on a hidden page can't receive the focus.
    w->PageControl1->setCurrentIndex(1);
    for (QLineEdit *e : {w->EditNFQui, w->EditDocQui, w->EditNNQui, w->EditArqQui, w->EditValorQui}) {
        e->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(DestacadoCampo(e)) << e->objectName().toStdString();
        // The combo box serves as the place to move the focus to, which makes the text field lose
        // it and drop its highlight.
        w->CBOrdQui->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(DestacadoCampo(e)) << e->objectName().toStdString();
    }
    delete w;
}

// A charge-type filter that is not a code is refused in the window's words and lists nothing,
// on both tabs and in the reversal window; a code, or a list of codes, narrows the list.
TEST_F(JanelasCaixaTest, FiltroDeCobrancaQueNaoECodigoERecusado)
{
    // One document for each list: 6351 stays open with the default charge type 4201, while 6352
    // carries 4202 and is settled.
    Documento(6351, "100");
    Documento(6352, "200", 30, QStringLiteral("CRC"), TcBoleto);
    // The status is written straight into the table, which is enough for the settled tab and the
    // reversal window to list the document; no cash movement is created.
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA', docdbai = now() where doccod = 6352"));
    // When the code field reads VÁRIOS, the codes are taken from the description. One bad item
    // refuses the whole filter and is the one named: "4201, 4x" reports 4x and lists nothing. Zero
    // and negative numbers are refused like letters, and an empty filter accepts everything.
    struct Caso {
        int aba;                  // 0 open documents, 1 settled, 2 the reversal window
        const char *codigo, *descricao;
        const char *recusado;     // the text refused (null: listed)
        int linhas;
    } casos[] = {
        {0, "abc", "", "abc", 0},
        {0, "0", "", "0", 0},
        {0, "-4201", "", "-4201", 0},
        {0, "VÁRIOS", "4201, 4x", "4x", 0},
        {0, "VÁRIOS", "4201, 4202", nullptr, 1},
        {0, "4201", "", nullptr, 1},
        {0, "", "", nullptr, 1},
        {1, "bo", "", "bo", 0},
        {1, "4201", "", nullptr, 0},
        {1, "", "", nullptr, 1},
        {2, "4202x", "", "4202x", 0},
        {2, "4202", "", nullptr, 1},
        {2, "4201", "", nullptr, 0},
    };
    QStringList erros;   // what the window's handler reports
    // The handler keeps a reference to the local list, so it is removed at the end of the test,
    // before that list is destroyed.
    DefinirTratadorExcecao([&erros](const std::exception &e) { erros << QString::fromUtf8(e.what()); });
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.aba) + " " + c.codigo + " " + c.descricao);
        erros.clear();
        if (c.aba == 2) {
            auto *e = new TFormBaiEst;
            e->DefinirTipoBaixa(QStringLiteral("RECEBER"));
            e->CheckQualquerData->setChecked(true);
            e->EditTCCod->setText(QString::fromUtf8(c.codigo));
            e->bbSelecionar->click();
            // A refused filter may leave the query unopened, so the row count is read just when
            // the query is active and counts as 0 otherwise.
            EXPECT_EQ(e->Lista.Q.ativo() ? e->Lista.Q.quantidadeRegistros() : 0, c.linhas);
            EXPECT_EQ(erros, c.recusado ? QStringList{QStringLiteral("Tipo de Cobrança inválido: \"%1\". Informe o código do Tipo de Cobrança.")
                                                          .arg(QString::fromUtf8(c.recusado))}
                                        : QStringList());
            delete e;
            continue;
        }
        auto *w = new TFormBaiRC;
        w->DefinirTipoBaixa(QStringLiteral("RECEBER"));
        // Both date filters are lifted whichever tab is tested, which leaves the charge type as
        // the only thing that can narrow the list.
        w->CheckQualquerData->setChecked(true);
        w->CheckQualquerDataQui->setChecked(true);
        w->PageControl1->setCurrentIndex(c.aba);
        (c.aba == 0 ? w->EditTCCod : w->EditTCQui)->setText(QString::fromUtf8(c.codigo));
        w->EditTCDes->setText(QString::fromUtf8(c.descricao));
        w->Selecionar();
        const TListaSelecao &lista = c.aba == 0 ? w->Lista : w->Quitados;
        EXPECT_EQ(lista.Q.ativo() ? lista.Q.quantidadeRegistros() : 0, c.linhas);
        EXPECT_EQ(erros, c.recusado ? QStringList{QStringLiteral("Tipo de Cobrança inválido: \"%1\". Informe o código do Tipo de Cobrança.")
                                                      .arg(QString::fromUtf8(c.recusado))}
                                    : QStringList());
        delete w;
    }
    DefinirTratadorExcecao(nullptr);
}

// A save without marks, or without a cash box, says so and leaves the list unmarked.
TEST_F(JanelasCaixaTest, RecusasDaJanelaDeBaixa)
{
    Documento(6311, "100");
    auto *w = new TFormBaiRC;
    w->CheckQualquerData->setChecked(true);
    w->Selecionar();
    // The confirmation comes before the check for marked rows, so even a save with nothing marked
    // needs Sim first and then OK for the refusal.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Gravar();
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Selecione ao menos um documento.")), true);
    // A box code of 0 counts as no box. A row is marked this time, so the save gets past the first
    // refusal and reaches this one.
    w->EditCxCod->setText(QStringLiteral("0"));
    w->MarcarLinha();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Gravar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Informe o Caixa.")));
    // The row was marked just before the save, so a count of zero shows that the refusal itself
    // removed the mark.
    EXPECT_EQ(w->Lista.Quantidade(), 0);
    EXPECT_EQ(Status(6311), QStringLiteral("LA"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    delete w;
}

// The split dialog closes only with a charge type and an interval of 1 to 31 days.
TEST_F(JanelasCaixaTest, DivisaoDeParcelasRecusaIntervalo)
{
    // The limits are tried from both sides: 0 and 32 are refused, 1 and 31 pass. Text such as
    // "abc" gets the same message as a number out of range.
    struct Caso {
        const char *cobranca, *intervalo;
        const char *recusa;   // null: closes
    } casos[] = {
        {"", "30", "Informe o Tipo de Cobrança."},
        {"1", "0", "O intervalo deve estar entre 01 a 31. Proceda a correção."},
        {"1", "32", "O intervalo deve estar entre 01 a 31. Proceda a correção."},
        {"1", "abc", "O intervalo deve estar entre 01 a 31. Proceda a correção."},
        {"1", "1", nullptr},
        {"1", "31", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cobranca) + "/" + c.intervalo);
        RespondedorDialogos::instancia().limpar();
        // A new dialog for each case, so the defaults, today and 30 days, are checked every time
        // and no earlier input carries over.
        TFormDivParc d;
        EXPECT_EQ(d.DtVenc->date(), QDate::currentDate());
        EXPECT_EQ(d.EditDias->text(), QStringLiteral("30"));
        d.EditTCCod->setText(QString::fromLatin1(c.cobranca));
        d.EditDias->setText(QString::fromLatin1(c.intervalo));
        // An answer is queued just for the cases that must be refused. If a valid case opened a
        // message, it would be counted as unexpected.
        if (c.recusa) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        d.bbOk->click();
        EXPECT_EQ(d.result() == QDialog::Accepted, c.recusa == nullptr);
        if (c.recusa) EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QString::fromUtf8(c.recusa)));
        else EXPECT_EQ(d.Respostas().intervalo, QString::fromLatin1(c.intervalo).toInt());
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
    }
}

// On an empty table "&Alterar" then "&Gravar" make row 1, the company's transfer accounts
// with it; the row is never deleted.
TEST_F(JanelasCaixaTest, ConfiguracaoDeContas)
{
    // Removes any existing configuration, so that the save has to create row 1 instead of updating
    // it.
    ExecutarComando(QStringLiteral("delete from confconta"));
    auto *w = new TFormConfConta;
    EXPECT_FALSE(w->tbGravar->isEnabled());
    w->tbAlterar->click();
    ASSERT_TRUE(w->Editando());
    // The fields are reached by the database column they edit, not by a widget name.
    w->Codigos[QStringLiteral("confcontaanteciptittaxa")]->setText(QString::number(ContaDespesa));
    w->Codigos[QStringLiteral("confcontadebtransfcx")]->setText(QString::number(ContaDespesa));
    w->Codigos[QStringLiteral("confconta_tc_falta")]->setText(QString::number(TcDinheiro));
    w->tbGravar->click();
    EXPECT_FALSE(w->Editando());
    // The literals 92 and 4201 are the values of ContaDespesa and TcDinheiro typed above, so
    // changing those constants means changing this query too.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from confconta where confcontacod = 1 and confcontaanteciptittaxa = 92"
                                    " and confconta_tc_falta = 4201")),
              1);
    // The transfer account is also checked in conf, in the row of the company: one save has to
    // write both tables.
    EXPECT_EQ(Contar(QStringLiteral("select confcontadebtransfcx from conf where confempparcod = :0"), Empresa), ContaDespesa);
    EXPECT_EQ(w->Descricoes[QStringLiteral("confcontaanteciptittaxa")]->text(), QStringLiteral("DESPESA DOC"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->tbExcluir->click();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Não é permitido remover esse registro!")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from confconta")), 1);
    delete w;
}

// A main group that an account group uses is never deleted, whoever deletes; new ones take seq_gp.
TEST_F(JanelasCaixaTest, GrupoPrincipalEmUso)
{
    // The insert returns the generated id, which Contar reads as it would read a count.
    const int gp = Contar(QStringLiteral("insert into grupo_princ (gp_id, gp_descricao, gp_codigo) values (nextval('seq_gp'), 'TESTE GP', '9')"
                                         " returning gp_id"));
    EXPECT_GT(gp, 0);
    ExecutarComando(QStringLiteral("insert into grupo_conta (gc_id, gc_descricao, gc_codigo, gc_gp_id) values (nextval('seq_gc'), 'GRUPO GP', '9.9', :0)"), gp);
    try {
        // Deletes with plain SQL, past every window, so the refusal has to come from the database.
        ExecutarComando(QStringLiteral("delete from grupo_princ where gp_id = :0"), gp);
        ADD_FAILURE();
    } catch (const std::exception &e) {
        // The text is searched for, not compared whole, because a database error can carry more
        // than the rule's own message.
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("Exclusão Rejeitada. Grupo Principal está sendo utilizado em Grupo de Contas!")), -1);
    }
    // With the account group gone, the same delete goes through. This shows that the use was the
    // reason for the refusal, and it also removes the test rows.
    ExecutarComando(QStringLiteral("delete from grupo_conta where gc_gp_id = :0"), gp);
    ExecutarComando(QStringLiteral("delete from grupo_princ where gp_id = :0"), gp);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from grupo_princ where gp_id = :0"), gp), 0);
}

} // namespace
} // namespace baixa_teste
