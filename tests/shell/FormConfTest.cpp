/*
 * Drives the settings window against a real database: a test seeds rows with SQL, operates the
 * window through its toolbar, boxes and grids, and reads the tables back. The fixture clears the
 * auxiliary tables, sets the logged user and company 11, and keeps the window in a guarded pointer
 * that TearDown deletes. Dialogs are answered by one shared responder, so an answer has to be
 * queued before the action that opens the dialog. Edits stay in the window until "Gravar", which
 * is why many tests compare the database before and after that click. Two plain tests without a
 * window check the field list and the time text.
 */
#include "BaseLogin.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/data/DataSet.h"
#include "framework/calendar/FormCalendarioFeriado.h"
#include "framework/forms/FormsAbertos.h"
#include "shell/DMConf.h"
#include "shell/DespachoRotinas.h"
#include "shell/FormConf.h"
#include "shell/HorarioRecepcaoFV.h"
#include "shell/QueryConf.h"
#include "shell/RegistroRotinas.h"
#include "shell/RotinasConfiguracao.h"
#include "support/Digitacao.h"
#include "support/ServidorSMTPTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// Ends in a blank on purpose of the checks below: a load, save or login that trimmed the value
// would fail the comparisons.
const QString SenhaSMTP = QStringLiteral("s3gr3d0 SMTP ");

// The helpers here work on the window held in janela, so abrir() has to run before them; a test
// that gets its window another way must store it in janela itself.
class FormConfTest : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // Tests read these tables without a filter, for instance they expect 0 rows in pdv.conf
        // before the first edit, so rows left by another test would change their results.
        for (const char *sql : {"delete from confreguacob", "delete from pdv.pdv", "delete from pdv.conf", "delete from confclipadraolp",
                                "delete from confclipadraotc", "delete from confclipadrao", "delete from esi", "delete from impressora"})
            ExecutarComando(QString::fromLatin1(sql));
        // An existing charge type is overwritten here, so code 2 is sure to read DINHEIRO in the
        // description checks.
        ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tccom) values (1, 'BOLETO', 'S'), (2, 'DINHEIRO', 'S'), (3, 'INTERNO', 'N')"
                                       " on conflict (tccod) do update set tcdes = excluded.tcdes, tccom = excluded.tccom"));
        // Existing books are left as they are, unlike the charge types above. Book 9 is in MG, the
        // state that must be stored beside it when it is chosen.
        ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf) values (7, 'LIVRO SP', 'SP'), (9, 'LIVRO MG', 'MG')"
                                       " on conflict (lpcod) do nothing"));
        // The window title shows this login in capitals, as [ZORVANE].
        UsuarioLogado = QStringLiteral("zorvane");
        ParceiroUsuarioLogado = 21;
        EmpresaAtual = 11;
        CarregarConfiguracaoEmpresa(11);   // as the login leaves it
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override
    {
        // The pointer is null if the test has already destroyed the window, so it is not deleted
        // twice. The window goes before the shared settings module is released below.
        if (janela) delete janela;
        // These two make the dialogs part of each test: a dialog with no answer queued, or an
        // answer left unused, fails it even when its own checks passed.
        EXPECT_EQ(resp.naoEsperados(), 0);
        EXPECT_EQ(resp.pendentes(), 0);
        LiberarDMConf();
        BaseLogin::TearDown();
    }

    // Opens the window, lists it among the open forms and waits until it is active, since focus
    // changes and keys in the tests need an active window. A second call overwrites janela without
    // deleting the earlier window; delete that one first, as DireitosDoUsuario does.
    TFormConf *abrir()
    {
        janela = new TFormConf;
        RegistrarFormAberto(janela);
        janela->show();
        QApplication::setActiveWindow(janela);
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
        return janela;
    }
    // A disabled button ignores click() without any error, so a test has to check the state or the
    // data afterwards to know that the click took effect.
    void clicar(const char *botao) { BotaoBarra(janela, QString::fromLatin1(botao))->click(); }
    // Finds a control by the name of its column, or by that name with a suffix: _des for the
    // description, _bt for the lookup button, _lb for the label. A wrong name and a wrong class
    // both give null; the failure is recorded but the caller still receives the null pointer.
    template <class W = QWidget>
    W *controle(const char *nome)
    {
        auto *w = qobject_cast<W *>(janela->Controle(QString::fromLatin1(nome)));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Typing into a box as the user does: the box's tab shown, the text typed, the box left.
    void digitar(QLineEdit *e, const QString &texto)
    {
        ASSERT_NE(e, nullptr);
        // A box on a tab page that is not shown cannot hold the keyboard focus, so the page has to
        // come first.
        mostrarAba(e);
        e->setFocus();
        // Selecting the old text makes the first key replace it; otherwise the new text would be
        // added to it.
        e->selectAll();
        Digitar(e, texto);
        sair(e);
    }
    void digitar(const char *nome, const QString &texto) { digitar(controle<QLineEdit>(nome), texto); }
    // Moves the focus to the tab control, which makes the box that had it run its leave handling,
    // such as looking up a description. The argument is not used: whichever widget has the focus
    // loses it.
    void sair(QWidget *w)
    {
        (void)w;
        janela->PageControl1->setFocus();
    }
    // isAncestorOf looks through any depth of nested panels. A widget outside the pages leaves the
    // current tab as it is.
    void mostrarAba(QWidget *w)
    {
        for (int i = 0; i < janela->PageControl1->count(); ++i)
            if (janela->PageControl1->widget(i)->isAncestorOf(w)) janela->PageControl1->setCurrentIndex(i);
    }
    // A choice in a list as the user makes it.
    static void escolher(QComboBox *cb, const QString &texto)
    {
        // ASSERT returns from this helper alone; the test that called it goes on after the
        // failure.
        ASSERT_NE(cb, nullptr);
        const int i = cb->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        cb->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so handlers connected to it would not run without this line.
        emit cb->activated(i);
    }
    // Toggles the box, it does not set it: a call on a checked box clears it, so the result
    // depends on the seeded value.
    void marcar(const char *nome)
    {
        auto *ck = controle<QCheckBox>(nome);
        mostrarAba(ck);
        // The click goes 5 pixels from the left edge, where the box is drawn. The middle of a wide
        // check box can lie beyond its text, where a click does nothing.
        QTest::mouseClick(ck, Qt::LeftButton, {}, QPoint(5, ck->height() / 2));
    }
    // Reads the columns straight from the table, past the window, joined as in "S|S|S". concat_ws
    // skips nulls, so a null column leaves no empty place between the bars and shifts the values
    // after it.
    static QString conf(const char *colunas, int empresa = 11)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', %1) from conf where confempparcod = :0").arg(QString::fromLatin1(colunas)),
                                          empresa));
    }
    // xmin is PostgreSQL's id of the transaction that wrote the row version. An update in a new
    // transaction changes it even when it stores the same values, so an equal text proves that the
    // row was not written.
    static QString versaoConf() { return ValorTexto(SelecionarValor(QStringLiteral("select xmin::text from conf where confempparcod = 11"))); }
    // Lists the enabled buttons in the fixed order of the array with the leading "tb" cut off, so
    // tbAlterar and tbSair give "Alterar Sair". Buttons outside the array are not reported.
    QString botoes() const
    {
        QStringList r;
        for (const char *n : {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbSair"})
            if (BotaoHabilitado(janela, QString::fromLatin1(n))) r << QString::fromLatin1(n).mid(2);
        return r.join(u' ');
    }

    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    // Turns null by itself when the window is destroyed, by a test or by the program.
    QPointer<TFormConf> janela;
};

// Guards the field table that describes the screen: a field of the settings row must name a column
// the query knows, a code field needs a lookup, and a list field needs options. A new field that
// misses one of these fails here with its column name.
TEST(CamposConfiguracaoTest, TodaColunaDaTelaEstaNaLinhaDeConfiguracoes)
{
    const QStringList conhecidas = TQueryConf::colunas();
    // A set counts a tab once however many fields it holds, so its size can be compared with the
    // number of tabs.
    QSet<QString> abasUsadas;
    for (const TCampoConf &c : CamposConfiguracao()) {
        abasUsadas << c.aba;
        EXPECT_TRUE(AbasConfiguracao().contains(c.aba)) << c.aba.toStdString();
        // Fields with another source belong to other tables, so their columns are not looked for
        // in the settings row.
        if (c.fonte == FonteCampoConf::Conf) {
            EXPECT_TRUE(conhecidas.contains(c.coluna)) << c.coluna.toStdString();
        }
        if (c.tipo == TipoCampoConf::Codigo) {
            EXPECT_NE(LookupConfiguracao(c.coluna), nullptr) << c.coluna.toStdString();
        }
        if (c.tipo == TipoCampoConf::Opcoes || c.tipo == TipoCampoConf::Lista) {
            EXPECT_FALSE(c.opcoes.isEmpty()) << c.coluna.toStdString();
        }
    }
    EXPECT_EQ(AbasConfiguracao().size(), 20);
    // the tabs without settings of the row hold the printers
    EXPECT_EQ(abasUsadas.size(), 19);
    EXPECT_FALSE(abasUsadas.contains(QStringLiteral("Impressoras")));
}

// Text that is not a valid time gives midnight, not an error, and is not partly used: "25:61:99"
// becomes 0, 0, 0. Seconds may be missing, so "08:15" gives 8, 15, 0, but the hour needs two
// digits, so "7:30" gives 0, 0, 0.
TEST(HorarioRecepcaoFVTest, TextoDasListas)
{
    const struct {
        const char *texto;
        int h, m, s;
    } casos[] = {{"07:30:00", 7, 30, 0}, {"23:59:59", 23, 59, 59}, {"", 0, 0, 0}, {"7:30", 0, 0, 0}, {"25:61:99", 0, 0, 0}, {"08:15", 8, 15, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        const THorarioLista h = LerHorarioLista(QString::fromLatin1(c.texto));
        EXPECT_EQ(h.hora, c.h);
        EXPECT_EQ(h.minuto, c.m);
        EXPECT_EQ(h.segundo, c.s);
    }
    EXPECT_EQ(TextoHorarioLista({7, 30, 0}), QStringLiteral("07:30:00"));
}

// Checks the opening state, then the change of the same controls from read-only to editable, and
// last the way back through Escape.
TEST_F(FormConfTest, AbreAsConfiguracoesDaEmpresaSomenteParaAlterar)
{
    // The seeded values look different on the screen: charge type 2 appears as DINHEIRO, map order
    // 2 as a text in a list, and the time is split over separate lists.
    ExecutarComando(QStringLiteral("update conf set conf_regua_email_senha = :0, conf_tc_pvvarejo = 2, conf_obs_romaneio = 'CONFERIR LACRES',"
                                   " confmensnf = 'VALE COMO RECIBO', conf_ordem_map = 2, confhorarioinireceberfv = '07:30:00'"
                                   " where confempparcod = 11"),
                    SenhaSMTP);
    abrir();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Configurações do Sistema - [ZORVANE] - [UM]"));
    // Stops the test here on a wrong count, since the next lines read tabs by position, up to 18.
    ASSERT_EQ(janela->PageControl1->count(), 20);
    EXPECT_EQ(janela->PageControl1->tabText(0), QStringLiteral("Configurações"));
    EXPECT_EQ(janela->PageControl1->tabText(18), QStringLiteral("Regua de cobrança"));
    EXPECT_EQ(janela->PageControl1->currentIndex(), 0);
    EXPECT_EQ(botoes(), QStringLiteral("Alterar Sair")) << "never a new or deleted settings row";

    // Not seeded above: the row already holds 3 for this column, which GravaSomenteOQueMudou also
    // relies on.
    EXPECT_EQ(controle<QComboBox>("conflayoutrom")->currentText(), QStringLiteral("LayOut 3"));
    EXPECT_EQ(controle<QLineEdit>("conf_tc_pvvarejo_des")->text(), QStringLiteral("DINHEIRO"));
    EXPECT_EQ(janela->MemoObsNF->toPlainText(), QStringLiteral("VALE COMO RECIBO"));
    EXPECT_EQ(janela->MemoObsRomaneio->toPlainText(), QStringLiteral("CONFERIR LACRES"));
    EXPECT_EQ(janela->ComboOrdemMapa->currentText(), QStringLiteral("Endereço - Referência - Descrição"));
    // Joining the two lists checks both at once: "07" and "30" give "0730".
    EXPECT_EQ(janela->ComboHoraIni->currentText() + janela->ComboMinutoIni->currentText(), QStringLiteral("0730"));

    // the password is masked; nothing can be typed while consulting
    auto *senha = controle<QLineEdit>("conf_regua_email_senha");
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    EXPECT_NE(senha->displayText(), SenhaSMTP);
    EXPECT_TRUE(senha->isReadOnly());
    EXPECT_TRUE(janela->MemoObsNF->isReadOnly());
    EXPECT_FALSE(janela->ComboOrdemMapa->isEnabled());
    EXPECT_FALSE(controle<QToolButton>("conf_tc_pvvarejo_bt")->isEnabled());

    clicar("tbAlterar");
    // Of the buttons listed by botoes(), just the save is left while editing. Even Sair is off, so
    // giving up goes through Escape and its question.
    EXPECT_EQ(botoes(), QStringLiteral("Gravar"));
    EXPECT_FALSE(senha->isReadOnly());
    EXPECT_FALSE(janela->MemoObsNF->isReadOnly());
    EXPECT_TRUE(janela->ComboOrdemMapa->isEnabled());
    // Queued before the key because the question opens, and waits for its answer, inside keyClick.
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(janela, Qt::Key_Escape);
    // The recorded text can hold more lines before the message, so just the part after the last
    // line break is compared.
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_EQ(janela->estadoAtual, tetConsulta);
}

// Over a notebook's main window the settings open at their own size, inside the main window's
// work area: not over its status bar, not off its edges.
TEST_F(FormConfTest, AbreNoTamanhoProprioDentroDaAreaDaJanelaPrincipal)
{
    QMainWindow principal;
    principal.statusBar()->addWidget(new QLabel(QStringLiteral("Empresa: UM")), 1);
    // Leaves the same margins, 4 at the sides and bottom and 30 at the top, that are added to the
    // settings window below, so both windows are measured with room for a frame.
    principal.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().marginsRemoved(QMargins(4, 30, 4, 4)));
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    abrir();
    // Lets pending move and resize events run, so that the position measured below is the final
    // one.
    QApplication::processEvents();
    EXPECT_EQ(janela->size(), QSize(1000, 600));
    // The work area starts at the main window's inner top left corner and is as high as the status
    // bar's y, so it ends where the status bar begins.
    const QRect trabalho(principal.mapToGlobal(QPoint(0, 0)), QSize(principal.width(), principal.statusBar()->y()));
    // pos() includes the window frame but size() does not, so the margins are added to the size:
    // 1000 x 600 becomes 1008 x 634.
    const QRect quadro(janela->pos(), janela->size().grownBy(QMargins(4, 30, 4, 4)));
    EXPECT_TRUE(trabalho.contains(quadro)) << quadro.x() << "," << quadro.y() << " " << quadro.width() << "x" << quadro.height() << " in "
                                           << trabalho.x() << "," << trabalho.y() << " " << trabalho.width() << "x" << trabalho.height();
}

// Shows that a save writes just the changed columns. Writing the whole row back would undo what
// another workstation stored since the window read it.
TEST_F(FormConfTest, GravaSomenteOQueMudou)
{
    abrir();
    // Taken before the first save; an update without any real change would still give the row
    // another version.
    const QString v0 = versaoConf();
    // saving without a change writes nothing
    clicar("tbAlterar");
    clicar("tbGravar");
    EXPECT_EQ(janela->estadoAtual, tetConsulta);
    EXPECT_EQ(versaoConf(), v0);

    clicar("tbAlterar");
    escolher(controle<QComboBox>("conf_tipo_frete_padrao"), QStringLiteral("FOB"));
    digitar("conf_jasper_ip", QStringLiteral("10.1.1.9"));
    marcar("conf_usa_nfe");
    janela->MemoObsNF->setPlainText(QStringLiteral("Linha 1\n  recuada"));
    escolher(janela->ComboOrdemMapa, QStringLiteral("Endereço - Referência - Descrição"));
    // The three lists form one stored value, 07:30:00. The end time is not touched here and must
    // still read 23:59:59.
    escolher(janela->ComboHoraIni, QStringLiteral("07"));
    escolher(janela->ComboMinutoIni, QStringLiteral("30"));
    escolher(janela->ComboSegundoIni, QStringLiteral("00"));
    // meanwhile another workstation changes other settings of the row
    ExecutarComando(QStringLiteral("update conf set conf_jasper_banco = 'relatorios', conf_obs_romaneio = 'OUTRA ESTACAO' where confempparcod = 11"));
    // The window still shows the old romaneio text at this point. That column was not edited here,
    // so the save must leave it out and the reading after it must bring the new text.
    clicar("tbGravar");
    EXPECT_EQ(janela->estadoAtual, tetConsulta);
    // Lists and boxes store codes, not their texts: FOB is stored as 1, the map order as 2 and a
    // checked box as S.
    EXPECT_EQ(conf("conf_tipo_frete_padrao, conf_jasper_ip, conf_usa_nfe, conf_ordem_map, confhorarioinireceberfv, confhorariofimreceberfv"),
              QStringLiteral("1|10.1.1.9|S|2|07:30:00|23:59:59"));
    EXPECT_EQ(conf("confmensnf"), QStringLiteral("Linha 1\n  recuada")) << "the memo as typed";
    EXPECT_EQ(conf("conf_jasper_banco, conf_obs_romaneio"), QStringLiteral("relatorios|OUTRA ESTACAO"))
        << "settings not changed here are not written back";
    EXPECT_EQ(janela->MemoObsRomaneio->toPlainText(), QStringLiteral("OUTRA ESTACAO")) << "read again after the save";
    EXPECT_FALSE(janela->DM->QueryConf.atualizacoesPendentes());
    EXPECT_EQ(conf("conflayoutrom"), QStringLiteral("3"));
    EXPECT_EQ(conf("conf_tipo_frete_padrao", 12), QStringLiteral("0")) << "only the logged company";
    // the settings every window reads follow the save
    ASSERT_NE(DMConf, nullptr);
    // Other windows read through the global module, so a save that refreshed just this window
    // would leave them with the old address.
    EXPECT_EQ(DMConf->QueryConf.conf_jasper_ip(), QStringLiteral("10.1.1.9"));
}

// One value out of range must hold back the whole save, keep what was typed and lead the user back
// to the box at fault.
TEST_F(FormConfTest, ValorForaDaFaixaNaoGravaNada)
{
    abrir();
    const QString v0 = versaoConf();
    clicar("tbAlterar");
    // A valid change beside the invalid one: it must not be saved alone, and it must still be
    // there for the good save at the end.
    digitar("conf_jasper_ip", QStringLiteral("10.1.1.9"));
    // The limit itself is accepted: 100,01 is refused, while 100 is stored as 100.00 further down.
    // Decimals are typed with a comma.
    const struct {
        const char *valor, *mensagem;
    } casos[] = {{"150", "O valor de: percentual de limite de faturamento para CPF deve ser menor que 100,00"},
                 {"100,01", "O valor de: percentual de limite de faturamento para CPF deve ser menor que 100,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        resp.responder(QStringLiteral("OK"));
        digitar("conf_perc_fat_cpf", QString::fromLatin1(c.valor));
        clicar("tbGravar");
        EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(versaoConf(), v0) << "nothing written";
        EXPECT_EQ(janela->estadoAtual, tetAlteracao) << "the window stays editing";
        EXPECT_EQ(janela->focusWidget(), controle<QLineEdit>("conf_perc_fat_cpf"));
    }
    // a negative value cannot even be typed; within the range it saves
    digitar("conf_perc_fat_cpf", QStringLiteral("-30"));
    // The minus sign is dropped and the digits are kept, so typing -30 leaves 30.
    EXPECT_EQ(controle<QLineEdit>("conf_perc_fat_cpf")->text(), QStringLiteral("30"));
    digitar("conf_perc_fat_cpf", QStringLiteral("100"));
    clicar("tbGravar");
    // The cast fixes the text to two decimals, so the comparison does not depend on how many the
    // column keeps.
    EXPECT_EQ(conf("conf_perc_fat_cpf::numeric(5,2), conf_jasper_ip"), QStringLiteral("100.00|10.1.1.9"));
}

// Covers controls that follow each other: a check box that shows or hides a list, and two boxes of
// which the second needs the first.
TEST_F(FormConfTest, CaixasLigadas)
{
    ExecutarComando(QStringLiteral("update conf set conf_agrup_doc_baixa = 'S', conf_permite_agrup_cob_dist = 'S', confmappv = 'N'"
                                   " where confempparcod = 11"));
    abrir();
    // isHidden tells whether the control itself was hidden. isVisible would also be false when its
    // tab is not the current one.
    EXPECT_TRUE(controle("confmappvlay")->isHidden());
    clicar("tbAlterar");
    marcar("confmappv");
    EXPECT_FALSE(controle("confmappvlay")->isHidden());
    EXPECT_FALSE(controle("confmappvlay_lb")->isHidden());
    // Both boxes start checked. Clearing the first clears the second as well, and checking the
    // second then checks the first again, so the second is never left on alone.
    marcar("conf_agrup_doc_baixa");
    EXPECT_FALSE(controle<QCheckBox>("conf_permite_agrup_cob_dist")->isChecked());
    marcar("conf_permite_agrup_cob_dist");
    EXPECT_TRUE(controle<QCheckBox>("conf_agrup_doc_baixa")->isChecked());
    clicar("tbGravar");
    EXPECT_EQ(conf("confmappv, conf_agrup_doc_baixa, conf_permite_agrup_cob_dist"), QStringLiteral("S|S|S"));
}

// Follows the collection steps through their life: added, stored, altered by typing the same days
// again, deleted, and refused without days. The grid changes at once, the table at the save.
TEST_F(FormConfTest, PassosDaReguaDeCobranca)
{
    abrir();
    // Fills the three boxes of a step and posts it with Return in the last one. Days and message
    // are replaced, but the SMS box is just typed into, so it relies on being empty after the
    // previous step.
    auto passo = [this](const char *dias, const QString &mensagem, const char *sms) {
        janela->EditDias->setFocus();
        janela->EditDias->clear();
        QTest::keyClicks(janela->EditDias, QString::fromLatin1(dias));
        // Leaving the days box is what makes the window look for a step with the same days, so the
        // message is filled after that.
        janela->MemoMensagemRegua->setFocus();
        janela->MemoMensagemRegua->setPlainText(mensagem);
        janela->EditSMS->setFocus();
        QTest::keyClicks(janela->EditSMS, QString::fromLatin1(sms));
        QTest::keyClick(janela->EditSMS, Qt::Key_Return);
    };
    // With no rows string_agg gives null, and SkipEmptyParts turns the empty text into an empty
    // list instead of one blank entry. The comma separates steps, so the SMS texts used here must
    // not contain one.
    auto passos = [] {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(confreguacob_dias || '=' || confreguacob_sms, ','"
                                                         " order by confreguacob_dias) from confreguacob where confreguacob_empparcod = 11")))
            .split(u',', Qt::SkipEmptyParts);
    };
    EXPECT_FALSE(janela->EditDias->isEnabled()) << "steps are edited with the settings";
    clicar("tbAlterar");
    // Tab 18 holds the collection steps, as its title in the opening test shows.
    janela->PageControl1->setCurrentIndex(18);
    passo("5", QStringLiteral("Prezado cliente,\n  consta em aberto o título."), "Titulo em aberto");
    EXPECT_TRUE(janela->EditDias->text().isEmpty() && janela->EditSMS->text().isEmpty()) << "cleared for the next step";
    EXPECT_EQ(janela->focusWidget(), janela->EditDias);
    passo("15", QStringLiteral("Segundo aviso"), "Segundo aviso");
    // The grid already counts both steps while the table is still empty.
    EXPECT_EQ(janela->GridRegua->model()->rowCount(), 2);
    EXPECT_TRUE(passos().isEmpty()) << "written only by the save";
    clicar("tbGravar");
    EXPECT_EQ(passos(), (QStringList{"5=Titulo em aberto", "15=Segundo aviso"}));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select confreguacob_mensagem from confreguacob where confreguacob_dias = 5"))),
              QStringLiteral("Prezado cliente,\n  consta em aberto o título.")) << "the text as typed";
    // saving again stores each step once
    clicar("tbAlterar");
    clicar("tbGravar");
    EXPECT_EQ(passos().size(), 2);

    // the days of an existing step ask what to do: alter brings its texts back
    clicar("tbAlterar");
    janela->PageControl1->setCurrentIndex(18);
    // The question is asked when the days box loses the focus two lines further down, not when
    // Return is pressed.
    resp.responder(QStringLiteral("Alterar"));
    janela->EditDias->setFocus();
    QTest::keyClicks(janela->EditDias, QStringLiteral("15"));
    janela->MemoMensagemRegua->setFocus();
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Registro já existente. O que deseja fazer?"));
    EXPECT_EQ(janela->MemoMensagemRegua->toPlainText(), QStringLiteral("Segundo aviso"));
    EXPECT_EQ(janela->EditSMS->text(), QStringLiteral("Segundo aviso"));
    janela->EditSMS->setFocus();
    // Choosing to alter loaded the old SMS text; without the selection the new words would be
    // added to it.
    janela->EditSMS->selectAll();
    QTest::keyClicks(janela->EditSMS, QStringLiteral("Ultimo aviso"));
    QTest::keyClick(janela->EditSMS, Qt::Key_Return);
    // a double click on a step and "Excluir" confirmed deletes it
    resp.responder(QStringLiteral("Excluir"));
    // Two dialogs follow each other, so the answers are queued in that order: first what to do,
    // then the confirmation.
    resp.responder(QStringLiteral("Sim"));
    // The steps are ordered by days, so row 0 is the 5-day step and the 15-day one remains.
    const QModelIndex primeira = janela->GridRegua->model()->index(0, 0);
    janela->GridRegua->setFocus();
    janela->GridRegua->setCurrentIndex(primeira);
    emit janela->GridRegua->doubleClicked(primeira);
    EXPECT_EQ(janela->GridRegua->model()->rowCount(), 1);
    // without days nothing is posted
    resp.responder(QStringLiteral("OK"));
    // The refused step must leave no trace, so the save below stores the 15-day step alone.
    passo("", QStringLiteral("sem dias"), "x");
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Informe a quantidade de dias do passo da régua de cobrança."));
    clicar("tbGravar");
    EXPECT_EQ(passos(), (QStringList{"15=Ultimo aviso"}));
}

// Uses a local mail server to see what the test button really sends. While editing, the button
// takes the values on the screen; while consulting, it takes the stored ones.
TEST_F(FormConfTest, TesteDoEmailEntregaUmaMensagemAoServidor)
{
    // The mail's text is expected to be the message of this step, the one step the company has
    // here.
    ExecutarComando(QStringLiteral("insert into confreguacob (confreguacob_empparcod, confreguacob_dias, confreguacob_mensagem) values"
                                   " (11, 3, 'Seu boleto vence em 3 dias.')"));
    ServidorSMTPTeste servidor(QStringLiteral("cobranca@empresa.com.br"), SenhaSMTP);
    abrir();
    // typed and not yet saved: the values on the screen are tested
    clicar("tbAlterar");
    digitar("conf_regua_host", QStringLiteral("127.0.0.1"));
    // The port is asked from the server, not written as a fixed number.
    digitar("conf_regua_porta", QString::number(servidor.porta()));
    digitar("conf_regua_email", QStringLiteral("cobranca@empresa.com.br"));
    digitar("conf_regua_from", QStringLiteral("financeiro@empresa.com.br"));
    digitar("conf_regua_assunto", QStringLiteral("Régua"));
    digitar("conf_regua_email_senha", SenhaSMTP);
    EXPECT_NE(controle<QLineEdit>("conf_regua_email_senha")->displayText(), SenhaSMTP);
    janela->bbTestar->click();
    // Stops here if nothing was delivered, because the next line reads the first message.
    ASSERT_EQ(servidor.mensagens().size(), 1);
    const auto m = servidor.mensagens().at(0);
    EXPECT_EQ(m.usuario, QStringLiteral("cobranca@empresa.com.br"));
    EXPECT_EQ(m.senha, SenhaSMTP) << "the password as typed, blanks kept";
    EXPECT_EQ(m.remetente, QStringLiteral("financeiro@empresa.com.br"));
    // The test mail goes to the configured account itself, not to a customer.
    EXPECT_EQ(m.destinatarios, QStringList{QStringLiteral("cobranca@empresa.com.br")});
    EXPECT_EQ(m.texto(), QStringLiteral("Seu boleto vence em 3 dias."));
    EXPECT_EQ(conf("conf_regua_host"), QString()) << "testing saves nothing";

    // saved, the stored settings are tested
    clicar("tbGravar");
    EXPECT_EQ(conf("conf_regua_host, conf_regua_email_senha"), QStringLiteral("127.0.0.1|") + SenhaSMTP);
    // The window is consulting again after the save. One more message, 2 in all, shows that the
    // stored settings work too.
    janela->bbTestar->click();
    EXPECT_EQ(servidor.mensagens().size(), 2);

    // a refused password is shown in the system's words, never the password
    ExecutarComando(QStringLiteral("update conf set conf_regua_email_senha = 'errada' where confempparcod = 11"));
    resp.responder(QStringLiteral("OK"));
    // The password was changed in the table after the window had read it. A refusal proves that
    // the button reads the stored row again and does not use the value already loaded.
    janela->bbTestar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("recusou o usuário ou a senha"))) << resp.ultimoTexto().toStdString();
    EXPECT_FALSE(resp.ultimoTexto().contains(QLatin1String("errada")));
    // A refused login delivers nothing, so the count stays at 2.
    EXPECT_EQ(servidor.mensagens().size(), 2);
}

// Fills several tables from one window and one save: the point of sale settings, the defaults for
// new customers with their charge types and price book, and the points of sale. They start empty,
// so the first save inserts.
TEST_F(FormConfTest, TabelasAuxiliaresDaEmpresa)
{
    abrir();
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*)::integer from pdv.conf"))), 0);
    clicar("tbAlterar");
    // the one-row settings of a company that has none start with the edit
    EXPECT_EQ(janela->DM->QueryPDV.estado(), EstadoDataSet::Insercao);
    EXPECT_EQ(janela->DM->QueryConfReguaCob.quantidadeRegistros(), 0) << "no empty collection step is started";
    marcar("conf_pdvusatef");
    digitar("ccplplpcod", QStringLiteral("9"));
    // The description comes from the lookup that runs when digitar() leaves the box.
    EXPECT_EQ(controle<QLineEdit>("ccplplpcod_des")->text(), QStringLiteral("LIVRO MG"));

    // a charge type of new customers
    janela->PageControl1->setCurrentIndex(13);
    janela->EditTC->setFocus();
    QTest::keyClicks(janela->EditTC, QStringLiteral("2"));
    janela->EditTCSeq->setFocus();
    // Filled by leaving the code box for the sequence box, not by typing.
    EXPECT_EQ(janela->EditTCDes->text(), QStringLiteral("DINHEIRO"));
    QTest::keyClicks(janela->EditTCSeq, QStringLiteral("1"));
    QTest::keyClick(janela->EditTCSeq, Qt::Key_Return);
    janela->MemoBloqObs->setPlainText(QStringLiteral("AGUARDAR ANALISE"));

    // a point of sale; its password never shows in the grid
    janela->PageControl1->setCurrentIndex(19);
    // The first pair fixes the type, so the others can be written with plain braces. The table is
    // empty, so typing number 01 raises no question about an existing one.
    for (auto [e, t] : {std::pair{janela->EditPDVDes, "CAIXA 1"}, {janela->EditPDVNum, "01"}, {janela->EditPDVCx, "3"},
                        {janela->EditPDVIp, "127.0.0.1"}, {janela->EditPDVUsu, "pdv"}}) {
        e->setFocus();
        QTest::keyClicks(e, QString::fromLatin1(t));
    }
    janela->EditPDVSenha->setFocus();
    QTest::keyClicks(janela->EditPDVSenha, QStringLiteral("pdv-secreta"));
    EXPECT_NE(janela->EditPDVSenha->displayText(), QStringLiteral("pdv-secreta"));
    QTest::keyClick(janela->EditPDVSenha, Qt::Key_Return);
    QAbstractItemModel *m = janela->GridPDV->model();
    // The cells of row 0 are read next, so the test stops if Return in the password box did not
    // post the row.
    ASSERT_EQ(m->rowCount(), 1);
    // Going through the columns by count also covers one added to the grid later.
    for (int c = 0; c < m->columnCount(); ++c) EXPECT_NE(m->index(0, c).data().toString(), QStringLiteral("pdv-secreta"));

    clicar("tbGravar");
    EXPECT_EQ(janela->estadoAtual, tetConsulta);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', conf_pdvempparcod, conf_pdvusatef) from pdv.conf"))),
              QStringLiteral("11|S"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', ccplplpcod, ccplpuf) from confclipadraolp where ccplpempparcod = 11"))),
              QStringLiteral("9|MG")) << "the state of the book chosen";
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', ccptctccod, ccptcseq) from confclipadraotc"))), QStringLiteral("2|1"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select ccpbloqobs from confclipadrao"))), QStringLiteral("AGUARDAR ANALISE"));
    // rtrim keeps any padding blanks of the number out of the comparison; the password is compared
    // as stored.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', pdvlojacod, rtrim(pdvnum), pdvdes, pdvpass) from pdv.pdv"))),
              QStringLiteral("11|01|CAIXA 1|pdv-secreta"));
    EXPECT_EQ(janela->GridTC->model()->index(0, 1).data().toString(), QStringLiteral("DINHEIRO"));

    // the same number again alters that point of sale
    clicar("tbAlterar");
    resp.responder(QStringLiteral("Alterar"));
    janela->EditPDVNum->setFocus();
    QTest::keyClicks(janela->EditPDVNum, QStringLiteral("01"));
    // Leaving the number box finds point of sale 01, asks, and loads its values into the boxes.
    janela->EditPDVCx->setFocus();
    EXPECT_EQ(janela->EditPDVDes->text(), QStringLiteral("CAIXA 1"));
    janela->EditPDVDes->setText(QStringLiteral("CAIXA PRINCIPAL"));
    janela->EditPDVSenha->setFocus();
    // The password box is not typed into, yet the stored password must survive the change of the
    // description.
    QTest::keyClick(janela->EditPDVSenha, Qt::Key_Return);
    clicar("tbGravar");
    // The query joins whatever rows exist, so a second point of sale would appear after a comma.
    // One entry shows that the row was altered, not added.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pdvdes || '/' || pdvpass, ',') from pdv.pdv"))),
              QStringLiteral("CAIXA PRINCIPAL/pdv-secreta"));
}

// Edits printers directly in the grid: Insert adds a row, Ctrl+Delete removes one after a
// question, and neither reaches the table before the save.
TEST_F(FormConfTest, Impressoras)
{
    ExecutarComando(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('MATRICIAL', 'lp0')"));
    abrir();
    janela->PageControl1->setCurrentIndex(8);
    QAbstractItemModel *m = janela->GridImpressora->model();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable) << "read-only while consulting";
    clicar("tbAlterar");
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    janela->GridImpressora->setFocus();
    QTest::keyClick(janela->GridImpressora, Qt::Key_Insert);
    ASSERT_EQ(m->rowCount(), 2);
    // The new row is row 1, after the seeded MATRICIAL in row 0.
    EXPECT_TRUE(m->setData(m->index(1, 0), QStringLiteral("LASER")));
    EXPECT_TRUE(m->setData(m->index(1, 1), QStringLiteral("hp")));
    // deleting asks first; "Não" keeps it
    janela->GridImpressora->setCurrentIndex(m->index(0, 0));
    resp.responder(QStringLiteral("Não"));
    // The answer is "Não", so the save that follows must store the new printer and keep this one.
    QTest::keyClick(janela->GridImpressora, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Deseja realmente excluir esta impressora MATRICIAL ?"));
    clicar("tbGravar");
    auto impressoras = [] {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(impr_nome || '=' || impr_porta, ',' order by impr_nome) from impressora")));
    };
    EXPECT_EQ(impressoras(), QStringLiteral("LASER=hp,MATRICIAL=lp0"));
    // "Sim" deletes it with the save
    clicar("tbAlterar");
    janela->GridImpressora->setFocus();
    // The save changes the order of the grid: MATRICIAL was row 0 and is now row 1, after LASER.
    // Deleting row 1 therefore leaves LASER.
    janela->GridImpressora->setCurrentIndex(m->index(1, 0));
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(janela->GridImpressora, Qt::Key_Delete, Qt::ControlModifier);
    // Still both, although the deletion was confirmed; the row leaves the table with the save
    // below.
    EXPECT_EQ(impressoras(), QStringLiteral("LASER=hp,MATRICIAL=lp0"));
    clicar("tbGravar");
    EXPECT_EQ(impressoras(), QStringLiteral("LASER=hp"));
}

// A save that the database refuses must write nothing, in any of the tables involved, and must
// keep the typed values so the user can correct and save again.
TEST_F(FormConfTest, FalhaDoBancoNaoPerdeOQueFoiDigitado)
{
    abrir();
    clicar("tbAlterar");
    janela->MemoObsNF->setPlainText(QStringLiteral("NOVA OBS"));
    // a printer per service of a company that does not exist: the database refuses it
    QAbstractItemModel *m = janela->GridEsi->model();
    janela->PageControl1->setCurrentIndex(8);
    janela->GridEsi->setFocus();
    QTest::keyClick(janela->GridEsi, Qt::Key_Insert);
    ASSERT_EQ(m->rowCount(), 1);
    // Columns 0, 1 and 3 are the company, the service and the printer. Company 999 does not exist,
    // which is what makes the save fail.
    EXPECT_TRUE(m->setData(m->index(0, 0), 999));
    EXPECT_TRUE(m->setData(m->index(0, 1), QStringLiteral("NF")));
    EXPECT_TRUE(m->setData(m->index(0, 3), QStringLiteral("LASER")));
    resp.responder(QStringLiteral("OK"));
    clicar("tbGravar");
    // One refusal shows one message, even though several tables were waiting to be saved.
    EXPECT_EQ(resp.textos().size(), 1);
    EXPECT_EQ(conf("confmensnf"), QString()) << "rolled back with the rest";
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*)::integer from esi"))), 0);

    // corrected, the next save writes all of it, the observation included
    clicar("tbAlterar");
    EXPECT_EQ(janela->MemoObsNF->toPlainText(), QStringLiteral("NOVA OBS"));
    // Just the company is corrected; the service and printer typed before the failure must still
    // be in the row.
    EXPECT_TRUE(m->setData(m->index(0, 0), 11));
    clicar("tbGravar");
    EXPECT_EQ(janela->estadoAtual, tetConsulta);
    EXPECT_EQ(conf("confmensnf"), QStringLiteral("NOVA OBS"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', esiempparcod, esiserv, esiimp) from esi"))),
              QStringLiteral("11|NF|LASER"));
}

// The rights are those of the user logged when the window opens, so the window is deleted and
// opened again after they change.
TEST_F(FormConfTest, DireitosDoUsuario)
{
    // without the right to alter the settings are only consulted; insert and delete never
    UsuarioLogado = QStringLiteral("ana");
    ExecutarComando(QStringLiteral("delete from priv where privusulogin = 'ana'"));
    abrir();
    EXPECT_EQ(botoes(), QStringLiteral("Sair"));
    // Deleted by hand because the next abrir() would overwrite the pointer and TearDown would then
    // miss this window.
    delete janela;
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values ('ana', 'S', 'S', 'S', 'formconf')"));
    abrir();
    // Three rights are granted above, yet no button to insert or delete a settings row appears.
    EXPECT_EQ(botoes(), QStringLiteral("Alterar Sair"));
}

// Tests both sides of the limit: 255 characters are refused with a message and 254 are stored. The
// address typed beside it shows that the refusal holds back the other changes as well.
TEST_F(FormConfTest, ObservacaoDoRomaneioLonga)
{
    abrir();
    const QString v0 = versaoConf();
    clicar("tbAlterar");
    digitar("conf_jasper_ip", QStringLiteral("10.1.1.9"));
    janela->MemoObsRomaneio->setPlainText(QString(255, u'X'));
    resp.responder(QStringLiteral("OK"));
    clicar("tbGravar");
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("A Obs. do Romaneio aceita no máximo 254 caracteres."));
    EXPECT_EQ(versaoConf(), v0);
    EXPECT_EQ(janela->estadoAtual, tetAlteracao);
    janela->MemoObsRomaneio->setPlainText(QString(254, u'X'));
    clicar("tbGravar");
    EXPECT_EQ(conf("length(conf_obs_romaneio), conf_jasper_ip"), QStringLiteral("254|10.1.1.9"));
}

// A company without a settings row gets a window that can just be closed; neither opening it nor
// pressing Alterar may create the row.
TEST_F(FormConfTest, EmpresaSemLinhaDeConfiguracoes)
{
    ExecutarComando(QStringLiteral("delete from conf where confempparcod = 12"));
    // Has to be set before the window opens, since the window shows the settings of the current
    // company.
    EmpresaAtual = 12;
    abrir();
    EXPECT_EQ(botoes(), QStringLiteral("Sair"));
    // The button is disabled, so this click must do nothing; the count below confirms it.
    clicar("tbAlterar");
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*)::integer from conf where confempparcod = 12"))), 0);
    EXPECT_TRUE(janela->MemoObsNF->toPlainText().isEmpty());
}

// Opens the windows by their menu keys, as the menu does, so abrir() is not used here.
TEST_F(FormConfTest, AbertasPelaChaveDoMenu)
{
    // The keys must be registered first, or the dispatcher has no routine to open for them.
    RegistrarRotinasConfiguracao();
    for (const char *chave : {"formconf", "formferiados"}) {
        SCOPED_TRACE(chave);
        ASSERT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(chave)));
    }
    ASSERT_NE(FormConf, nullptr);
    // Hands the window to the fixture, whose TearDown then deletes it.
    janela = FormConf;
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("formconf")));
    EXPECT_EQ(FormConf, janela.data()) << "one window at a time";
    ASSERT_NE(FormCalendarioFeriado, nullptr);
    // The fixture looks after the settings window alone, so this one is deleted here; its global
    // pointer must become null with it, or a later opening would use a dead window.
    delete FormCalendarioFeriado;
    EXPECT_EQ(FormCalendarioFeriado, nullptr);
}

// Covers the invoice fields: texts appear as stored, code 2 of the default order appears as
// Referência, and the mail password stays masked while consulting.
TEST_F(FormConfTest, ConfiguracoesDaNFeAparecemEASenhaDoEmailFicaMascarada)
{
    ExecutarComando(QStringLiteral("update conf set conf_nfe_uf = 'SP', conf_cert_num_serie = '1A2B3C', conf_dir_arq_xml = 'nfe/xml',"
                                   " conf_nfe_ordem_default = 2, conf_email_senha = :0 where confempparcod = 11"),
                    SenhaSMTP);
    abrir();
    EXPECT_EQ(controle<QLineEdit>("conf_nfe_uf")->text(), QStringLiteral("SP"));
    EXPECT_EQ(controle<QLineEdit>("conf_cert_num_serie")->text(), QStringLiteral("1A2B3C"));
    EXPECT_EQ(controle<QLineEdit>("conf_dir_arq_xml")->text(), QStringLiteral("nfe/xml"));
    EXPECT_EQ(controle<QComboBox>("conf_nfe_ordem_default")->currentText(), QStringLiteral("Referência"));
    auto *senha = controle<QLineEdit>("conf_email_senha");
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    EXPECT_NE(senha->displayText(), SenhaSMTP);
    // Blanks the seeded values again, since this fixture's own SetUp clears other tables but not
    // conf.
    ExecutarComando(QStringLiteral("update conf set conf_nfe_uf = '', conf_cert_num_serie = '', conf_dir_arq_xml = '', conf_nfe_ordem_default = 0,"
                                   " conf_email_senha = '' where confempparcod = 11"));
}

} // namespace
