/*
 * Checks the receivables list in two ways: some tests pass a filter straight to the query
 * functions and compare document codes, others drive a real TFormCReceb through its widgets. Rows
 * are written to the test database first, then selected. The window selects asynchronously, so a
 * test waits for the selection to end before it reads the result or the state of the buttons.
 * Dialogs are answered by the shared RespondedorDialogos, whose replies must be queued before the
 * action that opens the dialog.
 */
#include "../model/DocumentoTeste.h"

#include "finance/titles/documents/FormRenDoc.h"
#include "finance/titles/receivables/FormCReceb.h"
#include "finance/titles/receivables/ListaCReceb.h"
#include "framework/db/Consulta.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/FrameEditBusca.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace documento_teste {
namespace {

// Clears the dialog responder before each test and checks it afterwards, so an unexpected dialog,
// or a queued reply that no dialog used, fails the test that caused it.
class ListaCRecebTest : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("zorvane");   // every right on the window
    }
    void TearDown() override
    {
        UsuarioLogado.clear();
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }

    // A document due so many days from today, with number and notes.
    static void Documento(int codigo, int diasVencimento, const QString &numero = {}, const QString &obs = {}, const QString &status = QStringLiteral("LA"))
    {
        CriarDocumento(codigo, Decimal(100), TcDinheiro, status);
        // An empty numero becomes null through nullif, so coalesce keeps the number CriarDocumento
        // gave; obs has no such fallback and is overwritten even when empty. The due date counts
        // from the server's current_date: -1 is yesterday, 0 today.
        ExecutarComando(QStringLiteral("update doc set docdvenc = current_date + cast(:0 as integer), docnum = coalesce(nullif(cast(:1 as varchar), ''), docnum), docobs = :2 where doccod = :3"),
                        {diasVencimento, numero, obs, codigo});
    }

    // Sorted, so the expected lists state which documents are found and not the order in which the
    // query returns them.
    static QList<int> Codigos(const TFiltroCReceb &f)
    {
        QList<int> c;
        for (const auto &l : SelecionarCReceb(BancoTeste::principal(), MontarConsultaCReceb(f)).linhas) c << l.codigo;
        std::sort(c.begin(), c.end());
        return c;
    }

    // Widest filter for the company: qualquerData switches the period off, so a test narrows just
    // the field it is about.
    static TFiltroCReceb Qualquer(TSituacaoCReceb s = TSituacaoCReceb::Todos)
    {
        TFiltroCReceb f;
        f.empresa = Empresa;
        f.qualquerData = true;
        f.situacao = s;
        return f;
    }

    // Returns at once when nothing is running, since no signal would come. Otherwise it waits up
    // to 20 seconds, and that wait turns the event loop. It covers one selection; a queued second
    // one needs another call.
    static bool AguardarSelecao(TFormCReceb &janela)
    {
        QSignalSpy concluida(&janela, &TFormCReceb::selecaoConcluida);
        return janela.Selecionando() ? concluida.wait(20000) : true;
    }
};

TEST_F(ListaCRecebTest, SituacoesSeparamVencidosEAVencerNoDiaDeHoje)
{
    // Yesterday, today and tomorrow, all open: a document due today still counts as falling due,
    // so 44101 alone is overdue.
    Documento(44101, -1);
    Documento(44102, 0);
    Documento(44103, 1);
    // These three share a due date five days ahead, so it is their status that keeps them out of
    // AVencer and EmAberto.
    Documento(44104, 5, {}, {}, QStringLiteral("AN"));
    Documento(44105, 5, {}, {}, QStringLiteral("BA"));
    Documento(44106, 5, {}, {}, QStringLiteral("EX"));
    EXPECT_EQ(Codigos(Qualquer(TSituacaoCReceb::Vencidos)), (QList<int>{44101}));
    EXPECT_EQ(Codigos(Qualquer(TSituacaoCReceb::AVencer)), (QList<int>{44102, 44103}));
    EXPECT_EQ(Codigos(Qualquer(TSituacaoCReceb::EmAberto)), (QList<int>{44101, 44102, 44103}));
    EXPECT_EQ(Codigos(Qualquer(TSituacaoCReceb::Antecipados)), (QList<int>{44104}));
    EXPECT_EQ(Codigos(Qualquer(TSituacaoCReceb::Recebidos)), (QList<int>{44105}));
    EXPECT_EQ(Codigos(Qualquer(TSituacaoCReceb::Todos)), (QList<int>{44101, 44102, 44103, 44104, 44105, 44106}));

    // the period on the due date, and the count and total of what is listed
    TFiltroCReceb f = Qualquer();
    f.qualquerData = false;
    // Both ends of the period are included: 44102 is due today and 44103 tomorrow, giving 2
    // documents and 2 x 100 = 200. Yesterday's and those five days ahead stay out.
    f.de = QDate::currentDate();
    f.ate = QDate::currentDate().addDays(1);
    const auto r = SelecionarCReceb(BancoTeste::principal(), MontarConsultaCReceb(f));
    EXPECT_EQ(r.quantidade(), 2);
    EXPECT_EQ(r.total, D("200"));
    // The count is padded to two digits and the total uses a decimal comma.
    EXPECT_EQ(TextoSumarioCReceb(r.quantidade(), r.total), QStringLiteral("Qt.Títulos: 02              Total: 200,00"));
}

TEST_F(ListaCRecebTest, TextosDigitadosSaoProcuradosLiteralmente)
{
    // The numbers differ just where a wildcard would matter: if the % of "50%" worked as one, 50XX
    // would be found as well as 50%X.
    Documento(44111, 1, QStringLiteral("50%X"), QStringLiteral("TAXA 10% OFF"));
    Documento(44112, 1, QStringLiteral("50XX"), QStringLiteral("TAXA 10X OFF"));
    Documento(44113, 1, QStringLiteral("D'AGUA"), QStringLiteral("O'BRIEN"));
    struct Caso {
        QString doc, obs, busca;
        QList<int> esperados;
    };
    // Each case fills a single field and leaves the others empty, which must not restrict the
    // search. "50_" expects nothing, since as a wildcard it would match both 50%X and 50XX;
    // "o'brien" finds O'BRIEN, so the notes are matched without regard to case.
    const QList<Caso> casos{
        {QStringLiteral("50%"), {}, {}, {44111}},
        {QStringLiteral("50_"), {}, {}, {}},
        {QStringLiteral("D'AG"), {}, {}, {44113}},
        {{}, QStringLiteral("10%"), {}, {44111}},
        {{}, QStringLiteral("o'brien"), {}, {44113}},
        {{}, {}, QStringLiteral("50%"), {44111}},
        {QStringLiteral("'; delete from doc; --"), {}, {}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE((c.doc + u'|' + c.obs + u'|' + c.busca).toStdString());
        TFiltroCReceb f = Qualquer();
        f.documento = c.doc;
        f.obs = c.obs;
        f.busca = c.busca;
        EXPECT_EQ(Codigos(f), c.esperados);
    }
    // The case holding a delete statement was searched for as plain text, so the three documents
    // are still there.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod between 44111 and 44113")), 3);
}

TEST_F(ListaCRecebTest, SelecaoRodaNoTrabalhadorEnquantoAJanelaAtendeEventos)
{
    // Inserted before the lock is taken; afterwards the insert itself would wait on the other
    // connection.
    Documento(44121, 1);
    // another workstation holds the table: the list's statement waits
    auto trava = BancoTeste::novaConexao(QStringLiteral("trava_lista"));
    trava->iniciarTransacao();
    // Access exclusive is the mode that blocks even a plain select, and it lasts until the
    // transaction ends.
    TConsulta(QStringLiteral("lock table doc in access exclusive mode"), trava.get()).executar();

    TFormCReceb janela;
    janela.CBQData->setChecked(true);
    janela.Selecionar();
    ASSERT_TRUE(janela.Selecionando());
    EXPECT_FALSE(janela.bbSelecionar->isEnabled());
    EXPECT_FALSE(janela.bbBaixar->isEnabled());
    // the window's own thread keeps running events meanwhile, and its connection stays free
    bool atendido = false;
    // The timer can fire only if the event loop turns, so a selection that blocked this thread
    // would leave atendido false.
    QTimer::singleShot(10, &janela, [&] { atendido = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return atendido; }, 5000));
    EXPECT_TRUE(janela.Selecionando());
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select 1"))), 1);
    // a request made meanwhile runs after this one
    janela.Selecionar();

    // Ending the transaction releases the lock, and the waiting statement can go on.
    trava->cancelarTransacao();
    // Two waits for two requests: the first covers the selection that was blocked, the second the
    // one asked for meanwhile. If that one has already ended, the second call returns at once.
    ASSERT_TRUE(AguardarSelecao(janela));
    ASSERT_TRUE(AguardarSelecao(janela));
    EXPECT_FALSE(janela.Selecionando());
    EXPECT_EQ(janela.Resultado().quantidade(), 1);
    EXPECT_TRUE(janela.bbBaixar->isEnabled());
    EXPECT_EQ(janela.PanelSumarioAb->text(), QStringLiteral("Qt.Títulos: 01              Total: 100,00"));
}

TEST_F(ListaCRecebTest, FalhaDaSelecaoMostraSuaMensagem)
{
    Documento(44131, 1);
    auto trava = BancoTeste::novaConexao(QStringLiteral("trava_falha"));
    trava->iniciarTransacao();
    TConsulta(QStringLiteral("lock table doc in access exclusive mode"), trava.get()).executar();

    TFormCReceb janela;
    janela.CBQData->setChecked(true);
    janela.Selecionar();
    // the worker's statement, waiting on the lock, is cancelled by the server
    auto outra = BancoTeste::novaConexao(QStringLiteral("cancela_falha"));
    // Cancelling too early would find no statement to cancel, so the test polls until the list's
    // statement is seen waiting on a lock. The pid condition leaves out the polling query, whose
    // own text also contains the searched pattern.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            return ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pg_stat_activity where wait_event_type = 'Lock'"
                                                               " and query like '%doctipo in%' and pid <> pg_backend_pid()"))) > 0;
        },
        10000));
    // Queued before the cancel, because the message can open as soon as the wait below runs
    // events.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    TConsulta(QStringLiteral("select pg_cancel_backend(pid) from pg_stat_activity where wait_event_type = 'Lock' and query like '%doctipo in%'"
                         " and pid <> pg_backend_pid()"),
              outra.get())
        .executar();
    ASSERT_TRUE(AguardarSelecao(janela));
    // The lock is held until the failure has arrived; released earlier, the statement could finish
    // normally.
    trava->cancelarTransacao();
    ASSERT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Não foi possível selecionar os documentos."))) <<
        RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(janela.Resultado().quantidade(), 0);
    EXPECT_TRUE(janela.bbSelecionar->isEnabled());
}

TEST_F(ListaCRecebTest, AntecipadosERecebidosDesabilitamAcoesESuasTeclas)
{
    Documento(44141, 1, {}, {}, QStringLiteral("AN"));
    Documento(44142, 1, {}, {}, QStringLiteral("BA"));
    Documento(44143, 1);
    TFormCReceb janela;
    AtivarJanela(&janela);
    janela.CBQData->setChecked(true);
    struct Caso {
        TSituacaoCReceb situacao;
        bool renegociar, baixar;
    };
    // Anticipated documents can still be settled but not renegotiated; received ones allow
    // neither.
    for (const Caso &c : {Caso{TSituacaoCReceb::Antecipados, false, true}, Caso{TSituacaoCReceb::Recebidos, false, false}}) {
        // The combo's items must follow the order of the enum, whose value is used as the index.
        // Changing the index renews the list without a call to Selecionar.
        janela.cbStatus->setCurrentIndex(int(c.situacao));
        ASSERT_TRUE(AguardarSelecao(janela));
        EXPECT_EQ(janela.bbRenegociar->isEnabled(), c.renegociar);
        EXPECT_EQ(janela.bbBaixar->isEnabled(), c.baixar);
        // With every row marked, a key that got past its disabled button would have documents to
        // act on.
        janela.MarcarTodos();
        // the keys of disabled buttons do nothing
        janela.DBGridDocAb->setFocus();
        QTest::keyClick(janela.DBGridDocAb, Qt::Key_F3);
        EXPECT_EQ(FormRenDocCReceb, nullptr);
        // F4 is pressed only where settling is disabled; for the anticipated documents it is live
        // and would act on the marked rows.
        if (!c.baixar) QTest::keyClick(janela.DBGridDocAb, Qt::Key_F4);
    }
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());

    // open documents, nothing marked: F4 warns and opens nothing
    janela.cbStatus->setCurrentIndex(int(TSituacaoCReceb::EmAberto));
    ASSERT_TRUE(AguardarSelecao(janela));
    ASSERT_EQ(janela.Resultado().quantidade(), 1);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    janela.DBGridDocAb->setFocus();
    QTest::keyClick(janela.DBGridDocAb, Qt::Key_F4);
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Selecione pelo menos um documentos.")), true);
    // Row 0 is 44143, the one open document, which also shows that the list was renewed after the
    // received ones.
    janela.MarcarLinha(0);
    EXPECT_EQ(janela.DocumentosMarcados(), QStringLiteral("44143"));
}


// "Busca Rápida" keeps its label over its whole box in the window's row of actions, and the
// user types into it.
TEST_F(ListaCRecebTest, BuscaRapidaMostradaInteira)
{
    TFormCReceb janela;
    janela.resize(1366, 768);
    AtivarJanela(&janela);
    TFrameEditBusca *busca = janela.FrameEditBusca1;
    ASSERT_TRUE(busca->isVisible());
    EXPECT_GE(busca->height(), 43);
    const QRect caixa = busca->EditBusca->geometry();
    EXPECT_GE(caixa.height(), 19);
    EXPECT_TRUE(busca->rect().contains(caixa)) << "the box inside its frame";
    EXPECT_GT(busca->EditBusca->width(), 100);
    QTest::mouseClick(busca->EditBusca, Qt::LeftButton);
    QTest::keyClicks(busca->EditBusca, QStringLiteral("ab"));
    // Typed in lower case, read back in upper case.
    EXPECT_EQ(busca->TextoBusca(), QStringLiteral("AB"));
}

TEST_F(ListaCRecebTest, FiltrosDeCodigoDescritosPelasSuasListas)
{
    ExecutarComando(QStringLiteral("insert into carteiras (cartcod, cartdes) values (4601, 'CARTEIRA LISTA') on conflict do nothing"));
    TFormCReceb janela;
    struct Caso {
        QLineEdit *codigo, *descricao;
        QString valor, esperado;
    };
    // Each code field is paired with the field that shows its description and with a code that
    // exists in the database.
    const Caso casos[] = {{janela.EditTC, janela.EditTCDes, QString::number(TcBoleto), QStringLiteral("BOLETO DOC")},
                          {janela.EditParCod, janela.EditParDes, QString::number(Cliente), QStringLiteral("CLIENTE DOC")},
                          {janela.editCart, janela.EditCartDes, QStringLiteral("4601"), QStringLiteral("CARTEIRA LISTA")},
                          {janela.EditConta, janela.EditContaDes, QString::number(ContaReceita), QStringLiteral("RECEITA DOC")}};
    for (const auto &c : casos) {
        c.codigo->setText(c.valor);
        // Setting the text is not enough here: the lookup is a child object of the code field, and
        // the test runs its search directly to fill the description.
        auto *lookup = c.codigo->findChild<TCriadorLookup *>();
        ASSERT_NE(lookup, nullptr) << c.valor.toStdString();
        EXPECT_TRUE(lookup->Pesquisar(c.codigo));
        EXPECT_TRUE(c.descricao->text().startsWith(c.esperado)) << c.descricao->text().toStdString();
    }
    for (QToolButton *b : {janela.bbRca, janela.bbRota, janela.bbMun, janela.bbGrupo, janela.bbLoc}) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

} // namespace
} // namespace documento_teste
